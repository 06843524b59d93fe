// UI elements that draw: images (a sprite or a raw texture rectangle) and text labels.
#pragma once

#include <string>

#include "platform/core/Component.h"
#include "platform/math/Color.h"
#include "platform/math/Rect.h"
#include "platform/render/Sprite.h"

namespace oink {

class Graphic : public Component {
public:
    Color color = Color::White();
    /// Whether pointer events can land on this element.
    bool raycastTarget = true;
    /// The product of the CanvasGroup opacities above this element.
    [[nodiscard]] float InheritedAlpha() const;
};

/// Draws its sprite stretched over its rectangle, or a plain rectangle of its colour without one.
class Image : public Graphic {
public:
    /// Horizontal fills from the left, Vertical from the bottom, Radial clockwise from twelve o'clock.
    enum class FillMethod { None, Horizontal, Vertical, Radial };
    SpriteRef sprite;
    Material material = Material::Normal;
    /// Part of the sprite shown, 0..1 (a raw image's texture rectangle).
    Rect uvRect{0.0f, 0.0f, 1.0f, 1.0f};
    /// A texture rectangle reaching past 0..1 repeats the sprite (a tiled, panning raw image)
    /// instead of stretching its edge. Only without a fill.
    bool wrapTexture = false;
    FillMethod fillMethod = FillMethod::None;
    float fillAmount = 1.0f;
    bool preserveAspect = false;
};

enum class TextAlign { TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight };

/// A text label. With richText on, <size=N%> / <size=N> and <voffset=N> tags shape runs of it
/// (N in canvas units, or N% of fontSize); lines wrap at spaces to the rectangle's width.
class Text : public Graphic {
public:
    std::string text;
    float fontSize = 64.0f;  // canvas units
    TextAlign alignment = TextAlign::Center;
    bool richText = true;
    bool bold = true;  // the game has one font, a bold one: false draws it the same
    /// Off: lines break only at line breaks and run on past the right edge (a RectMask cuts them).
    bool wrap = true;
    /// Colour of an outline drawn around the glyphs; clear for none.
    Color outline = Color::Clear();
};

}  // namespace oink
