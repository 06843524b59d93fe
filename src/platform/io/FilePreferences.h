// The preference store kept as a small JSON file ("prefs.json" in the data folder).
#pragma once

#include <string>

#include "platform/io/Preferences.h"

namespace oink {

class FilePreferences final : public MemoryPreferences {
public:
    /// Loads the file if it exists. An unreadable or malformed file is logged and the store starts
    /// empty; an entry that is not a 32-bit integer is logged and skipped.
    explicit FilePreferences(std::string path);
    /// Writes every entry as one compact JSON object, atomically (Files::WriteAtomic), creating
    /// the folder if needed; false (logged) if the write failed, and the old file stays whole.
    bool Save() override;
    [[nodiscard]] const std::string& Path() const { return path; }

private:
    std::string path;
};

}  // namespace oink
