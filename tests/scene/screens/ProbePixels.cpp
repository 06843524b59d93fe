// Pixel arithmetic for the label probe.
#include "scene/screens/ProbePixels.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>

namespace oink {

namespace {
constexpr Rgb INK{0x3b, 0x25, 0x30};
// The limit is inclusive: a pixel 13 off the ink in every channel (39) still counts, one 14 off in
// every channel (42) does not.
constexpr int INK_NEAR = 40;   // sum of channel differences that still counts as ink
constexpr int MARK_NEAR = 9;   // sum of channel differences within which a pixel shows a label's own colour

// Undoes the sRGB curve before weighting, since light adds up linearly only then; alpha plays no
// part.
float Luminance(Color c) {
    auto channel = [](float v) {
        v = std::clamp(v, 0.0f, 1.0f);
        return v <= 0.04045f ? v / 12.92f : std::pow((v + 0.055f) / 1.055f, 2.4f);
    };
    return 0.2126f * channel(c.r) + 0.7152f * channel(c.g) + 0.0722f * channel(c.b);
}
}  // namespace

// Assumes rows of four bytes a pixel without padding and checks no bounds: in an image 540 wide,
// (2, 1) starts at byte 2168.
Rgb Pixel(const SpriteImage& image, int x, int y) {
    const std::uint8_t* p = &image.rgba[static_cast<std::size_t>((y * image.width + x) * 4)];
    return {p[0], p[1], p[2]};
}

int Difference(Rgb a, Rgb b) { return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b); }

Color ToColor(Rgb c) { return {c.r / 255.0f, c.g / 255.0f, c.b / 255.0f, 1.0f}; }

// Rounds to the nearest step instead of truncating, so a colour that went through ToColor comes
// back unchanged.
Rgb ToRgb(Color c) {
    auto byte = [](float v) { return static_cast<int>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); };
    return {byte(c.r), byte(c.g), byte(c.b)};
}

Color Over(Color top, float alpha, Color below) {
    return {top.r * alpha + below.r * (1.0f - alpha), top.g * alpha + below.g * (1.0f - alpha),
            top.b * alpha + below.b * (1.0f - alpha), 1.0f};
}

bool IsInk(Rgb c) { return Difference(c, INK) <= INK_NEAR; }

// The rectangle must lie wholly on the image, because Pixel does not check. Ink outside it is not
// seen.
std::vector<float> DistanceToInk(const SpriteImage& image, int x0, int y0, int w, int h) {
    // Two passes of a chamfer distance transform from the ink pixels.
    constexpr float FAR = 1e9f, SIDE = 1.0f, CORNER = 1.41421356f;
    std::vector<float> dist(static_cast<std::size_t>(w) * static_cast<std::size_t>(h), FAR);
    auto at = [&](int x, int y) -> float& { return dist[static_cast<std::size_t>(y * w + x)]; };
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            if (IsInk(Pixel(image, x0 + x, y0 + y))) at(x, y) = 0.0f;
    // Carries distances down and to the right. The scan order matters: the neighbours read here
    // were already updated in this pass.
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            float& v = at(x, y);
            if (x > 0) v = std::min(v, at(x - 1, y) + SIDE);
            if (y > 0) v = std::min(v, at(x, y - 1) + SIDE);
            if (x > 0 && y > 0) v = std::min(v, at(x - 1, y - 1) + CORNER);
            if (x + 1 < w && y > 0) v = std::min(v, at(x + 1, y - 1) + CORNER);
        }
    // The mirrored pass brings in ink lying below or to the right. Steps are straight or diagonal,
    // so a pixel 2 across and 1 down from ink gets 2.414, not the true 2.236.
    for (int y = h - 1; y >= 0; --y)
        for (int x = w - 1; x >= 0; --x) {
            float& v = at(x, y);
            if (x + 1 < w) v = std::min(v, at(x + 1, y) + SIDE);
            if (y + 1 < h) v = std::min(v, at(x, y + 1) + SIDE);
            if (x + 1 < w && y + 1 < h) v = std::min(v, at(x + 1, y + 1) + CORNER);
            if (x > 0 && y + 1 < h) v = std::min(v, at(x - 1, y + 1) + CORNER);
        }
    return dist;
}

// Channels stay within 20 to 230, and as 211 is prime the first 211 labels get different colours;
// label 0 gets 73, 117, 171.
Rgb MarkColour(std::size_t i) {
    const int n = static_cast<int>(i) + 1;
    return {20 + (n * 53) % 211, 20 + (n * 97) % 211, 20 + (n * 151) % 211};
}

bool ShowsNear(const SpriteImage& frame, int x, int y, Rgb colour, Rgb behind) {
    const float dr = static_cast<float>(colour.r - behind.r), dg = static_cast<float>(colour.g - behind.g),
                db = static_cast<float>(colour.b - behind.b);
    const float length2 = dr * dr + dg * dg + db * db;
    for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx) {
            const int px = x + dx, py = y + dy;
            if (px < 0 || py < 0 || px >= frame.width || py >= frame.height) continue;
            const Rgb c = Pixel(frame, px, py);
            if (Difference(c, colour) <= MARK_NEAR) return true;
            // Only when colour and behind are equal; there is no direction to project on, and the
            // division below would be by zero.
            if (length2 < 1.0f) continue;
            // On the way from what is behind to the colour, and at least half of the way.
            const float vr = static_cast<float>(c.r - behind.r), vg = static_cast<float>(c.g - behind.g),
                        vb = static_cast<float>(c.b - behind.b);
            // With black behind and a colour of 200, 0, 0, a pixel of 120, 0, 0 gives 0.6 and
            // passes; 80, 0, 0 gives 0.4 and fails.
            const float along = (vr * dr + vg * dg + vb * db) / length2;
            // What is left is the distance off the straight blend, allowed up to 18, so an
            // unrelated colour does not pass.
            const float er = vr - along * dr, eg = vg - along * dg, eb = vb - along * db;
            if (along >= 0.5f && er * er + eg * eg + eb * eb <= static_cast<float>(4 * MARK_NEAR * MARK_NEAR))
                return true;
        }
    return false;
}

float ContrastRatio(Color a, Color b) {
    const float la = Luminance(a), lb = Luminance(b);
    return (std::max(la, lb) + 0.05f) / (std::min(la, lb) + 0.05f);
}

}  // namespace oink
