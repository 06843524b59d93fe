// Bounded reads and UTF-8 checks for content files.
#include "scene/content/ContentText.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <system_error>

#include "platform/io/Files.h"
#include "scene/content/ContentReader.h"

namespace oink {

// Turns a path into text the content readers can parse, or into a ContentError that says why not.
// ReadContentText checks what the path is, then its size, and returns the bytes without looking at
// their encoding. UTF-8 is a separate step: InvalidUtf8At finds the first bad byte and
// LineAndColumn turns its offset into a position for the message. The functions share no state.
// Offsets count from the start of the text passed in, so taking off a byte-order mark first moves
// them by three.
std::string SizeText(std::size_t bytes) {
    constexpr std::size_t KB = 1024;
    constexpr std::size_t MB = KB * KB;
    const auto scaled = [](std::size_t n, std::size_t unit, const char* name) {
        char text[32];
        // An exact multiple prints without a decimal: 262144 bytes give "256 KB", 1536 give "1.5
        // KB". One byte over a megabyte gives "1.0 MB", which still differs from the exact "1 MB".
        if (n % unit == 0) {
            std::snprintf(text, sizeof text, "%zu %s", n / unit, name);
        } else {
            std::snprintf(text, sizeof text, "%.1f %s", static_cast<double>(n) / static_cast<double>(unit), name);
        }
        return std::string(text);
    };
    if (bytes >= MB) return scaled(bytes, MB, "MB");
    if (bytes >= KB) return scaled(bytes, KB, "KB");
    return std::to_string(bytes) + (bytes == 1 ? " byte" : " bytes");
}

std::string ReadContentText(const std::string& folder, const std::string& relativePath, std::size_t maxBytes,
                            std::string_view kind) {
    const std::string path = Files::Join(folder, relativePath);
    std::string error;
    switch (Files::KindOf(path, &error)) {
        case PathKind::File: break;
        case PathKind::Missing: throw ContentError(relativePath, "file", "cannot be read (it is missing)");
        case PathKind::Folder: throw ContentError(relativePath, "file", "cannot be read (it is a folder)");
        case PathKind::Other: throw ContentError(relativePath, "file", "cannot be read (it is not a plain file)");
        case PathKind::Unknown: throw ContentError(relativePath, "file", "cannot be read (" + error + ")");
    }
    const auto tooLarge = [&](std::uintmax_t size) {
        return ContentError(relativePath, "file",
                            "is " + SizeText(static_cast<std::size_t>(size)) + "; " + std::string(kind) +
                                " may hold at most " + SizeText(maxBytes));
    };
    // With an error_code a failed size query does not throw filesystem_error; the read below then
    // decides, and its failure becomes a ContentError.
    std::error_code ec;
    const std::uintmax_t size = std::filesystem::file_size(path, ec);
    if (!ec && size > maxBytes) throw tooLarge(size);
    auto text = Files::ReadAll(path, &error);
    if (!text) throw ContentError(relativePath, "file", "cannot be read (" + error + ")");
    // It may have grown between the look and the read.
    if (text->size() > maxBytes) throw tooLarge(text->size());
    return std::move(*text);
}

std::size_t InvalidUtf8At(std::string_view text) {
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    std::size_t i = 0;
    // At the top of each pass i stands on the first byte of a character, so a fault is reported
    // where the broken character starts, not at the byte inside it that failed.
    while (i < text.size()) {
        const unsigned char lead = byte(i);
        if (lead < 0x80) {
            ++i;
            continue;
        }
        std::size_t length = 0;
        // The range the second byte must fall in rules out overlong forms, surrogates and
        // code points past U+10FFFF (the table of well-formed sequences of Unicode 3.9).
        unsigned char low = 0x80, high = 0xbf;
        if (lead >= 0xc2 && lead <= 0xdf) {
            length = 2;
        } else if (lead >= 0xe0 && lead <= 0xef) {
            length = 3;
            // E0 9F BF would spell U+07FF, which fits in two bytes, and ED A0 80 would spell the
            // surrogate U+D800; the narrowed second byte refuses both.
            if (lead == 0xe0) low = 0xa0;
            if (lead == 0xed) high = 0x9f;
        } else if (lead >= 0xf0 && lead <= 0xf4) {
            length = 4;
            if (lead == 0xf0) low = 0x90;
            if (lead == 0xf4) high = 0x8f;
        } else {
            return i;
        }
        // This has to come before the continuation bytes are read, or a character cut off at the
        // end would be read past the view.
        if (i + length > text.size()) return i;
        if (byte(i + 1) < low || byte(i + 1) > high) return i;
        for (std::size_t k = 2; k < length; ++k)
            if ((byte(i + k) & 0xc0) != 0x80) return i;
        i += length;
    }
    return std::string_view::npos;
}

std::string LineAndColumn(std::string_view text, std::size_t offset) {
    offset = std::min(offset, text.size());
    const std::string_view before = text.substr(0, offset);
    const auto line = 1 + std::count(before.begin(), before.end(), '\n');
    const std::size_t newline = before.find_last_of('\n');
    const std::size_t column = offset - (newline == std::string_view::npos ? 0 : newline + 1) + 1;
    return "line " + std::to_string(line) + ", column " + std::to_string(column);
}

void RefuseInvalidUtf8(const std::string& file, std::string_view text) {
    if (const std::size_t at = InvalidUtf8At(text); at != std::string_view::npos)
        throw ContentError(file, LineAndColumn(text, at), "is not valid UTF-8");
}

std::string Excerpt(std::string_view text) {
    constexpr std::size_t MOST = 60;
    std::string out;
    for (const char c : text) {
        // Continuation bytes are still taken past the limit, so a two-byte character starting at
        // offset 59 is kept whole and the result has 61 bytes before the dots.
        if (out.size() >= MOST && (static_cast<unsigned char>(c) & 0xc0) != 0x80) return out + "...";
        out += static_cast<unsigned char>(c) < 0x20 || c == '\x7f' ? ' ' : c;
    }
    return out;
}

std::string_view WithoutByteOrderMark(std::string_view text) {
    if (text.starts_with("\xEF\xBB\xBF")) text.remove_prefix(3);
    return text;
}

}  // namespace oink
