// How much a frame's triangles paint: their area clipped to the screen, in screens. A figure for
// benchmarks and tests of overdraw; nothing in a frame depends on it.
#pragma once

#include <vector>

#include "platform/math/Rect.h"
#include "platform/render/DrawList.h"

namespace oink {

struct DrawStats {
    int batches = 0;
    int triangles = 0;
    /// Pixels painted over the play area's pixels: 1 is every pixel once.
    double screens = 0.0;
    /// The same before clipping to the play area: what a renderer that does not clip would fill.
    double unclippedScreens = 0.0;
};

/// The triangles as they would be drawn on a width x height area (batches without a texture or
/// with one count alike), each batch within its clip rectangle if clips are given.
[[nodiscard]] DrawStats MeasureDrawing(const std::vector<DrawVertex>& vertices, const std::vector<int>& indices,
                                       const std::vector<DrawBatch>& batches, int width, int height,
                                       const std::vector<Rect>* clips = nullptr);
[[nodiscard]] inline DrawStats MeasureDrawing(const DrawList& list, int width, int height) {
    return MeasureDrawing(list.Vertices(), list.Indices(), list.Batches(), width, height);
}

}  // namespace oink
