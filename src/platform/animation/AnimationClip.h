// A keyframed animation of one object and its named descendants: curves of position, scale,
// rotation, opacity and colour over time, and named events at times. Clips are content (see
// AnimationJson.h for the file format); an AnimatorStateMachine plays them on an Animator.
//
//   auto clip = std::make_shared<AnimationClip>();
//   clip->AddCurve("Shine", ClipProperty::PositionX, AnimationCurve::EaseInOut(0, -190, 1, 190));
//   clip->AddCurve("", ClipProperty::ScaleY, AnimationCurve::Linear(0, 1, 0.2f, 1.2f));
//   clip->AddEvent(0.5f, "Splash");
//
// Targets are paths of object names below the animator's object ("" is the object itself,
// "Panel/Shine" a grandchild). What each property drives on the target:
//   PositionX/Y  the RectTransform's anchoredPosition (canvas units) on a UI element, else the
//                Transform's local position (world units)
//   ScaleX/Y     the Transform's local scale
//   Rotation     the Transform's local rotation, degrees counter-clockwise
//   Opacity      the CanvasGroup's alpha if the target has one, else the alpha of its Graphic
//                (Image, Text) or SpriteRenderer
//   ColorR/G/B/A the colour of its Graphic or SpriteRenderer, channels 0..1
// A property the clip has no curve for is left as it is. Times are seconds.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/math/AnimationCurve.h"

namespace oink {

enum class ClipProperty : std::uint8_t { PositionX, PositionY, ScaleX, ScaleY, Rotation, Opacity, ColorR, ColorG, ColorB, ColorA };

/// The property's name in clip files and messages ("position.x", "opacity", "color.r").
[[nodiscard]] std::string_view ClipPropertyName(ClipProperty property);

struct ClipCurve {
    std::string target;  // path below the animated object; "" for the object itself
    ClipProperty property = ClipProperty::PositionX;
    AnimationCurve curve;
};

struct ClipEvent {
    float time = 0.0f;
    std::string name;
};

class AnimationClip {
public:
    void AddCurve(std::string target, ClipProperty property, AnimationCurve curve);
    /// Events are kept in time order; two at one time keep the order they were added in.
    void AddEvent(float time, std::string name);
    /// Sets the length (seconds, 0 or more); without it the clip lasts to its last key or event.
    void SetLength(float seconds);

    /// Seconds from start to end: a looping state wraps here, a one-shot holds its last pose.
    [[nodiscard]] float Length() const;
    [[nodiscard]] const std::vector<ClipCurve>& Curves() const { return curves; }
    [[nodiscard]] const std::vector<ClipEvent>& Events() const { return events; }

private:
    std::vector<ClipCurve> curves;
    std::vector<ClipEvent> events;
    float length = -1.0f;  // negative: from the keys and events
};

}  // namespace oink
