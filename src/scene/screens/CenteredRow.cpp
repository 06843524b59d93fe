// Centred row layout of the active children.
#include "scene/screens/CenteredRow.h"

#include "platform/core/Object.h"
#include "platform/core/World.h"
#include "platform/math/FloatBits.h"
#include "platform/ui/RectTransform.h"

namespace oink {

void CenteredRow::Arrange() {
    // Only showing, hiding, adding or moving a child changes the row (or a new spacing); nothing
    // else places these children.
    const std::uint64_t version = GetWorld().HierarchyVersion();
    if (arranged && version == arrangedAt && FloatBits(spacing) == arrangedSpacing) return;
    const auto& children = GetTransform().Children();
    int shown = 0;
    for (const Transform* c : children) shown += c->GetObject().ActiveSelf() ? 1 : 0;
    float x = -0.5f * spacing * static_cast<float>(shown - 1);
    for (Transform* c : children) {
        if (!c->GetObject().ActiveSelf()) continue;
        if (RectTransform* rect = c->GetObject().GetComponent<RectTransform>()) {
            rect->anchorMin = rect->anchorMax = {0.5f, 0.5f};
            rect->anchoredPosition = {x, rect->anchoredPosition.y};
        }
        x += spacing;
    }
    arrangedAt = version;
    arrangedSpacing = FloatBits(spacing);
    arranged = true;
}

}  // namespace oink
