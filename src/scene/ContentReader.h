// Reads content files with errors that name the file, the key path and the reason. A bad value
// throws ContentError, which the loader turns into one start-up message; nothing else throws it.
#pragma once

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

/// A JSON node of a content file, with its path for messages.
class ContentNode {
public:
    /// Parses a whole file; a missing or malformed file throws ContentError.
    static ContentNode LoadFile(const std::string& folder, const std::string& relativePath);
    /// A node over text already read (tests, generated content).
    static ContentNode FromText(const std::string& fileName, std::string_view text);

    [[nodiscard]] bool Has(std::string_view key) const;
    [[nodiscard]] ContentNode operator[](std::string_view key) const;  // required member
    [[nodiscard]] ContentNode At(std::size_t index) const;
    [[nodiscard]] std::size_t Size() const;  // elements of an array (throws if not an array)
    [[nodiscard]] std::vector<std::string> Keys() const;  // members of an object, in file order

    [[nodiscard]] float Number() const;
    /// A number within [lo, hi].
    [[nodiscard]] float Number(float lo, float hi) const;
    [[nodiscard]] int Integer() const;
    [[nodiscard]] bool Bool() const;
    [[nodiscard]] std::string String() const;
    [[nodiscard]] bool IsNull() const;
    [[nodiscard]] Vec2 Vector2() const;  // [x, y]
    [[nodiscard]] Vec3 Vector3() const;  // [x, y] or [x, y, z]
    [[nodiscard]] Color Colour() const;  // "#rrggbb" or "#rrggbbaa"
    /// [[time, value], ...] or [[time, value, inTangent, outTangent], ...], times increasing.
    [[nodiscard]] AnimationCurve Curve() const;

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
