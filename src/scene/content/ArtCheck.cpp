// SVG checking on expat: the XML is parsed in one streaming pass (no recursion, no entity
// loading), and the few attributes whose damage would blank a picture are read as numbers.
#include "scene/content/ArtCheck.h"

#include <expat.h>

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <memory>
#include <optional>
#include <set>
#include <system_error>
#include <vector>

#include "platform/math/CharConv.h"
#include "scene/content/ContentReader.h"
#include "scene/content/ContentText.h"

namespace oink {

namespace {

// Decides whether an SVG drawing can be shown, without drawing it. CheckSvg feeds the text to
// expat, whose callbacks Start, End, CharacterData, Doctype, Entity and Instruction share one Walk
// holding depth counters, ids, references and the first problem. Start checks nesting, references,
// the root's size and the data of visible shapes. Failing in a callback stops the parser, and
// CheckSvg turns the stored problem into a position and a reason. References are matched against
// ids only after the whole parse, and CheckArtFolder runs the check over a folder, throwing at the
// first bad file.
constexpr const char* SHAPES[] = {"path", "rect", "circle", "ellipse", "line", "polyline", "polygon"};
// What these hold is not drawn where it stands.
constexpr const char* HIDDEN[] = {"defs", "clipPath", "mask", "pattern", "symbol", "marker"};

// Takes the array by reference, so std::begin and std::end see its real length. The match is
// exact: case counts, and a prefixed name such as "svg:path" is not "path".
bool IsOneOf(const char* name, const auto& names) {
    return std::any_of(std::begin(names), std::end(names), [&](const char* n) { return std::strcmp(name, n) == 0; });
}

// Expat passes attributes as name, value, name, value and a closing null, hence the step of two.
// Returns null when the name is absent, which callers must tell apart from an empty value.
const char* Attribute(const char** attributes, const char* name) {
    for (int i = 0; attributes[i] != nullptr; i += 2)
        if (std::strcmp(attributes[i], name) == 0) return attributes[i + 1];
    return nullptr;
}

// Reads numbers with SVG's separators: spaces, commas, or none where a sign or a second point
// starts the next number ("1-2", "0.5.5").
class NumberList {
public:
    // Keeps only a view, so the text must outlive the list.
    explicit NumberList(std::string_view t) : text(t) {}

