// An RGBA colour with channels in [0, 1].
#pragma once

#include <cstdint>

namespace oink {

// Four plain float channels, combined by returning new colours. Nothing here clamps, so values
// outside [0, 1] pass through unchanged. A default colour is opaque white, which leaves the other
// operand of operator* as it was.
struct Color {
    float r = 1.0f;
    float g = 1.0f;
    float b = 1.0f;
    float a = 1.0f;

    constexpr Color() = default;
    constexpr Color(float r_, float g_, float b_, float a_ = 1.0f) : r(r_), g(g_), b(b_), a(a_) {}

    /// From 0xRRGGBB and an opacity.
    [[nodiscard]] static constexpr Color FromHex(std::uint32_t rgb, float alpha = 1.0f) {
        // Bits above the low 24 are masked off: 0xFF8000 gives r = 1, g = 128/255 (about 0.502)
        // and b = 0.
        return {static_cast<float>((rgb >> 16) & 0xFF) / 255.0f, static_cast<float>((rgb >> 8) & 0xFF) / 255.0f,
                static_cast<float>(rgb & 0xFF) / 255.0f, alpha};
    }
    [[nodiscard]] constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    // Alpha multiplies too: two colours at alpha 0.5 give 0.25.
    [[nodiscard]] constexpr Color operator*(const Color& o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    constexpr bool operator==(const Color&) const = default;

    static constexpr Color White() { return {1.0f, 1.0f, 1.0f, 1.0f}; }
    static constexpr Color Black() { return {0.0f, 0.0f, 0.0f, 1.0f}; }
    static constexpr Color Clear() { return {0.0f, 0.0f, 0.0f, 0.0f}; }
};

}  // namespace oink
