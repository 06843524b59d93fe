// The scratch save of a headless run.
#include "app/ScratchSave.h"

#include <stdlib.h>

#include <cstdlib>
#include <filesystem>
#include <system_error>

#include "app/Options.h"
#include "app/Session.h"

namespace oink {

// Gives a headless run a temporary data folder that lives as long as its ScratchFolder; mkdtemp
// fills in the X's of pattern in place, so pattern then holds the real path.
std::unique_ptr<ScratchFolder> ScratchFolder::Make(std::string& error) {
    std::error_code ec;
    const std::filesystem::path base = std::filesystem::temp_directory_path(ec);
    std::string pattern = ((ec ? std::filesystem::path("/tmp") : base) / "oinkahoy-XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr) {
        error = "cannot make a temporary data folder (" + pattern + "); give one with --data-dir";
        return nullptr;
    }
    return std::unique_ptr<ScratchFolder>(new ScratchFolder(pattern));
}

ScratchFolder::~ScratchFolder() {
    // The error_code overload reports a failed removal there instead of throwing out of a
    // destructor.
    std::error_code ec;
    std::filesystem::remove_all(path, ec);
}

bool UseScratchSaveUnlessNamed(const Options& options, SessionOptions& session, std::unique_ptr<ScratchFolder>& scratch,
                               std::string& error) {
    const char* env = std::getenv("OINKAHOY_DATA_DIR");
    // An empty OINKAHOY_DATA_DIR counts as unset. On this early return scratch stays null, which
    // RunHeadless reads as no scratch save.
    if (!options.headless || options.dataDir || (env != nullptr && *env != '\0')) return true;
    scratch = ScratchFolder::Make(error);
    if (!scratch) return false;
    session.dataFolder = scratch->Path();
    return true;
}

}  // namespace oink