    void SkipSeparators() {
        while (at < text.size() && (std::isspace(static_cast<unsigned char>(text[at])) != 0 || text[at] == ',')) ++at;
    }
    [[nodiscard]] bool AtEnd() {
        SkipSeparators();
        return at >= text.size();
    }
    // Returns the next character without consuming it, or '\0' at the end. CheckPathData uses that
    // '\0' as its end mark.
    [[nodiscard]] char Peek() {
        SkipSeparators();
        return at < text.size() ? text[at] : '\0';
    }
    // Steps over one character with no bounds check: call it only after Peek or AtEnd has shown
    // that one is there.
    void Skip() { ++at; }
    // Moves the cursor only on success. In "0.5.5" the first call stops at the second point and
    // returns 0.5, and the next call starts there and returns 0.5 again.
    std::optional<double> Number() {
        SkipSeparators();
        if (at >= text.size()) return std::nullopt;
        const char* begin = text.data() + at;
        const char* end = text.data() + text.size();
        if (*begin == '+') ++begin;  // from_chars takes a minus only
        double value = 0.0;
        const auto [ptr, ec] = FromChars(begin, end, value);
        // Infinity and NaN would pass as numbers in from_chars, so they are refused separately.
        if (ec != std::errc() || !std::isfinite(value)) return std::nullopt;
        at = static_cast<std::size_t>(ptr - text.data());
        return value;
    }
    // An arc's flag: one '0' or '1', which may run into what follows ("a5 5 0 01 10 0").
    std::optional<double> Flag() {
        SkipSeparators();
        if (at >= text.size() || (text[at] != '0' && text[at] != '1')) return std::nullopt;
        return text[at++] == '1' ? 1.0 : 0.0;
    }

private:
    std::string_view text;
    std::size_t at = 0;
};

// How many numbers one step of a path command takes, or -1 for a character that is no command.
// Upper case (absolute) and lower case (relative) take the same count. CheckPathData also uses the
// sign of the result to see where a command's numbers end, so 0 for 'z' must stay distinct from
// -1.
int Arity(char command) {
    switch (std::tolower(static_cast<unsigned char>(command))) {
        case 'm': case 'l': case 't': return 2;
        case 'h': case 'v': return 1;
        case 'c': return 6;
        case 's': case 'q': return 4;
        case 'a': return 7;
        case 'z': return 0;
        default: return -1;
    }
}

// Path data: a moveto first, then commands each followed by whole groups of their numbers.
std::string CheckPathData(std::string_view d) {
    NumberList list(d);
    if (list.AtEnd()) return "empty path data";
    bool first = true;
    while (!list.AtEnd()) {
        const char command = list.Peek();
        const int arity = Arity(command);
        if (arity < 0) return std::string("unexpected '") + command + "' in path data";
        if (first && command != 'M' && command != 'm') return "path data must start with a moveto (M or m)";
        first = false;
        list.Skip();
        // A closepath takes no numbers. If one follows anyway, as in "z5", the next turn of the
        // outer loop meets '5' as a command and refuses it.
        if (arity == 0) continue;
        int groups = 0;
        for (;;) {
            const char next = list.Peek();
            // Any other character must begin another group. A stray letter such as 'x' therefore
            // fails as a missing number just below.
            if (next == '\0' || Arity(next) >= 0) break;
            for (int i = 0; i < arity; ++i) {
                // Positions 3 and 4 of an arc are its two flags. Read as plain numbers, the "01"
                // in "a5 5 0 01 10 0" would count once and leave the group one number short; as
                // flags it gives 0 and 1, then 10 and 0 complete the seven.
                const bool flag = (command == 'a' || command == 'A') && (i == 3 || i == 4);
                if (!(flag ? list.Flag() : list.Number()))
                    return std::string("path command '") + command + "' needs " + std::to_string(arity) +
                           " numbers per step";
            }
            ++groups;
        }
        // Catches a command directly followed by another or by the end, as in "M z", where the
        // loop above breaks before reading a group.
        if (groups == 0) return std::string("path command '") + command + "' has no numbers";
    }
    return {};
}

std::string CheckPoints(std::string_view points) {
    NumberList list(points);
    int count = 0;
    while (!list.AtEnd()) {
        if (!list.Number()) return "points must be numbers";
        ++count;
    }
    // "0,0 10,10" gives four numbers and passes; a fifth leaves half a pair and fails.
    if (count < 4 || count % 2 != 0) return "points must be at least two x,y pairs";
    return {};
}

// A width or height: a positive number, bare or in "px" (the only unit that means the same
// everywhere).
bool PositiveLength(const char* text) {
    if (text == nullptr) return false;
    std::string_view rest(text);
    while (!rest.empty() && std::isspace(static_cast<unsigned char>(rest.front())) != 0) rest.remove_prefix(1);
    while (!rest.empty() && std::isspace(static_cast<unsigned char>(rest.back())) != 0) rest.remove_suffix(1);
    if (rest.ends_with("px")) rest.remove_suffix(2);
    double value = 0.0;
    const auto [ptr, ec] = FromChars(rest.data(), rest.data() + rest.size(), value);
    // The number must use up the whole text. Without the test on ptr, "5em" would be read as 5.
    return ec == std::errc() && ptr == rest.data() + rest.size() && std::isfinite(value) && value > 0.0;
}

std::string CheckViewBox(const char* viewBox) {
    NumberList list(viewBox);
    double v[4];
    for (double& n : v) {
        const auto read = list.Number();
        if (!read) return "viewBox must hold four numbers";
        n = *read;
    }
    // Four numbers were read; anything left over, even a fifth number, makes the box invalid.
    if (!list.AtEnd()) return "viewBox must hold four numbers";
    if (v[2] <= 0.0 || v[3] <= 0.0) return "viewBox width and height must be positive";
    // The limit covers the origin as well as the size, in both directions.
    for (const double n : v)
        if (std::fabs(n) > ContentLimits::SVG_EXTENT)
            return "viewBox numbers must lie within +-" + NumberText(static_cast<float>(ContentLimits::SVG_EXTENT)) +
                   ", found " + NumberText(static_cast<float>(n));
    return {};
}

// A width or height given with a number: no larger than a view box may be. Other forms ("100%")
// are the rasteriser's to read.
std::string CheckSizeAttribute(const char* name, const char* text) {
    if (text == nullptr) return {};
    std::string_view rest(text);
    while (!rest.empty() && std::isspace(static_cast<unsigned char>(rest.front())) != 0) rest.remove_prefix(1);
    double value = 0.0;
    const auto [ptr, ec] = FromChars(rest.data(), rest.data() + rest.size(), value);
    // Nothing numeric at the front, as in "auto": there is no value to compare, so the attribute
    // passes.
    if (ptr == rest.data()) return {};
    // Only the leading number is compared, whatever unit follows it. A number too large for a
    // double sets ec and is refused here too.
    if (ec != std::errc() || !std::isfinite(value) || value > ContentLimits::SVG_EXTENT)
        return std::string("<svg> ") + name + " must be at most " +
               NumberText(static_cast<float>(ContentLimits::SVG_EXTENT)) + ", found \"" + Excerpt(text) + "\"";
    return {};
}

std::string_view Trimmed(std::string_view s) {
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.front())) != 0) s.remove_prefix(1);
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.back())) != 0) s.remove_suffix(1);
    return s;
}

