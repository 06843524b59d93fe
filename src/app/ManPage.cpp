// From the usage text to roff. The usage text is the one source; this only changes its layout.
#include "app/ManPage.h"

#include <sstream>
#include <vector>

namespace oink {

namespace {

// Turns the usage text into a roff page in two passes. ManPageOptions first reads the text line by
// line into Option records, each holding its nested Items, and writes roff only once the whole
// text has parsed, so a bad line never yields half a page. ManPage calls it and then puts the
// result into the template. Failures travel up as nullopt, with the reason in error.
struct Item {
    std::string name;
    std::string text;
};

struct Option {
    std::string flag;
    std::string arguments;  // "DIR", "FILE", "" ...
    std::string text;
    std::vector<Item> list;  // the nested "name: what" lines
};

// Counts leading spaces only; a tab already belongs to the body. A line of nothing but spaces
// gives its full length.
std::size_t Indent(const std::string& line) {
    const std::size_t at = line.find_first_not_of(' ');
    return at == std::string::npos ? line.size() : at;
}

// Joins wrapped lines with one space; an empty text takes the first piece without a leading one.
void Append(std::string& text, const std::string& more) {
    if (!text.empty()) text += ' ';
    text += more;
}

// A flag or a list name in bold: every '-' a minus sign, as man pages write options.
std::string Bold(const std::string& word) {
    // The closing \fR returns to roman, so the bold ends with the word: "--at" becomes
    // "\fB\-\-at\fR".
    std::string out = "\\fB";
    for (const char c : word) out += c == '-' ? std::string("\\-") : std::string(1, c);
    return out + "\\fR";
}

// Keeps prose with a colon out of the lists: "pig-select" passes, while a space or a capital
// letter, as in "Note that", does not.
bool IsListName(const std::string& word) {
    if (word.empty()) return false;
    for (const char c : word)
        if (!((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-')) return false;
    return true;
}

}  // namespace

std::string RoffText(const std::string& text) {
    std::string out;
    out.reserve(text.size());
    bool lineStart = true;
    for (const char c : text) {
        // "\&" prints nothing but takes the first column, so the dot is no longer read as a
        // request. lineStart begins true because callers put this text right after a newline.
        if (lineStart && (c == '.' || c == '\'')) out += "\\&";
        if (c == '\\') {
            out += "\\e";
        } else {
            out += c;
        }
        lineStart = c == '\n';
    }
    return out;
}

std::optional<std::string> ManPageOptions(const std::string& usage, std::string& error) {
    std::vector<Option> options;
    std::istringstream lines(usage);
    std::string line;
    int number = 0;
    // Captures by reference, so the message quotes the line being read at the time of the call.
    auto fail = [&](const std::string& why) {
        error = "usage text line " + std::to_string(number) + ": " + why + ": \"" + line + "\"";
        return std::nullopt;
    };
    while (std::getline(lines, line)) {
        ++number;
        if (line.find_first_not_of(' ') == std::string::npos) continue;
        if (number == 1 && line.rfind("usage:", 0) == 0) continue;
        const std::size_t indent = Indent(line);
        const std::string body = line.substr(indent);
        if (indent == 2 && body.rfind("--", 0) == 0) {
            // The option and its arguments end at the first run of two spaces.
            const std::size_t gap = body.find("  ");
            if (gap == std::string::npos) return fail("an option without a description");
            const std::string head = body.substr(0, gap);
            Option o;
            // Without a space, substr(0, npos) takes the whole head as the flag. "--size WxH"
            // splits into "--size" and "WxH".
            const std::size_t space = head.find(' ');
            o.flag = head.substr(0, space);
            if (space != std::string::npos) o.arguments = head.substr(space + 1);
            o.text = body.substr(body.find_first_not_of(' ', gap));
            options.push_back(std::move(o));
            continue;
        }
        if (indent <= 2) return fail("neither an option nor the continuation of one");
        if (options.empty()) return fail("a continuation before the first option");
        Option& o = options.back();
        const std::size_t colon = body.find(": ");
        // A list opens only after text ending in ':' and stays open once it has an item. Under
        // "one of:", the line "credits: the credits" starts an item; a later line without a name
        // continues that item, not the option's own text.
        const bool listed = !o.text.empty() && (o.text.back() == ':' || !o.list.empty());
        if (listed && colon != std::string::npos && IsListName(body.substr(0, colon))) {
            o.list.push_back({body.substr(0, colon), body.substr(colon + 2)});
        } else if (!o.list.empty()) {
            Append(o.list.back().text, body);
        } else {
            Append(o.text, body);
        }
    }
    if (options.empty()) {
        error = "the usage text lists no option";
        return std::nullopt;
    }
    std::string roff;
    for (const Option& o : options) {
        roff += ".TP\n" + Bold(o.flag);
        if (!o.arguments.empty()) roff += " \\fI" + RoffText(o.arguments) + "\\fR";
        roff += "\n" + RoffText(o.text) + "\n";
        if (o.list.empty()) continue;
        // .RS and .RE indent the nested .TP entries under their option; without the closing .RE
        // the next option would be indented too.
        roff += ".RS\n";
        for (const Item& item : o.list) roff += ".TP\n" + Bold(item.name) + "\n" + RoffText(item.text) + "\n";
        roff += ".RE\n";
    }
    return roff;
}

std::optional<std::string> ManPage(const std::string& pageTemplate, const std::string& usage,
                                   const std::string& version, std::string& error) {
    std::optional<std::string> options = ManPageOptions(usage, error);
    if (!options) return std::nullopt;
    std::string page = pageTemplate;
    // Replaces the first occurrence only, and a template lacking the key is an error rather than a
    // page with a gap.
    const auto fill = [&](const std::string& key, const std::string& value) {
        const std::size_t at = page.find(key);
        if (at == std::string::npos) {
            error = "the page's template has no " + key;
            return false;
        }
        page.replace(at, key.size(), value);
        return true;
    };
    // The options go in last: their text could hold "@VERSION@" itself.
    if (!fill("@VERSION@", RoffText(version)) || !fill("@OPTIONS@", *options)) return std::nullopt;
    return page;
}

}  // namespace oink
