// What the page (and its browser test) can read of the running game: the state, the score, the
// best score and the coins, the touches held, and the cost of each frame; and where a control
// is on the page, so that a test can touch it as a player would.
#pragma once

namespace oink {

class Session;
class SdlDisplay;

/// The game the page's calls (oink_locate_control) look at; both must outlive the page.
void SetPageGame(Session* session, SdlDisplay* display);

/// Publishes the session's state into the page's Module.oink after each frame.
/// workMs: the time the frame took to run and draw; intervalMs: the time since the last frame.
void PublishPageStatus(Session& session, int finishedRuns, double workMs, double intervalMs);
/// Tells the page that the game cannot start, with the reason shown in place of the canvas.
void ShowStartError(const char* message);

}  // namespace oink
