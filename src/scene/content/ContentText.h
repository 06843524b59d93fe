// The text of a content file as every reader takes it: no larger than its kind allows (checked
// before the file is read into memory), and well-formed UTF-8. The limits sit far above anything
// the game's own files hold, so only a runaway export or a hostile folder ever meets them.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace oink {

namespace ContentLimits {
inline constexpr std::size_t JSON_BYTES = 1 << 20;        // tuning.json, pigs.json, ..., an animation
inline constexpr std::size_t TEXT_LIST_BYTES = 256 << 10;  // a list of text/
inline constexpr std::size_t TEXT_LIST_ENTRIES = 10000;
inline constexpr std::size_t SCRIPT_BYTES = 256 << 10;     // one scenario script
inline constexpr std::size_t SCRIPT_LINES = 10000;
inline constexpr std::size_t SCRIPTS_PER_LEVEL = 1000;
inline constexpr std::size_t SVG_BYTES = 1 << 20;          // one drawing of art/
inline constexpr int SVG_ELEMENTS = 20000;
inline constexpr int SVG_DEPTH = 32;                       // nested elements, <svg> being the first
inline constexpr double SVG_EXTENT = 100000.0;             // the largest viewBox or size, in its units
inline constexpr std::size_t PIGS = 500;
inline constexpr std::size_t OINK_SETS = 500;
inline constexpr std::size_t SOUNDS = 500;
inline constexpr double SOUND_SECONDS = 600.0;             // all sounds together, as synthesised
inline constexpr std::size_t CREDITS_ENTRIES = 200;
inline constexpr std::size_t CREDITS_LINKS = 200;
}  // namespace ContentLimits

/// "12 bytes", "256 KB", "1 MB", "50.5 MB": a size as a message shows it.
[[nodiscard]] std::string SizeText(std::size_t bytes);

/// folder/relativePath read whole. A file that is missing or unreadable, not a plain file, or
/// larger than maxBytes (seen before reading it) throws ContentError naming relativePath; kind
/// names what such a file is in that message ("a drawing").
[[nodiscard]] std::string ReadContentText(const std::string& folder, const std::string& relativePath,
                                          std::size_t maxBytes, std::string_view kind);

/// The offset of the first byte that is not part of well-formed UTF-8 (overlong forms, UTF-16
/// surrogates and code points past U+10FFFF included), or npos when all of it is.
[[nodiscard]] std::size_t InvalidUtf8At(std::string_view text);

/// "line 3, column 7" of a byte offset, both 1-based, columns counted in bytes.
[[nodiscard]] std::string LineAndColumn(std::string_view text, std::size_t offset);

/// Throws ContentError naming file and the line and column of the first byte that is not UTF-8.
void RefuseInvalidUtf8(const std::string& file, std::string_view text);

/// Text of a file as a message quotes it: control characters as spaces, so the message stays on
/// one line, and cut after some 60 bytes (at the start of a character) with "...".
[[nodiscard]] std::string Excerpt(std::string_view text);

/// The text without a leading UTF-8 byte-order mark, which some editors write.
[[nodiscard]] std::string_view WithoutByteOrderMark(std::string_view text);

}  // namespace oink