// "#id" names an element of this drawing; anything else (a file, a web address, "data:") would
// reach outside it. The id, or "" when the reference is not of that form.
std::string_view LocalTarget(std::string_view reference) {
    reference = Trimmed(reference);
    if (reference.size() >= 2 && (reference.front() == '\'' || reference.front() == '"') &&
        reference.back() == reference.front())
        reference = Trimmed(reference.substr(1, reference.size() - 2));
    if (reference.size() < 2 || reference.front() != '#') return {};
    return reference.substr(1);
}

// State of one parse, handed to each callback as expat's user data. The parser pointer does not
// own: CheckSvg holds the parser and frees it.
struct Walk {
    XML_Parser parser = nullptr;
    int depth = 0;
    int hiddenDepth = 0;  // > 0 inside <defs> and the like
    int shapes = 0;
    int elements = 0;
    int styleDepth = 0;   // > 0 inside <style>
    std::string style;    // the text of the <style> being read, which may come in pieces
    std::set<std::string, std::less<>> ids;
    std::set<std::string, std::less<>> references;
    std::string problem;

    // Keeps the first reason only. Expat may still deliver some callbacks after XML_StopParser,
    // such as the end of an empty element, and a later complaint must not replace the one that
    // stopped the parse.
    void Fail(std::string reason) {
        if (!problem.empty()) return;
        problem = std::move(reason);
        XML_StopParser(parser, XML_FALSE);
    }
};

// Every "url(...)" in text (an attribute, a style; any case) must name an element of the drawing.
void CheckUrls(Walk& w, std::string_view text) {
    std::string lower(text);
    for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    for (std::size_t at = lower.find("url("); at != std::string::npos; at = lower.find("url(", at + 4)) {
        const std::size_t close = text.find(')', at);
        // With no closing bracket the count stays npos and substr takes the rest of the text.
        const std::string_view inside = text.substr(at + 4, close == std::string_view::npos ? close : close - at - 4);
        const std::string_view id = LocalTarget(inside);
        if (id.empty())
            return w.Fail("refers outside the drawing (url(" + Excerpt(Trimmed(inside)) +
                          ")): only \"url(#id)\" of an element in the same file is allowed");
        w.references.emplace(id);
    }
    if (lower.find("@import") != std::string::npos)
        w.Fail("a style imports another file (@import): a drawing must stand alone");
}

// Runs for every element that passes the limits, hidden ones included, so a gradient inside <defs>
// supplies its id and has its own references checked.
void CheckReferences(Walk& w, const char** attributes) {
    for (int i = 0; attributes[i] != nullptr; i += 2) {
        const std::string_view name(attributes[i]);
        const std::string_view value(attributes[i + 1]);
        // The suffix test accepts any namespace prefix, such as "xlink:href".
        if (name == "href" || name.ends_with(":href")) {
            const std::string_view id = LocalTarget(value);
            if (id.empty())
                return w.Fail(Excerpt(name) + "=\"" + Excerpt(value) +
                              "\" refers outside the drawing: only \"#id\" of an element in the same file is allowed");
            w.references.emplace(id);
        }
        if (name == "id") w.ids.emplace(value);
        CheckUrls(w, value);
        // CheckUrls reports only through the Walk, so the loop has to look there to stop.
        if (!w.problem.empty()) return;
    }
}

