// Clip contents. The length is worked out on demand: clips are built once and read often, but
// a handful of curves is cheap to scan.
#include "platform/animation/AnimationClip.h"

#include <algorithm>

namespace oink {

// Builds up a clip's curves and events and reports its length. Adding an event keeps the list
// sorted by time, while curves stay in the order they were added, and Length() reads both lists
// when no length was set.
std::string_view ClipPropertyName(ClipProperty property) {
    switch (property) {
        case ClipProperty::PositionX: return "position.x";
        case ClipProperty::PositionY: return "position.y";
        case ClipProperty::ScaleX: return "scale.x";
        case ClipProperty::ScaleY: return "scale.y";
        case ClipProperty::Rotation: return "rotation";
        case ClipProperty::Opacity: return "opacity";
        case ClipProperty::ColorR: return "color.r";
        case ClipProperty::ColorG: return "color.g";
        case ClipProperty::ColorB: return "color.b";
        case ClipProperty::ColorA: return "color.a";
    }
    return "?";
}

void AnimationClip::AddCurve(std::string target, ClipProperty property, AnimationCurve curve) {
    curves.push_back({std::move(target), property, std::move(curve)});
}

void AnimationClip::AddEvent(float time, std::string name) {
    // upper_bound finds the first event later than the new one, so with events at 0.2 and 0.5 a
    // second one at 0.5 goes in last, behind its equal.
    const auto at = std::upper_bound(events.begin(), events.end(), time,
                                     [](float t, const ClipEvent& e) { return t < e.time; });
    events.insert(at, {time, std::move(name)});
}

void AnimationClip::SetLength(float seconds) { length = std::max(0.0f, seconds); }

float AnimationClip::Length() const {
    // SetLength clamps to 0, so a negative value can only mean that no length was set.
    if (length >= 0.0f) return length;
    float end = 0.0f;
    for (const ClipCurve& c : curves) end = std::max(end, c.curve.LastKeyTime());
    for (const ClipEvent& e : events) end = std::max(end, e.time);
    return end;
}

}  // namespace oink
