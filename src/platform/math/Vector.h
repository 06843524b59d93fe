// 2D and 3D vectors in world units. Plain values, no hidden state.
#pragma once

#include <cmath>

namespace oink {

// Small value types for 2D and 3D arithmetic: the plain operators return new vectors, and only the
// compound assignments change their own object. A Vec2 becomes a Vec3 implicitly with z = 0, and
// XY goes back by dropping z.
struct Vec2 {
    float x = 0.0f;
    float y = 0.0f;

    constexpr Vec2() = default;
    constexpr Vec2(float x_, float y_) : x(x_), y(y_) {}

    constexpr Vec2 operator+(Vec2 o) const { return {x + o.x, y + o.y}; }
    constexpr Vec2 operator-(Vec2 o) const { return {x - o.x, y - o.y}; }
    constexpr Vec2 operator-() const { return {-x, -y}; }
    constexpr Vec2 operator*(float s) const { return {x * s, y * s}; }
    constexpr Vec2 operator/(float s) const { return {x / s, y / s}; }
    constexpr Vec2& operator+=(Vec2 o) { x += o.x; y += o.y; return *this; }
    constexpr Vec2& operator-=(Vec2 o) { x -= o.x; y -= o.y; return *this; }
    constexpr Vec2& operator*=(float s) { x *= s; y *= s; return *this; }
    // Exact compare per component, without tolerance: -0 equals +0, and a vector holding NaN is
    // unequal even to itself.
    constexpr bool operator==(const Vec2&) const = default;

    [[nodiscard]] float Length() const { return std::sqrt(x * x + y * y); }
    // Skips the square root, so compare it with a squared distance: (3, 4) gives 25, to be tested
    // against 5 * 5.
    [[nodiscard]] constexpr float SqrLength() const { return x * x + y * y; }
    /// Unit vector in the same direction, or zero for a (near) zero vector.
    [[nodiscard]] Vec2 Normalized() const {
        const float len = Length();
        // The cut-off avoids dividing by zero: (3, 4) becomes (0.6, 0.8), while (0, 0) stays zero.
        // A NaN length fails the test as well and gives zero.
        return len > 1e-6f ? Vec2{x / len, y / len} : Vec2{};
    }
    [[nodiscard]] static constexpr float Dot(Vec2 a, Vec2 b) { return a.x * b.x + a.y * b.y; }
    [[nodiscard]] static float Distance(Vec2 a, Vec2 b) { return (a - b).Length(); }
};

constexpr Vec2 operator*(float s, Vec2 v) { return v * s; }

struct Vec3 {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;

    constexpr Vec3() = default;
    constexpr Vec3(float x_, float y_, float z_ = 0.0f) : x(x_), y(y_), z(z_) {}
    // Lets a Vec2 stand wherever a Vec3 is taken by value. Vec3 + Vec2 compiles through it, but
    // Vec2 + Vec3 does not, since a member operator never converts its left operand.
    constexpr Vec3(Vec2 v) : x(v.x), y(v.y), z(0.0f) {}  // NOLINT: implicit like a 2D engine's

    constexpr Vec3 operator+(Vec3 o) const { return {x + o.x, y + o.y, z + o.z}; }
    constexpr Vec3 operator-(Vec3 o) const { return {x - o.x, y - o.y, z - o.z}; }
    constexpr Vec3 operator-() const { return {-x, -y, -z}; }
    constexpr Vec3 operator*(float s) const { return {x * s, y * s, z * s}; }
    constexpr Vec3 operator/(float s) const { return {x / s, y / s, z / s}; }
    constexpr Vec3& operator+=(Vec3 o) { x += o.x; y += o.y; z += o.z; return *this; }
    constexpr Vec3& operator-=(Vec3 o) { x -= o.x; y -= o.y; z -= o.z; return *this; }
    constexpr bool operator==(const Vec3&) const = default;

    [[nodiscard]] constexpr Vec2 XY() const { return {x, y}; }
    [[nodiscard]] float Length() const { return std::sqrt(x * x + y * y + z * z); }
    [[nodiscard]] constexpr float SqrLength() const { return x * x + y * y + z * z; }
    /// Component-wise product (scales).
    [[nodiscard]] static constexpr Vec3 Scale(Vec3 a, Vec3 b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
    // Depth counts: points that share x and y but lie 2 apart in z are at distance 2. Take XY of
    // both for a flat distance.
    [[nodiscard]] static float Distance(Vec3 a, Vec3 b) { return (a - b).Length(); }
};

constexpr Vec3 operator*(float s, Vec3 v) { return v * s; }

}  // namespace oink
