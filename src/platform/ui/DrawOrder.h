// The order UI elements are drawn in, which is also the order in which they are in front of each
// other for pointers and keys: canvases by sorting layer, then sorting order, then creation;
// within a canvas, elements in the order of a depth-first walk (later ones in front).
#pragma once

namespace oink {

struct DrawKey {
    int layer = 0;
    int order = 0;
    long canvas = 0;
    long element = 0;
    /// Whether this key is drawn before (behind) the other; equal keys never happen.
    [[nodiscard]] bool Before(const DrawKey& o) const {
        if (layer != o.layer) return layer < o.layer;
        if (order != o.order) return order < o.order;
        if (canvas != o.canvas) return canvas < o.canvas;
        return element < o.element;
    }
};

}  // namespace oink
