// Screen point of the element's centre, through the main camera, to world.
#include "scene/UiWorldAnchor.h"

#include "platform/core/World.h"
#include "platform/render/Camera.h"
#include "platform/render/RenderBackend.h"
#include "platform/ui/RectTransform.h"

namespace oink {

void UiWorldAnchor::Follow() {
    const RectTransform* rect = element.Get();
    const Camera* camera = Camera::Main();
    if (rect == nullptr || camera == nullptr) return;
    const RenderBackend& screen = GetWorld().GetRender();
    const Rect r = path.ScreenRect(*rect, screen.ScreenWidth(), screen.ScreenHeight());
    const Vec2 world = camera->ScreenToWorld(r.Center(), screen.ScreenWidth(), screen.ScreenHeight());
    GetTransform().SetPosition({world.x, world.y, 0.0f});
}

}  // namespace oink
