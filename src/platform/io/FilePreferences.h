// The preference store kept as a small JSON file ("prefs.json" in the data folder).
#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "platform/io/Preferences.h"

namespace oink {

using PreferenceEntries = std::map<std::string, int, std::less<>>;

/// The entries of a preference file's text (a flat JSON object of integers). False with the
/// reason if the text is not such an object (bad JSON, nested too deep, not an object). A member
/// that is not a 32-bit integer is skipped and passed to skipped, if given.
[[nodiscard]] bool ParsePreferences(std::string_view text, PreferenceEntries& entries, std::string& error,
                                    const std::function<void(const std::string& key)>& skipped = {});
/// The file text of the entries: one compact JSON object.
[[nodiscard]] std::string PreferencesText(const PreferenceEntries& entries);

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
