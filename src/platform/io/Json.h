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
    int column = 0;
};

/// Parses text; on failure returns nullopt and fills error with the reason, line and column.
[[nodiscard]] std::optional<Json> ParseJson(std::string_view text, JsonError* error = nullptr);
/// Compact single-line text, UTF-8, no spaces between tokens.
[[nodiscard]] std::string DumpCompact(const Json& json);

}  // namespace oink