// The order matters: the limits come first, then references, then the root's own rules, and shapes
// last. A failure returns at once, so the counters may lag behind; End allows for that.
void Start(void* data, const char* name, const char** attributes) {
    Walk& w = *static_cast<Walk*>(data);
    ++w.depth;
    if (w.depth > ContentLimits::SVG_DEPTH)
        return w.Fail("elements nested more than " + std::to_string(ContentLimits::SVG_DEPTH) + " deep");
    if (++w.elements > ContentLimits::SVG_ELEMENTS)
        return w.Fail("more than " + std::to_string(ContentLimits::SVG_ELEMENTS) + " elements");
    CheckReferences(w, attributes);
    if (!w.problem.empty()) return;
    // Counted ahead of the hidden test below, so that style text inside <defs> is collected as
    // well.
    if (std::strcmp(name, "style") == 0) ++w.styleDepth;
    if (w.depth == 1) {
        if (std::strcmp(name, "svg") != 0 && std::strcmp(name, "http://www.w3.org/2000/svg svg") != 0)
            return w.Fail("the root element is <" + Excerpt(name) + ">, not <svg>");
        for (const char* size : {"width", "height"})
            if (std::string reason = CheckSizeAttribute(size, Attribute(attributes, size)); !reason.empty())
                return w.Fail(reason);
        // A viewBox, when present, decides alone, and width and height then need not be positive.
        // Without one both must pass PositiveLength.
        if (const char* viewBox = Attribute(attributes, "viewBox")) {
            if (std::string reason = CheckViewBox(viewBox); !reason.empty()) w.Fail(reason);
        } else if (!PositiveLength(Attribute(attributes, "width")) || !PositiveLength(Attribute(attributes, "height"))) {
            w.Fail("<svg> needs a viewBox or a positive width and height");
        }
        return;
    }
    // Once inside a hidden element every descendant raises the count, whatever its name, so that
    // End can lower it once per element. For <defs><g><path/></g></defs> it climbs 1, 2, 3 and
    // returns to 0. Shapes in there are not counted and their data is not read.
    if (w.hiddenDepth > 0 || IsOneOf(name, HIDDEN)) {
        ++w.hiddenDepth;
        return;
    }
    if (!IsOneOf(name, SHAPES)) return;
    ++w.shapes;
    if (std::strcmp(name, "path") == 0) {
        const char* d = Attribute(attributes, "d");
        if (d == nullptr) return w.Fail("a <path> without path data (d)");
        if (std::string reason = CheckPathData(d); !reason.empty()) w.Fail(reason);
    } else if (std::strcmp(name, "polyline") == 0 || std::strcmp(name, "polygon") == 0) {
        const char* points = Attribute(attributes, "points");
        if (points == nullptr) return w.Fail(std::string("a <") + name + "> without points");
        if (std::string reason = CheckPoints(points); !reason.empty()) w.Fail(reason);
    }
}

// Undoes Start. The root never raises hiddenDepth, hence the depth test, and the counters are
// tested above zero because End can follow a Start that failed before raising them.
void End(void* data, const char* name) {
    Walk& w = *static_cast<Walk*>(data);
    if (w.depth > 1 && w.hiddenDepth > 0) --w.hiddenDepth;
    // The style text is checked only at the outermost closing tag: a "url(" split between two
    // pieces of character data would be missed if each piece were checked alone.
    if (std::strcmp(name, "style") == 0 && w.styleDepth > 0 && --w.styleDepth == 0) {
        CheckUrls(w, w.style);
        w.style.clear();
    }
    --w.depth;
}

// Expat's text is not null-terminated, so the length must be used.
void CharacterData(void* data, const char* text, int length) {
    Walk& w = *static_cast<Walk*>(data);
    if (w.styleDepth > 0) w.style.append(text, static_cast<std::size_t>(length));
}

// A document type that names a file or an address of its own is an outside reference, read or not.
void Doctype(void* data, const char* /*name*/, const char* systemId, const char* publicId, int /*internal*/) {
    Walk& w = *static_cast<Walk*>(data);
    if (systemId != nullptr || publicId != nullptr)
        w.Fail("the document type refers to an outside file (" + Excerpt(systemId ? systemId : publicId) +
               "): a drawing must stand alone");
}

// An entity with its value written in the document has neither identifier and passes.
void Entity(void* data, const char* name, int /*parameter*/, const char* /*value*/, int /*length*/,
            const char* /*base*/, const char* systemId, const char* publicId, const char* /*notation*/) {
    Walk& w = *static_cast<Walk*>(data);
    if (systemId != nullptr || publicId != nullptr)
        w.Fail("the entity \"" + Excerpt(name) + "\" refers to an outside file: a drawing must stand alone");
}

void Instruction(void* data, const char* target, const char* /*content*/) {
    Walk& w = *static_cast<Walk*>(data);
    if (std::strcmp(target, "xml-stylesheet") == 0) w.Fail("a style sheet from another file (xml-stylesheet)");
}

