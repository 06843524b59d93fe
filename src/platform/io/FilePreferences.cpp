// The preference file is a flat JSON object of integers, e.g. {"Coinks":250,"HighScore":12}.
#include "platform/io/FilePreferences.h"

#include <cstdint>
#include <limits>
#include <utility>

#include "platform/io/Files.h"
#include "platform/io/Json.h"
#include "platform/io/Log.h"

namespace oink {

namespace {
// Unsigned values are compared as 64-bit unsigned, since a huge one could turn negative if read as
// signed: 2147483647 passes, 2147483648 does not. Fractions, strings and booleans fail the integer
// test.
bool FitsInt(const Json& value) {
    constexpr auto INT_TOP = static_cast<std::uint64_t>(std::numeric_limits<int>::max());
    if (value.is_number_unsigned()) return value.get<std::uint64_t>() <= INT_TOP;
    if (!value.is_number_integer()) return false;
    const auto n = value.get<std::int64_t>();
    return n >= std::numeric_limits<int>::min() && n <= std::numeric_limits<int>::max();
}
}  // namespace

// Entries are added to whatever the map already holds, replacing equal keys. Nothing is touched
// until the text has parsed as an object, so a false result leaves the map as it was.
bool ParsePreferences(std::string_view text, PreferenceEntries& entries, std::string& error,
                      const std::function<void(const std::string& key)>& skipped) {
    JsonError parseError;
    const auto json = ParseJson(text, &parseError);
    if (!json) {
        error = "line " + std::to_string(parseError.line) + " column " + std::to_string(parseError.column) + ": " +
                parseError.message;
        return false;
    }
    if (!json->is_object()) {
        // Worded to follow the file's path in the constructor's log line; there is no position to
        // give, as the JSON itself is valid.
        error = "does not hold a JSON object";
        return false;
    }
    for (const auto& [key, value] : json->items()) {
        if (!FitsInt(value)) {
            if (skipped) skipped(key);
            continue;
        }
        entries[key] = value.get<int>();
    }
    return true;
}

std::string PreferencesText(const PreferenceEntries& entries) {
    // Starts as an object so that an empty store is written as {} and not null, which
    // ParsePreferences would refuse.
    Json json = Json::object();
    for (const auto& [key, value] : entries) json[key] = value;
    return DumpCompact(json);
}

FilePreferences::FilePreferences(std::string p) : path(std::move(p)) {
    // No file yet is the normal first start; anything else that stops the load is logged and the
    // store starts empty rather than stopping the game.
    if (!Files::Exists(path)) return;
    std::string error;
    const auto text = Files::ReadAll(path, &error);
    if (!text) {
        Log::Line("Preferences not loaded, starting empty: " + error);
        return;
    }
    // Parsed into a local map and moved into the store only on success.
    PreferenceEntries read;
    const bool ok = ParsePreferences(*text, read, error, [&](const std::string& key) {
        Log::Line("Preferences: ignoring entry \"" + key + "\" in " + path + ": not a 32-bit integer");
    });
    if (!ok) {
        // The path is added here because ParsePreferences sees only the text, whereas the read
        // error above already names the file.
        Log::Line("Preferences not loaded, starting empty: " + path + " " + error);
        return;
    }
    entries = std::move(read);
}

// The entries in memory stay unchanged on failure, so a later call writes the full set again.
bool FilePreferences::Save() {
    std::string error;
    if (Files::WriteAtomic(path, PreferencesText(entries), &error)) return true;
    Log::Line("Preferences not saved: " + error);
    return false;
}

}  // namespace oink
