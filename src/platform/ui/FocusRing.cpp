// The focus frame: the focused control's screen rectangle, taken into this canvas's units.
#include "platform/ui/FocusRing.h"

#include "platform/core/World.h"
#include "platform/input/Input.h"
#include "platform/render/RenderBackend.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/KeyboardNavigation.h"
#include "platform/ui/RectTransform.h"

namespace oink {

void FocusRing::Update() {
    RectTransform* own = GetObject().GetComponent<RectTransform>();
    const Canvas* canvas = own != nullptr ? own->GetCanvas() : nullptr;
    if (canvas == nullptr) return;
    World& world = GetWorld();
    const Component* control = KeyboardNavigation::FocusShown(world) ? KeyboardNavigation::Focused(world) : nullptr;
    const RectTransform* target = control != nullptr ? control->GetObject().GetComponent<RectTransform>() : nullptr;
    const bool show = target != nullptr;
    if (Graphic* look = GetObject().GetComponent<Graphic>(); look != nullptr && look->Enabled() != show) look->SetEnabled(show);
    for (Transform* child : GetTransform().Children())
        if (child->GetObject().ActiveSelf() != show) child->GetObject().SetActive(show);
    if (!show) {
        // Only a key brings the keyboard back into use, and KeyboardNavigation wakes us then.
        if (!world.GetInput().Focus().keyboardInUse) RestUpdates();
        return;
    }
    const int w = world.GetRender().ScreenWidth();
    const int h = world.GetRender().ScreenHeight();
    const float scale = canvas->ScaleFactor(w, h);
    if (scale <= 0.0f) return;
    const Rect r = target->ScreenRect(w, h);
    // Screen pixels (y down) to this canvas's units (y up, origin bottom-left).
    own->Set({0.0f, 0.0f}, {0.0f, 0.0f}, {0.0f, 0.0f},
             {r.x / scale - padding, (static_cast<float>(h) - r.y - r.height) / scale - padding},
             {r.width / scale + 2.0f * padding, r.height / scale + 2.0f * padding});
}

}  // namespace oink
