// Text lists: line by line, each entry checked for what a label can show.
#include "scene/content/TextListFile.h"

#include <set>

#include "scene/content/ContentReader.h"
#include "scene/content/ContentText.h"

namespace oink {

namespace {
// The number of code points of well-formed UTF-8.
std::size_t CodePoints(std::string_view s) {
    // Counts the bytes that do not continue a character (those not of the form 10xxxxxx). "é" is
    // c3 a9: c3 counts, a9 does not, so the result is 1. This holds for valid UTF-8, which
    // ParseTextList checks first.
    std::size_t count = 0;
    for (const char c : s) count += (static_cast<unsigned char>(c) & 0xc0) != 0x80 ? 1 : 0;
    return count;
}

// A carriage return is dropped at the end only, which covers CR LF. One inside the line stays and
// is refused as a control character, as is a tab between words.
std::string_view Trim(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r')) s.remove_suffix(1);
    return s;
}
}  // namespace

// Stops at the first fault. Entries are copied into the list, so the text need not outlive the
// call.
StringList ParseTextList(const std::string& fileName, std::string_view text, const TextListRules& rules) {
    // Every byte counts, comments too: a file that is not UTF-8 was saved in another encoding.
    RefuseInvalidUtf8(fileName, text);
    text = WithoutByteOrderMark(text);
    StringList list;
    std::set<std::string, std::less<>> seen;
    std::size_t lineNumber = 0;
    // Each pass takes one line off the front. An empty text still gets one pass as a blank line,
    // then meets the minimum check below. "a\n" is one line, since nothing is left after its
    // newline.
    while (!text.empty() || lineNumber == 0) {
        ++lineNumber;
        const std::size_t end = text.find('\n');
        // On a last line without a newline, end is npos and substr takes all that remains.
        const std::string_view line = Trim(text.substr(0, end));
        text = end == std::string_view::npos ? std::string_view{} : text.substr(end + 1);
        const std::string where = "line " + std::to_string(lineNumber);
        // Skipped lines have already been counted, so messages give the line an editor shows. The
        // test follows Trim, so an indented '#' starts a comment too.
        if (line.empty() || line.front() == '#') continue;
        const std::size_t length = CodePoints(line);
        // Without the cast, bytes from 0x80 up would be negative where char is signed, and
        // accented letters would be refused.
        for (char c : line)
            if (static_cast<unsigned char>(c) < 0x20) throw ContentError(fileName, where, "holds a control character");
        if (length > rules.maxLength)
            throw ContentError(fileName, where,
                               "is " + std::to_string(length) + " characters long; at most " +
                                   std::to_string(rules.maxLength) + " fit on the screen");
        if (!rules.allowDoubleQuotes && line.find('"') != std::string_view::npos)
            throw ContentError(fileName, where, "holds a double quote (the screen adds the quotes)");
        // Compares trimmed text, so "Oink" and "  Oink" are duplicates, while "oink" is a
        // different entry.
        if (seen.contains(line)) throw ContentError(fileName, where, "repeats an earlier entry");
        // Tested before adding, so the message names the first entry over the limit.
        if (list.stringArray.size() == ContentLimits::TEXT_LIST_ENTRIES)
            throw ContentError(fileName, where,
                               "is one entry too many: a list holds at most " +
                                   std::to_string(ContentLimits::TEXT_LIST_ENTRIES));
        seen.emplace(line);
        list.stringArray.emplace_back(line);
    }
    // Counts entries, not lines: a file of comments alone has 0. No single line is to blame, so
    // the whole file is named.
    if (list.stringArray.size() < rules.minEntries)
        throw ContentError(fileName, "whole file",
                           "needs at least " + std::to_string(rules.minEntries) +
                               (rules.minEntries == 1 ? " entry, has " : " entries, has ") +
                               std::to_string(list.stringArray.size()));
    return list;
}

// The relative path also serves as the name in messages, and the byte limit is applied before any
// parsing.
StringList ReadTextList(const std::string& folder, const std::string& relativePath, const TextListRules& rules) {
    return ParseTextList(relativePath,
                         ReadContentText(folder, relativePath, ContentLimits::TEXT_LIST_BYTES, "a text list"), rules);
}

}  // namespace oink
