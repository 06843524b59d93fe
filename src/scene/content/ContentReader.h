// Reads content files with errors that name the file, the key path and the reason. A bad value
// throws ContentError, which the loader turns into one start-up message; nothing else throws it.
#pragma once

#include <initializer_list>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "platform/io/Json.h"
#include "platform/math/AnimationCurve.h"
#include "platform/math/Color.h"
#include "platform/math/Vector.h"

namespace oink {

struct ContentError : std::runtime_error {
    ContentError(std::string file, std::string where, std::string reason);
    std::string file;    // the content file, relative to the content folder
    std::string where;   // the key path ("boat.boatSpeed", "pigs[3].rarity") or "line 12, column 4"
    std::string reason;
};

/// An inclusive range of allowed values; messages show it as "between lo and hi".
struct Range {
    float lo;
    float hi;
};

/// A number as a message shows it: the shortest text that reads back as the same float.
[[nodiscard]] std::string NumberText(float value);

/// A JSON node of a content file, with its path for messages.
class ContentNode {
public:
    /// Parses a whole file; a missing, malformed or oversized (ContentLimits::JSON_BYTES) file
    /// throws ContentError.
    static ContentNode LoadFile(const std::string& folder, const std::string& relativePath);
    /// A node over text already read (tests, generated content); text that is not UTF-8 or not
    /// JSON throws ContentError with its line and column.
    static ContentNode FromText(const std::string& fileName, std::string_view text);

    [[nodiscard]] bool Has(std::string_view key) const;
    [[nodiscard]] ContentNode operator[](std::string_view key) const;  // required member
    [[nodiscard]] ContentNode At(std::size_t index) const;
    [[nodiscard]] std::size_t Size() const;  // elements of an array (throws if not an array)
    [[nodiscard]] std::vector<std::string> Keys() const;  // members of an object, in file order
    /// Fails on the first member of this object that is not one of known ("unknown key"): a
    /// misspelt key would otherwise be ignored.
    void OnlyKeys(std::initializer_list<std::string_view> known) const;
    /// Fails when this array or object holds more than most elements (what: "pigs", "sounds").
    void AtMost(std::size_t most, const char* what) const;

    // The ranged readers fail with the file, the key and the range ("must be between 2 and 20,
    // found 0.5"); every tuning value goes through one of them.
    [[nodiscard]] float Number() const;
    /// A number within the range.
    [[nodiscard]] float Number(Range range) const;
    [[nodiscard]] float Number(float lo, float hi) const { return Number(Range{lo, hi}); }
    [[nodiscard]] int Integer() const;
    /// A whole number within [lo, hi].
    [[nodiscard]] int Integer(int lo, int hi) const;
    [[nodiscard]] bool Bool() const;
    [[nodiscard]] std::string String() const;
    /// One of the names (case-sensitive); the message lists them.
    [[nodiscard]] std::string OneOf(const std::vector<std::string>& names) const;
    [[nodiscard]] bool IsNull() const;
    [[nodiscard]] Vec2 Vector2() const;  // [x, y]
    [[nodiscard]] Vec2 Vector2(Range x, Range y) const;
    [[nodiscard]] Vec2 Vector2(Range each) const { return Vector2(each, each); }
    [[nodiscard]] Vec3 Vector3() const;  // [x, y] or [x, y, z]
    [[nodiscard]] Vec3 Vector3(Range each) const;
    [[nodiscard]] Color Colour() const;  // "#rrggbb" or "#rrggbbaa"
    /// [[time, value], ...] or [[time, value, inTangent, outTangent], ...], times increasing.
    [[nodiscard]] AnimationCurve Curve() const;
    /// A curve whose key times and values lie in the ranges (tangents within +-10^4).
    [[nodiscard]] AnimationCurve Curve(Range time, Range value) const;

    /// Throws ContentError about this node.
    [[noreturn]] void Fail(const std::string& reason) const;
    [[nodiscard]] const std::string& Path() const { return path; }
    [[nodiscard]] const std::string& File() const { return file; }

    [[nodiscard]] const Json& Raw() const { return *node; }

private:
    ContentNode(std::string file, std::string path, std::shared_ptr<const Json> root, const Json* node);
    [[nodiscard]] ContentNode Child(std::string childPath, const Json* child) const;

    std::string file;
    std::string path;
    std::shared_ptr<const Json> root;  // keeps the parsed document alive
    const Json* node;
};

}  // namespace oink
