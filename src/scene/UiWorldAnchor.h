// Keeps a world-space marker on a UI element: things that fly to the coin counter aim at it.
#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace oink {

class RectTransform;

class UiWorldAnchor : public Component {
public:
    /// The element whose centre the marker follows.
    Ref<RectTransform> element;

    /// Moves the marker now (also done every frame).
    void Follow();

protected:
    void Start() override { Follow(); }
    void Update() override { Follow(); }
};

}  // namespace oink
