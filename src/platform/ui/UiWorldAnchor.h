// Keeps a world-space marker on a UI element: things that fly to the coin counter aim at it.
// The marker is only worth keeping while something may read it, so it follows the element only
// in frames a reader asked for (Keep); otherwise it rests where it was last put.
#pragma once

#include <cstdint>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/ui/RectTransform.h"
#include "platform/wiring/ReferenceCheck.h"

namespace oink {

class UiWorldAnchor : public Component, public WiredComponent {
public:
    /// The element whose centre the marker follows.
    Ref<RectTransform> element;

    void ListEmptyReferences(ReferenceList& out) const override { out.Need(element, "element"); }

    /// Moves the marker now. It is left where it is while the element's screen rectangle, the
    /// camera and the screen are as they were when it was last put there.
    void Follow();
    /// Asks for the marker to follow the element every frame from now to the next one. A reader
    /// calls it each frame, at least a frame before it reads the marker: the marker is then where
    /// it would be had it followed all along, since where it goes depends only on what it reads.
    void Keep();

protected:
    void Start() override { Follow(); }
    void Update() override;

private:
    // What the marker's last position was worked out from.
    struct FollowInputs {
        const void* camera = nullptr;
        int width = 0, height = 0;
        float center[2] = {0.0f, 0.0f};
        float eye[2] = {0.0f, 0.0f};
        float cameraSize = 0.0f;
        float placed[3] = {0.0f, 0.0f, 0.0f};  // the marker's local position as set
        bool operator==(const FollowInputs& other) const;
    };

    KeptRef<RectTransform> elementFound;

    RectChain path;  // read every frame
    FollowInputs followed;
    bool followKnown = false;
    std::uint64_t keptFrame = 0;  // the last frame a reader asked for the marker
    bool kept = false;
};

}  // namespace oink
