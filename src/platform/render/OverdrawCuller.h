// Cuts a frame's drawing down to what can show, before a software or fill-bound renderer pays for
// every pixel: triangles wholly hidden behind an opaque picture drawn later are left out; a batch
// of upright pictures gets a clip rectangle around the part that can show (inside the texture's
// covered part, on the area, not under an opaque picture spanning it); batches whose texture and
// tint are fully opaque are marked to be drawn without blending. Vertices are never moved, so
// the texture maps to the same pixels: what reaches the screen is the same frame.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "platform/math/Rect.h"
#include "platform/render/DrawList.h"

namespace oink {

/// What the display knows of a batch's texture.
struct BatchLook {
    /// Every texel fully covered (always true of an untextured batch).
    bool opaque = false;
    /// The texture coordinates holding every texel with any cover; the whole texture by default.
    Rect content{0.0f, 0.0f, 1.0f, 1.0f};
};

class OverdrawCuller {
public:
    /// Opaque rectangles remembered while walking back to front; the largest are kept.
    static constexpr std::size_t MAX_OCCLUDERS = 8;

    /// What is known of the texture of batch i of the list. Asked only for batches that may show,
    /// once each, front to back: a display can leave the pictures of the rest unmade.
    using LookOf = std::function<BatchLook(std::size_t batch)>;

    /// Fills the output from list, drawn on a width x height area. The list must outlive the use
    /// of the output, whose vertices are its own.
    void Run(const DrawList& list, const LookOf& lookOf, int width, int height);

    [[nodiscard]] const std::vector<DrawVertex>& Vertices() const { return list->Vertices(); }
    [[nodiscard]] const std::vector<int>& Indices() const { return indices; }
    /// Batches that still draw something, in order.
    [[nodiscard]] const std::vector<DrawBatch>& Batches() const { return batches; }
    /// For each output batch: the batch of the list it came from.
    [[nodiscard]] const std::vector<int>& Sources() const { return sources; }
    /// For each output batch: opaque texture, opaque tint, alpha blend; it can be drawn as a copy.
    [[nodiscard]] const std::vector<std::uint8_t>& Opaque() const { return opaque; }
    /// For each output batch: the whole pixels it may paint (the area when nothing is saved).
    [[nodiscard]] const std::vector<Rect>& Clips() const { return clips; }
    /// An opaque picture covers the whole area: nothing needs clearing under it.
    [[nodiscard]] bool CoversScreen() const { return coversScreen; }

private:
    struct Box {
        float x0, y0, x1, y1;
        [[nodiscard]] float Area() const { return (x1 - x0) * (y1 - y0); }
    };
    /// The part of the quad of batch whose four vertices start at v that can show; false when
    /// none can. upright: drawn as a rectangle, so shown holds the part, in whole pixels.
    bool Quad(int v, const LookOf& lookOf, std::size_t batch, Box& shown, bool& upright);
    const BatchLook& Look(const LookOf& lookOf, std::size_t batch);
    [[nodiscard]] bool Hidden(const Box& box) const;
    /// Some of the box lies on the area and is not hidden.
    [[nodiscard]] bool Shows(const Box& box) const;
    void AddOccluder(Box box);

    const DrawList* list = nullptr;
    std::vector<int> indices;
    std::vector<DrawBatch> batches;
    std::vector<int> sources;
    std::vector<std::uint8_t> opaque;
    std::vector<Rect> clips;
    std::vector<std::uint8_t> keep;  // per triangle of the list
    std::vector<Box> batchShown;     // per batch of the list: the union of its quads' parts
    std::vector<std::uint8_t> batchClippable;
    std::vector<BatchLook> looks;       // per batch of the list, once asked
    std::vector<std::uint8_t> looked;
    std::vector<Box> occluders;
    float width = 0.0f;
    float height = 0.0f;
    bool coversScreen = false;
};

}  // namespace oink
