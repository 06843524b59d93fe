// JSON through nlohmann's ordered type: keys keep their insertion order and dumps are compact.
// Kept out of game headers: only .cpp files include this.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace oink {

using Json = nlohmann::ordered_json;

struct JsonError {
    std::string message;  // the parser's reason
    int line = 0;         // 1-based, 0 when unknown
    int column = 0;       // 1-based, in bytes from the start of the line
};

/// Parses text (standard JSON, no comments); on failure returns nullopt and fills error with the
/// reason and the line and column of the offending character. Never throws.
[[nodiscard]] std::optional<Json> ParseJson(std::string_view text, JsonError* error = nullptr);
/// Compact single-line text, UTF-8 as is (no \u escapes), no spaces between tokens. Invalid UTF-8
/// in a string is written as U+FFFD rather than failing.
[[nodiscard]] std::string DumpCompact(const Json& json);

}  // namespace oink
