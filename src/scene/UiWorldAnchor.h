// Keeps a world-space marker on a UI element: things that fly to the coin counter aim at it.
#pragma once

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

    /// Moves the marker now (also done every frame).
    void Follow();

protected:
    void Start() override { Follow(); }
    void Update() override { Follow(); }

private:
    RectChain path;  // read every frame
};

}  // namespace oink
