// A headless run that is given no data folder plays on a fresh save in a folder of its own,
// removed at exit: trying the command line never touches the player's own save.
#pragma once

#include <memory>
#include <string>

namespace oink {

struct Options;
struct SessionOptions;

/// A new folder under the system's temporary one, removed with all it holds when this goes.
class ScratchFolder {
public:
    /// nullptr with error filled in when no folder can be made.
    [[nodiscard]] static std::unique_ptr<ScratchFolder> Make(std::string& error);
    ~ScratchFolder();
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;
    [[nodiscard]] const std::string& Path() const { return path; }

private:
    explicit ScratchFolder(std::string path) : path(std::move(path)) {}
    std::string path;
};

/// For a headless run named no data folder (neither --data-dir nor $OINKAHOY_DATA_DIR): makes a
/// scratch folder into scratch and points session.dataFolder at it. Keep scratch past the session.
/// False with error filled in when the folder cannot be made; true, changing nothing, when a
/// folder was named.
[[nodiscard]] bool UseScratchSaveUnlessNamed(const Options& options, SessionOptions& session,
                                             std::unique_ptr<ScratchFolder>& scratch, std::string& error);

/// How the runners' last line ends for a run on a scratch save.
inline constexpr const char* SCRATCH_SAVE_NOTE =
    "; played on a fresh save in a temporary folder, removed at exit (--data-dir DIR keeps the save)";

}  // namespace oink
