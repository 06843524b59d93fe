// Text lists: line by line, each entry checked for what a label can show.
#include "scene/TextListFile.h"

#include <set>

#include "platform/io/Files.h"
#include "scene/ContentReader.h"

namespace oink {

namespace {
// The number of code points, or npos when the bytes are not well-formed UTF-8.
std::size_t CodePoints(std::string_view s) {
    // Counts lead bytes only, so "é" (0xC3 0xA9) is two bytes but one code point.
    std::size_t count = 0;
    for (std::size_t i = 0; i < s.size(); ++count) {
        const auto lead = static_cast<unsigned char>(s[i]);
        // The lead byte's high bits give the sequence length: 0xC3 >> 5 is 6, so two bytes. A
        // stray continuation byte such as 0xA9 matches no pattern and gets 0.
        const std::size_t length = lead < 0x80 ? 1 : (lead >> 5) == 0x6 ? 2 : (lead >> 4) == 0xe ? 3 : (lead >> 3) == 0x1e ? 4 : 0;
        // Tested before the loop below reads ahead, so a sequence cut off at the end of the text
        // never indexes past it.
        if (length == 0 || i + length > s.size()) return std::string_view::npos;
        for (std::size_t k = 1; k < length; ++k)
            if ((static_cast<unsigned char>(s[i + k]) & 0xc0) != 0x80) return std::string_view::npos;
        i += length;
    }
    return count;
}

// Drops '\r' at the end only, which lets files with Windows line endings parse the same. The
// result still points into the caller's text.
std::string_view Trim(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r')) s.remove_suffix(1);
    return s;
}
}  // namespace

StringList ParseTextList(const std::string& fileName, std::string_view text, const TextListRules& rules) {
    StringList list;
    // std::less<> lets contains() compare a string_view directly, without building a string for
    // each lookup.
    std::set<std::string, std::less<>> seen;
    std::size_t lineNumber = 0;
    // The lineNumber test makes empty text run one pass, as a single blank line; it then meets the
    // minEntries check. A final newline adds no extra line: "a\nb\n" is two.
    while (!text.empty() || lineNumber == 0) {
        ++lineNumber;
        const std::size_t end = text.find('\n');
        const std::string_view line = Trim(text.substr(0, end));
        text = end == std::string_view::npos ? std::string_view{} : text.substr(end + 1);
        const std::string where = "line " + std::to_string(lineNumber);
        // Skipped lines are already counted, so error messages match the line numbers an editor
        // shows. As the line is trimmed, an indented '#' is skipped too.
        if (line.empty() || line.front() == '#') continue;
        const std::size_t length = CodePoints(line);
        if (length == std::string_view::npos) throw ContentError(fileName, where, "is not valid UTF-8");
        // Bytes of multi-byte characters are all 0x80 or above, so this catches only real control
        // characters, including a tab inside an entry.
        for (char c : line)
            if (static_cast<unsigned char>(c) < 0x20) throw ContentError(fileName, where, "holds a control character");
        if (length > rules.maxLength)
            throw ContentError(fileName, where,
                               "is " + std::to_string(length) + " characters long; at most " +
                                   std::to_string(rules.maxLength) + " fit on the screen");
        if (!rules.allowDoubleQuotes && line.find('"') != std::string_view::npos)
            throw ContentError(fileName, where, "holds a double quote (the screen adds the quotes)");
        // Compared after trimming, byte for byte, so entries differing only in case both pass.
        if (seen.contains(line)) throw ContentError(fileName, where, "repeats an earlier entry");
        seen.emplace(line);
        list.stringArray.emplace_back(line);
    }
    if (list.stringArray.size() < rules.minEntries)
        throw ContentError(fileName, "whole file",
                           "needs at least " + std::to_string(rules.minEntries) +
                               (rules.minEntries == 1 ? " entry, has " : " entries, has ") +
                               std::to_string(list.stringArray.size()));
    return list;
}

StringList ReadTextList(const std::string& folder, const std::string& relativePath, const TextListRules& rules) {
    std::string error;
    const auto text = Files::ReadAll(Files::Join(folder, relativePath), &error);
    if (!text) throw ContentError(relativePath, "file", "cannot be read: " + error);
    return ParseTextList(relativePath, *text, rules);
}

}  // namespace oink
