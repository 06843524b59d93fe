// Version and data folder: the build's version, the per-user default and the override order.
#include "platform/device/Application.h"

#include <cstdlib>
#include <utility>

#ifndef OINK_VERSION
// Stands in when the build passes no OINK_VERSION, so the code still compiles.
#define OINK_VERSION "0.0.0"
#endif

namespace oink {

Application::Application(std::string folder, std::string v) : dataFolder(std::move(folder)), version(std::move(v)) {}

std::string Application::BuildVersion() { return OINK_VERSION; }

std::string Application::DefaultDataFolder() {
    // An empty value counts as unset; otherwise the result would be "/oinkahoy", at the root of
    // the file system.
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg != nullptr && *xdg != '\0')
        return std::string(xdg) + "/oinkahoy";
    if (const char* home = std::getenv("HOME"); home != nullptr && *home != '\0')
        return std::string(home) + "/.local/share/oinkahoy";
    // Neither variable is usable, so fall back to the current directory.
    return ".";
}

std::string Application::ResolveDataFolder(const std::optional<std::string>& flag) {
    // A given flag wins even when empty, unlike the variable below.
    if (flag) return *flag;
    if (const char* env = std::getenv("OINKAHOY_DATA_DIR"); env != nullptr && *env != '\0') return env;
    return DefaultDataFolder();
}

}  // namespace oink
