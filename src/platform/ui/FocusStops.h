// Where keyboard focus may stand, and in which order it walks (KeyboardNavigation moves it).
//
// A stop is a Button or Toggle a pointer could reach and see right now: interactable, its centre
// on the screen, not faded out (an opacity group above it or all of its own look at 0), and the
// control a pointer at its centre would land on, so one behind a window, under a dimmed overlay
// or cut off by a mask is no stop, as a tap would miss it. The one exception is a list: the
// entries of a scroll view whose window a pointer reaches are stops even where the list cuts them
// off, so that focus can scroll them into view.
//
// Reading order: rows top to bottom, each left to right; a list counts as one block at its
// window's place, its entries following each other in the list's own order.
#pragma once

#include <vector>

#include "platform/math/Rect.h"

namespace oink {

class World;
class Component;
class ScrollView;

struct FocusStop {
    Component* control;
    Rect screen;       // pixels, top-left origin
    ScrollView* list;  // the list it is an entry of, or nullptr
    int row;           // rows count from 0 at the top; a list's rows are rows of their own
};

class FocusStops {
public:
    [[nodiscard]] static bool IsStop(World& world, const Component& control);
    /// Whether a pointer at the control's centre would reach it (the centre on the screen).
    [[nodiscard]] static bool Reachable(World& world, const Component& control);
    /// A Button or Toggle that takes pointer events now.
    [[nodiscard]] static bool Interactable(const Component& control);
    /// The scroll view whose content holds the control, if it can scroll now.
    [[nodiscard]] static ScrollView* ListOf(const Component& control);
    /// Every stop, in reading order.
    [[nodiscard]] static std::vector<FocusStop> InReadingOrder(World& world);
};

}  // namespace oink
