// Opacity inherited through CanvasGroups.
#include "platform/ui/Graphic.h"

#include "platform/core/Object.h"
#include "platform/ui/Canvas.h"

namespace oink {

float Graphic::InheritedAlpha() const {
    float alpha = 1.0f;
    // The walk starts at this element, so its own group counts too; enabled groups of 0.5 and 0.5
    // on the way up give 0.25.
    for (const Transform* t = &GetTransform(); t != nullptr; t = t->Parent())
        if (const CanvasGroup* group = t->GetObject().GetComponent<CanvasGroup>(); group != nullptr && group->Enabled())
            alpha *= group->alpha;
    return alpha;
}

}  // namespace oink