// Expat counts columns from 0 and lines from 1, so only the column is raised.
std::string Position(XML_Parser parser) {
    return "line " + std::to_string(XML_GetCurrentLineNumber(parser)) + ", column " +
           std::to_string(XML_GetCurrentColumnNumber(parser) + 1);
}

}  // namespace

SvgProblem CheckSvg(std::string_view text) {
    if (text.empty()) return {"drawing", "the file is empty"};
    if (text.size() > ContentLimits::SVG_BYTES)
        return {"drawing", "is " + SizeText(text.size()) + "; a drawing may hold at most " +
                               SizeText(ContentLimits::SVG_BYTES)};
    // expat would refuse it too, but only as "not well-formed".
    if (const std::size_t at = InvalidUtf8At(text); at != std::string_view::npos)
        return {LineAndColumn(text, at), "is not valid UTF-8"};
    // The unique_ptr frees the parser on every return below.
    std::unique_ptr<XML_ParserStruct, decltype(&XML_ParserFree)> parser(XML_ParserCreate("UTF-8"), &XML_ParserFree);
    if (!parser) return {"drawing", "out of memory"};
    Walk walk;
    walk.parser = parser.get();
    XML_SetUserData(parser.get(), &walk);
    XML_SetElementHandler(parser.get(), &Start, &End);
    XML_SetCharacterDataHandler(parser.get(), &CharacterData);
    XML_SetStartDoctypeDeclHandler(parser.get(), &Doctype);
    XML_SetEntityDeclHandler(parser.get(), &Entity);
    XML_SetProcessingInstructionHandler(parser.get(), &Instruction);
    // Fed in chunks: XML_Parse takes an int length.
    constexpr std::size_t CHUNK = 1 << 20;
    std::size_t offset = 0;
    XML_Status status = XML_STATUS_OK;
    do {
        const std::size_t n = std::min(CHUNK, text.size() - offset);
        // The last call must say so: only then does expat report elements or tokens left open.
        const bool last = offset + n == text.size();
        status = XML_Parse(parser.get(), text.data() + offset, static_cast<int>(n), last ? XML_TRUE : XML_FALSE);
        offset += n;
    } while (status == XML_STATUS_OK && offset < text.size());
    // Comes before the status test, since stopping the parser also makes XML_Parse return an
    // error, whose generic "aborted" would hide the real reason.
    if (!walk.problem.empty()) return {Position(parser.get()), walk.problem};
    if (status != XML_STATUS_OK) {
        const XML_Error code = XML_GetErrorCode(parser.get());
        // Running out of text is what a cut-short file looks like.
        const std::string reason = code == XML_ERROR_NO_ELEMENTS || code == XML_ERROR_UNCLOSED_TOKEN
                                       ? std::string("the drawing ends before it is complete (") +
                                             XML_ErrorString(code) + ")"
                                       : std::string("not well-formed SVG: ") + XML_ErrorString(code);
        return {Position(parser.get()), reason};
    }
    if (walk.shapes == 0) return {"drawing", "draws nothing (no shape outside <defs>)"};
    // Waits until here because a reference may come before its target, as when a shape uses a
    // gradient defined further down.
    for (const std::string& id : walk.references)
        if (!walk.ids.contains(id))
            return {"drawing", "refers to \"#" + Excerpt(id) + "\", which no element of the drawing has"};
    return {};
}

void RefuseBadDrawing(const std::string& file, std::string_view text) {
    const SvgProblem problem = CheckSvg(text);
    if (!problem.reason.empty()) throw ContentError(file, problem.where, problem.reason);
}

// Looks at art/ itself, not at folders below it, and the extension must be exactly ".svg" in lower
// case.
void CheckArtFolder(const std::string& contentFolder) {
    const std::filesystem::path art = std::filesystem::path(contentFolder) / "art";
    std::error_code ec;
    if (!std::filesystem::is_directory(art, ec)) return;
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(art, ec))
        if (entry.path().extension() == ".svg") names.push_back(entry.path().filename().string());
    if (ec) throw ContentError("art", "folder", "cannot be listed (" + ec.message() + ")");
    // Directory order is unspecified; sorting makes the same file be reported first on every
    // machine.
    std::sort(names.begin(), names.end());
    for (const std::string& name : names) {
        const std::string relative = "art/" + name;
        RefuseBadDrawing(relative,
                         ReadContentText(contentFolder, relative, ContentLimits::SVG_BYTES, "a drawing"));
    }
}

}  // namespace oink
