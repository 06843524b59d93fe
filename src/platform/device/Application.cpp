// Version and data folder defaults.
#include "platform/device/Application.h"

#include <cstdlib>
#include <utility>

#ifndef OINK_VERSION
#define OINK_VERSION "0.0.0"
#endif

namespace oink {

Application::Application(std::string folder, std::string v) : dataFolder(std::move(folder)), version(std::move(v)) {}

std::string Application::BuildVersion() { return OINK_VERSION; }

std::string Application::DefaultDataFolder() {
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg != nullptr && *xdg != '\0')
        return std::string(xdg) + "/oinkahoy";
    if (const char* home = std::getenv("HOME"); home != nullptr && *home != '\0')
        return std::string(home) + "/.local/share/oinkahoy";
    return ".";
}

}  // namespace oink
