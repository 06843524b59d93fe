// Screen point of the element's centre, through the main camera, to world.
#include "platform/ui/UiWorldAnchor.h"

#include <cstdint>

#include "platform/core/World.h"
#include "platform/math/FloatBits.h"
#include "platform/render/Camera.h"
#include "platform/render/RenderBackend.h"
#include "platform/ui/RectTransform.h"

namespace oink {

bool UiWorldAnchor::FollowInputs::operator==(const FollowInputs& o) const {
    // Bit for bit: -0 and NaN are changes too. Word by word into one difference.
    const std::uint32_t diff =
        BitDifference(width, o.width) | BitDifference(height, o.height) | BitDifference(center[0], o.center[0]) |
        BitDifference(center[1], o.center[1]) | BitDifference(eye[0], o.eye[0]) | BitDifference(eye[1], o.eye[1]) |
        BitDifference(cameraSize, o.cameraSize) | BitDifference(placed[0], o.placed[0]) |
        BitDifference(placed[1], o.placed[1]) | BitDifference(placed[2], o.placed[2]);
    return diff == 0 && camera == o.camera;
}

void UiWorldAnchor::Keep() {
    keptFrame = GetTime().FrameCount();
    kept = true;
    WakeUpdates();
}

void UiWorldAnchor::Update() {
    // Asked for in this frame or the last: a reader later in the pass asks after this call.
    if (!kept || GetTime().FrameCount() > keptFrame + 1) {
        RestUpdates();
        return;
    }
    Follow();
}

void UiWorldAnchor::Follow() {
    World& gameWorld = GetWorld();
    const RectTransform* rect = elementFound.Get(element, gameWorld.HierarchyVersion());
    const Camera* camera = Camera::Main(gameWorld);
    if (rect == nullptr || camera == nullptr) return;
    const RenderBackend& screen = gameWorld.GetRender();
    const int w = screen.ScreenWidth();
    const int h = screen.ScreenHeight();
    const Vec2 center = path.ScreenRect(*rect, w, h).Center();
    const Vec2 eye = camera->GetTransform().Position().XY();
    Transform& marker = GetTransform();
    // Under a parent the marker's local position also depends on where the parent is.
    const bool alone = marker.Parent() == nullptr;
    const Vec3 at = marker.LocalPosition();
    FollowInputs now{camera, w, h, {center.x, center.y}, {eye.x, eye.y}, camera->orthographicSize, {at.x, at.y, at.z}};
    if (alone && followKnown && now == followed) return;
    const Vec2 world = camera->ScreenToWorld(center, w, h);
    marker.SetPosition({world.x, world.y, 0.0f});
    const Vec3 placed = marker.LocalPosition();
    now.placed[0] = placed.x;
    now.placed[1] = placed.y;
    now.placed[2] = placed.z;
    followed = now;
    followKnown = true;
}

}  // namespace oink
