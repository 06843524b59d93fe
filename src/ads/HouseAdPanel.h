// The screen of the desktop's house ad: while the ad service runs a show it covers the game with
// the ad, a countdown of the real seconds left and a skip button that appears once skipping is
// allowed. It only draws what the service reports; the service decides how a show ends. Between
// shows it rests: whoever starts a show calls ShowStarted.
#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace oink {

class Button;
class Text;
class World;

class HouseAdPanel : public Component {
public:
    // Set with the scene.
    Ref<Object> panel;       ///< the full-screen cover, shown while a show runs
    Ref<Text> countdown;     ///< whole seconds left, rounded up
    Ref<Button> skipButton;  ///< shown once the show may be skipped

    /// The skip button: ends the running show as skipped (no reward).
    void SkipButton();
    /// Wakes the world's panels: a show has just been asked of the ad service.
    static void ShowStarted(World& world);

protected:
    void OnEnable() override { WakeUpdates(); }
    void Update() override;

private:
    int shownSeconds = -1;
};

}  // namespace oink
