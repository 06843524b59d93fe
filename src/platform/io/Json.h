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

/// Arrays and objects nested deeper than this are refused before parsing: the parser and the
/// value's copies recurse once per level, so a hostile file could otherwise overflow the stack.
/// The game's own files nest a few levels deep.
inline constexpr int JSON_MAX_DEPTH = 64;

/// Parses text (standard JSON, no comments); on failure returns nullopt and fills error with the
/// reason and the line and column of the offending character. Text nested deeper than maxDepth
/// fails at the bracket that goes too deep. Never throws.
[[nodiscard]] std::optional<Json> ParseJson(std::string_view text, JsonError* error = nullptr,
                                            int maxDepth = JSON_MAX_DEPTH);
/// Parses text as ParseJson does, at any depth, but keeps arrays and objects only keepDepth
/// levels deep: one nested deeper stands in the result as an empty array or object of its kind.
/// The parser keeps its own stack rather than recursing, and the result is never deeper than
/// keepDepth, so a hostile file's far corners cost neither stack nor memory. Never throws.
[[nodiscard]] std::optional<Json> ParseJsonShallow(std::string_view text, int keepDepth, JsonError* error = nullptr);
/// Compact single-line text, UTF-8 as is (no \u escapes), no spaces between tokens. Invalid UTF-8
/// in a string is written as U+FFFD rather than failing.
[[nodiscard]] std::string DumpCompact(const Json& json);

}  // namespace oink
