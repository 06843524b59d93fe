// Content file reading with precise messages.
#include "scene/content/ContentReader.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

#include "platform/math/CharConv.h"
#include "scene/content/ContentText.h"

namespace oink {

namespace {
// Wraps parsed JSON so that each value is read with a check, and each fault names the file and the
// path of the value. A ContentNode is a pointer into a document shared by all nodes made from it,
// together with the path that led there. FromText parses and makes the top node, operator[] and At
// step down and extend the path, and the typed readers test kind and range before converting.
// Faults leave as ContentError, mostly through Fail.
constexpr Range ANY{-std::numeric_limits<float>::max(), std::numeric_limits<float>::max()};
// Limits only tangents written in the file; slopes worked out by Curve are not tested against it.
constexpr Range TANGENT{-1.0e4f, 1.0e4f};
}  // namespace

std::string NumberText(float value) {
    // Plain digits where a designer writes them so ("100000", "0.05"), exponents only far out.
    const float magnitude = std::fabs(value);
    const bool plain = magnitude == 0.0f || (magnitude >= 1e-4f && magnitude < 1e7f);
    char buffer[64];
    const auto [end, ec] = ToChars(buffer, buffer + sizeof buffer, value, plain);
    // Falls back to std::to_string if the buffer cannot hold the text.
    return ec == std::errc() ? std::string(buffer, end) : std::to_string(value);
}

// The base class is built before the members, so the message is joined from f, w and r while they
// still hold their text; only then are they moved away.
ContentError::ContentError(std::string f, std::string w, std::string r)
    : std::runtime_error(f + ": " + w + ": " + r), file(std::move(f)), where(std::move(w)), reason(std::move(r)) {}

// The raw pointer n must point into the document owned by r. Holding r in each node keeps that
// document alive, so a child may outlive the node it came from.
ContentNode::ContentNode(std::string f, std::string p, std::shared_ptr<const Json> r, const Json* n)
    : file(std::move(f)), path(std::move(p)), root(std::move(r)), node(n) {}

ContentNode ContentNode::FromText(const std::string& fileName, std::string_view text) {
    RefuseInvalidUtf8(fileName, text);
    JsonError error;
    auto parsed = ParseJson(text, &error);
    if (!parsed)
        throw ContentError(fileName, "line " + std::to_string(error.line) + ", column " + std::to_string(error.column),
                           error.message);
    // The value moves to its final place on the heap before its address is taken. The address is
    // fetched on a line of its own because the order in which arguments are evaluated is
    // unspecified: doc might already be empty when get() ran.
    auto doc = std::make_shared<const Json>(std::move(*parsed));
    const Json* top = doc.get();
    return ContentNode(fileName, "", std::move(doc), top);
}

ContentNode ContentNode::LoadFile(const std::string& folder, const std::string& relativePath) {
    return FromText(relativePath,
                    ReadContentText(folder, relativePath, ContentLimits::JSON_BYTES, "a content file"));
}

// Never returns. Callers depend on that: OneOf ends with it and has no return statement after it.
void ContentNode::Fail(const std::string& reason) const {
    throw ContentError(file, path.empty() ? "top level" : path, reason);
}

ContentNode ContentNode::Child(std::string childPath, const Json* child) const {
    return ContentNode(file, std::move(childPath), root, child);
}

// Gives false, not an error, when the node is no object. A key whose value is null still counts as
// present. Ask this before operator[] for an optional key.
bool ContentNode::Has(std::string_view key) const { return node->is_object() && node->contains(key); }

// A missing key is reported under the path it would have had, such as "sets[0].oinks", not under
// its parent's.
ContentNode ContentNode::operator[](std::string_view key) const {
    const std::string childPath = path.empty() ? std::string(key) : path + "." + std::string(key);
    if (!node->is_object()) Fail("expected an object");
    auto it = node->find(key);
    if (it == node->end()) throw ContentError(file, childPath, "missing");
    return Child(childPath, &*it);
}

// Steps append "[index]" to the path, so the third element of "sets" becomes "sets[2]".
ContentNode ContentNode::At(std::size_t index) const {
    if (!node->is_array()) Fail("expected an array");
    if (index >= node->size()) Fail("has no element " + std::to_string(index));
    return Child(path + "[" + std::to_string(index) + "]", &(*node)[index]);
}

// Arrays only: an object fails here, while AtMost counts objects too.
std::size_t ContentNode::Size() const {
    if (!node->is_array()) Fail("expected an array");
    return node->size();
}

std::vector<std::string> ContentNode::Keys() const {
    if (!node->is_object()) Fail("expected an object");
    std::vector<std::string> keys;
    for (auto it = node->begin(); it != node->end(); ++it) keys.push_back(it.key());
    return keys;
}

// Turns a misspelt key into an error at that key. It does not ask that the known keys are there;
// operator[] does when they are read.
void ContentNode::OnlyKeys(std::initializer_list<std::string_view> known) const {
    if (!node->is_object()) Fail("expected an object");
    for (auto it = node->begin(); it != node->end(); ++it)
        if (std::find(known.begin(), known.end(), it.key()) == known.end())
            throw ContentError(file, path.empty() ? it.key() : path + "." + it.key(), "unknown key");
}

// A value that is neither object nor array counts as 0 and passes, so the kind must be checked
// elsewhere.
void ContentNode::AtMost(std::size_t most, const char* what) const {
    const std::size_t count = node->is_object() || node->is_array() ? node->size() : 0;
    if (count > most)
        Fail("holds " + std::to_string(count) + " " + what + "; at most " + std::to_string(most) + " are allowed");
}

bool ContentNode::IsNull() const { return node->is_null(); }

float ContentNode::Number() const {
    if (!node->is_number()) Fail("expected a number");
    const double v = node->get<double>();
    // Compared as a double before the cast, since converting a value beyond float's range is
    // undefined. 1e39 is refused here.
    if (!std::isfinite(v) || std::fabs(v) > std::numeric_limits<float>::max()) Fail("number out of range");
    return static_cast<float>(v);
}

// Both ends are allowed. The comparison uses the value already rounded to float, so 0.05 in a file
// equals a limit of 0.05f; as a double it would lie just below it and be refused.
float ContentNode::Number(Range range) const {
    const float v = Number();
    if (v < range.lo || v > range.hi)
        Fail("must be between " + NumberText(range.lo) + " and " + NumberText(range.hi) + ", found " + NumberText(v));
    return v;
}

int ContentNode::Integer() const {
    // Goes by how the number is written: 3 passes, 3.0 is a floating-point value and fails.
    if (!node->is_number_integer()) Fail("expected a whole number");
    // Above the signed range nlohmann keeps an unsigned value, which get<int64_t> would wrap.
    if (node->is_number_unsigned() &&
        node->get<std::uint64_t>() > static_cast<std::uint64_t>(std::numeric_limits<int>::max()))
        Fail("whole number out of range");
    const auto v = node->get<std::int64_t>();
    // Still needed for the low end: -3000000000 is stored signed, so the unsigned test above lets
    // it by.
    if (v < std::numeric_limits<int>::min() || v > std::numeric_limits<int>::max()) Fail("whole number out of range");
    return static_cast<int>(v);
}

int ContentNode::Integer(int lo, int hi) const {
    const int v = Integer();
    if (v < lo || v > hi)
        Fail("must be between " + std::to_string(lo) + " and " + std::to_string(hi) + ", found " + std::to_string(v));
    return v;
}

std::string ContentNode::OneOf(const std::vector<std::string>& names) const {
    std::string v = String();
    for (const std::string& name : names)
        if (v == name) return v;
    std::string list;
    for (const std::string& name : names) list += (list.empty() ? "\"" : ", \"") + name + "\"";
    // Dumping the value as JSON adds the quotes and escapes control characters, which keeps the
    // message readable.
    Fail("expected one of " + list + ", found " + DumpCompact(Json(v)));
}

bool ContentNode::Bool() const {
    if (!node->is_boolean()) Fail("expected true or false");
    return node->get<bool>();
}

std::string ContentNode::String() const {
    if (!node->is_string()) Fail("expected a string");
    return node->get<std::string>();
}

Vec2 ContentNode::Vector2() const { return Vector2(ANY, ANY); }

Vec2 ContentNode::Vector2(Range x, Range y) const {
    if (!node->is_array() || node->size() != 2) Fail("expected [x, y]");
    // Goes through At, so a bad component is reported as "[0]" or "[1]" of this path.
    return {At(0).Number(x), At(1).Number(y)};
}

Vec3 ContentNode::Vector3() const { return Vector3(ANY); }

Vec3 ContentNode::Vector3(Range each) const {
    if (!node->is_array() || (node->size() != 2 && node->size() != 3)) Fail("expected [x, y] or [x, y, z]");
    // A missing z becomes 0 without being tested against the range.
    return {At(0).Number(each), At(1).Number(each), node->size() == 3 ? At(2).Number(each) : 0.0f};
}

Color ContentNode::Colour() const {
    const std::string s = String();
    auto hex = [&](std::size_t i) -> int {
        const char c = s[i];
        if (c >= '0' && c <= '9') return c - '0';
        if (c >= 'a' && c <= 'f') return c - 'a' + 10;
        if (c >= 'A' && c <= 'F') return c - 'A' + 10;
        Fail("expected a colour \"#rrggbb\" or \"#rrggbbaa\"");
    };
    // The length must be settled before hex runs, as hex indexes the string unchecked.
    if (s.size() != 7 && s.size() != 9) Fail("expected a colour \"#rrggbb\" or \"#rrggbbaa\"");
    if (s[0] != '#') Fail("expected a colour \"#rrggbb\" or \"#rrggbbaa\"");
    // Joins two digits into 0 to 255 and scales to 0 to 1. "#ff8000" gives 1, 128/255 (about
    // 0.502) and 0, with alpha 1 because no fourth pair is given.
    auto channel = [&](std::size_t i) { return static_cast<float>(hex(i) * 16 + hex(i + 1)) / 255.0f; };
    return {channel(1), channel(3), channel(5), s.size() == 9 ? channel(7) : 1.0f};
}

AnimationCurve ContentNode::Curve() const { return Curve(ANY, ANY); }

AnimationCurve ContentNode::Curve(Range time, Range value) const {
    std::vector<Keyframe> keys;
    const std::size_t n = Size();
    if (n == 0) Fail("a curve needs at least one key");
    // Lower than any finite time, so the first key always passes the test below.
    float lastTime = -std::numeric_limits<float>::infinity();
    for (std::size_t i = 0; i < n; ++i) {
        const ContentNode k = At(i);
        const std::size_t parts = k.Size();
        if (parts != 2 && parts != 4) k.Fail("expected [time, value] or [time, value, inTangent, outTangent]");
        Keyframe key{k.At(0).Number(time), k.At(1).Number(value), 0.0f, 0.0f};
        if (parts == 4) {
            key.inTangent = k.At(2).Number(TANGENT);
            key.outTangent = k.At(3).Number(TANGENT);
        }
        // Equal times are refused too, which keeps the time step positive in the slope division
        // below.
        if (key.time <= lastTime) k.Fail("key times must increase");
        lastTime = key.time;
        keys.push_back(key);
    }
    // A second pass, because a slope needs the key after it. A lone key has no neighbour and keeps
    // its tangents of 0, or those written for it.
    if (keys.size() >= 2 && n >= 2) {
        // Keys given without tangents get straight tangents towards their neighbours.
        for (std::size_t i = 0; i < keys.size(); ++i) {
            if (At(i).Size() == 4) continue;
            // End keys use themselves in place of the missing neighbour. For keys [0,0], [1,2],
            // [3,3] the slopes are 2/1 = 2 at the first, 3/3 = 1 in the middle and 1/2 = 0.5 at
            // the last.
            const Keyframe& prev = keys[i == 0 ? 0 : i - 1];
            const Keyframe& next = keys[i + 1 < keys.size() ? i + 1 : i];
            const float dt = next.time - prev.time;
            const float slope = dt > 0.0f ? (next.value - prev.value) / dt : 0.0f;
            keys[i].inTangent = slope;
            keys[i].outTangent = slope;
        }
    }
    return AnimationCurve(std::move(keys));
}

}  // namespace oink
