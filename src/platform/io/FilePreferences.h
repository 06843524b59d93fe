// The preference store kept as a small JSON file ("prefs.json" in the data folder).
#pragma once

#include <string>

#include "platform/io/Preferences.h"

namespace oink {

class FilePreferences final : public MemoryPreferences {
public:
    /// Loads the file if it exists; an unreadable file is logged and treated as empty.
    explicit FilePreferences(std::string path);
    /// Writes the entries atomically; false (logged) if the write failed.
    bool Save() override;
    [[nodiscard]] const std::string& Path() const { return path; }

private:
    std::string path;
};

}  // namespace oink
