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
bool FitsInt(const Json& value) {
    constexpr auto INT_TOP = static_cast<std::uint64_t>(std::numeric_limits<int>::max());
    if (value.is_number_unsigned()) return value.get<std::uint64_t>() <= INT_TOP;
    if (!value.is_number_integer()) return false;
    const auto n = value.get<std::int64_t>();
    return n >= std::numeric_limits<int>::min() && n <= std::numeric_limits<int>::max();
}
}  // namespace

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
    JsonError parseError;
    const auto json = ParseJson(*text, &parseError);
    if (!json) {
        Log::Line("Preferences not loaded, starting empty: " + path + " line " + std::to_string(parseError.line) +
                  " column " + std::to_string(parseError.column) + ": " + parseError.message);
        return;
    }
    if (!json->is_object()) {
        Log::Line("Preferences not loaded, starting empty: " + path + " does not hold a JSON object");
        return;
    }
    for (const auto& [key, value] : json->items()) {
        if (!FitsInt(value)) {
            Log::Line("Preferences: ignoring entry \"" + key + "\" in " + path + ": not a 32-bit integer");
            continue;
        }
        entries[key] = value.get<int>();
    }
}

bool FilePreferences::Save() {
    Json json = Json::object();
    for (const auto& [key, value] : entries) json[key] = value;
    std::string error;
    if (Files::WriteAtomic(path, DumpCompact(json), &error)) return true;
    Log::Line("Preferences not saved: " + error);
    return false;
}

}  // namespace oink
