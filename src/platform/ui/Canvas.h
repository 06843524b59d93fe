// A screen-space canvas: the root of a UI tree, drawn on a named sorting layer with an order.
// It scales so that its reference resolution fits the screen ("expand"): the canvas is at least
// the reference size in both dimensions and longer in the screen's longer one. A canvas below
// another canvas is drawn and hit-tested as a canvas of its own.
#pragma once

#include <string>

#include "platform/core/Component.h"
#include "platform/math/Rect.h"
#include "platform/math/Vector.h"

namespace oink {

class Canvas : public Component {
public:
    std::string sortingLayer = "UI";
    int sortingOrder = 0;
    Vec2 referenceResolution{1080.0f, 2340.0f};

    /// Screen pixels per canvas unit: min(screenWidth / refWidth, screenHeight / refHeight).
    [[nodiscard]] float ScaleFactor(int screenWidth, int screenHeight) const;
    /// The canvas's own rectangle in canvas units (the screen's size divided by the scale).
    [[nodiscard]] Rect CanvasRect(int screenWidth, int screenHeight) const;

private:
    // Works both out again if the screen or the reference size changed since the last time:
    // they are asked for many times a frame, for one screen.
    void Refit(int screenWidth, int screenHeight) const;

    mutable int fitWidth = 0;
    mutable int fitHeight = 0;
    mutable Vec2 fitReference{};
    mutable float scale = 1.0f;
    mutable Rect rect;
    mutable bool fitKnown = false;
};

/// Fades a UI subtree: its opacity multiplies every graphic below; interactable gates buttons;
/// with blocksRaycasts off the pointer passes through the subtree. A disabled group does nothing.
class CanvasGroup : public Component {
public:
    float alpha = 1.0f;
    bool interactable = true;
    bool blocksRaycasts = true;
};

}  // namespace oink
