// Keeps a corner element of a screen-wide canvas (the coin counter, the pause button) inside the
// side posts: on a screen wider than the play area the posts stand in the canvas's margins, and
// the element moves in by as much as they cover of its side.
#pragma once

#include <cstdint>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace oink {

class Canvas;
class RectTransform;

class ClearOfSidePosts : public Component {
public:
    /// The element, placed from its canvas's left (side -1) or right (side 1) edge.
    Ref<RectTransform> element;
    int side = 1;
    /// Where the posts' inner faces stand, world units either side of the middle.
    float postInnerX = 0.0f;

    /// The element's x as built, before any move inwards.
    void Remember();
    /// Moves it for the screen as it is now (also done every frame). Nothing is worked out again
    /// while the screen, the canvas's scale, the camera's scale and the element's own x (as built
    /// and as last placed) are all as they were at the last fit.
    void Fit();

protected:
    // Shown again (the pause button comes with each run): in place before its first frame is drawn.
    void OnEnable() override { Fit(); }
    void Update() override { Fit(); }

private:
    // What the last fit was worked out from, and the x it gave.
    struct FitInputs {
        const RectTransform* rect = nullptr;
        const void* canvas = nullptr;
        const void* camera = nullptr;
        int width = 0, height = 0;
        float reference[2] = {0.0f, 0.0f};
        float cameraSize = 0.0f;
        float builtX = 0.0f, postInnerX = 0.0f;
        int side = 0;
        float placedX = 0.0f;
        bool operator==(const FitInputs& other) const;
    };

    // The element and its canvas as last looked up, for the hierarchy version they were looked up
    // at and the target the Ref named: a Ref goes empty, and an element changes canvas, only with
    // a change to the hierarchy.
    void FindElement(std::uint64_t version);

    float builtX = 0.0f;
    KeptRef<RectTransform> rectFound;
    const Canvas* canvasFound = nullptr;  // the element's, found with it
    FitInputs fitted;
    bool fitKnown = false;
};

}  // namespace oink
