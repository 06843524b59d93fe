// Binding: the component a property drives is chosen once, by what the target has, in the
// order the clip's header promises (a CanvasGroup before a Graphic for opacity).
#include "platform/animation/ClipBinding.h"

#include <cstring>
#include <string_view>

#include "platform/animation/AnimationClip.h"
#include "platform/core/Object.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"

namespace oink {

namespace {

// Walks down one name per step: "Panel/Shine" looks up "Panel" under root, then "Shine" under
// that. An empty path returns root itself, and the first name not found ends the walk with
// nullptr.
Object* FindPath(Object& root, std::string_view path) {
    Object* at = &root;
    while (at != nullptr && !path.empty()) {
        const std::size_t slash = path.find('/');
        // Without a slash, find returns npos and substr takes all that is left, so the last name
        // needs no special case.
        const std::string_view name = path.substr(0, slash);
        Transform* child = at->GetTransform().Find(name);
        at = child != nullptr ? &child->GetObject() : nullptr;
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    }
    return at;
}

// Bit for bit, so that one sample serves both curves whatever their keys hold (steps, NaN).
static_assert(sizeof(Keyframe) == 4 * sizeof(float), "keys compared as plain bytes");

// The emptiness test keeps memcmp away from the data pointer of an empty vector, which may be
// null. Two curves without keys count as the same.
bool SameKeys(const AnimationCurve& a, const AnimationCurve& b) {
    const std::vector<Keyframe>& x = a.Keys();
    const std::vector<Keyframe>& y = b.Keys();
    return x.size() == y.size() && (x.empty() || std::memcmp(x.data(), y.data(), x.size() * sizeof(Keyframe)) == 0);
}

// Returns a reference so that the caller changes one channel and leaves the other three alone.
float& Channel(Color& c, std::uint8_t channel) {
    switch (channel) {
        case 0: return c.r;
        case 1: return c.g;
        case 2: return c.b;
        default: return c.a;
    }
}

}  // namespace

// Starts from empty lists, so it can be called again for another clip or root. A curve that finds
// nothing to drive adds a line to missing and gets no slot, so slot indices need not match curve
// indices. Each slot keeps a pointer to its curve inside the clip, not a copy.
void ClipBinding::Bind(const AnimationClip& clip, Object& root) {
    slots.clear();
    missing.clear();
    for (const ClipCurve& c : clip.Curves()) {
        const std::string label = c.target.empty() ? std::string("(the animated object)") : c.target;
        Object* target = FindPath(root, c.target);
        if (target == nullptr) {
            missing.push_back(label + ": no such object");
            continue;
        }
        Slot slot;
        slot.object = Ref<Object>(target);
        slot.curve = &c.curve;
        RectTransform* rect = target->GetComponent<RectTransform>();
        switch (c.property) {
            case ClipProperty::PositionX:
            case ClipProperty::PositionY: {
                const bool x = c.property == ClipProperty::PositionX;
                // An object with a RectTransform is moved by its anchored position, any other by
                // its local position. In the second case component stays null, and Apply goes
                // through the object's transform instead.
                slot.write = rect != nullptr ? (x ? Write::AnchoredX : Write::AnchoredY) : (x ? Write::LocalX : Write::LocalY);
                slot.component = Ref<Component>(rect);
                break;
            }
            case ClipProperty::ScaleX: slot.write = Write::ScaleX; break;
            case ClipProperty::ScaleY: slot.write = Write::ScaleY; break;
            case ClipProperty::Rotation: slot.write = Write::Rotation; break;
            default: {
                const bool opacity = c.property == ClipProperty::Opacity;
                // The channel is the property's distance from ColorR, so the colour properties
                // must stay consecutive in r, g, b order: the one two places after ColorR gives 2,
                // blue. Opacity is set to 3, alpha, directly.
                slot.channel = opacity ? 3 : static_cast<std::uint8_t>(static_cast<int>(c.property) - static_cast<int>(ClipProperty::ColorR));
                // The group is looked up for colour properties too but taken for opacity alone; a
                // colour curve on an object with a CanvasGroup goes on to the Graphic or the
                // SpriteRenderer.
                if (CanvasGroup* group = target->GetComponent<CanvasGroup>(); opacity && group != nullptr) {
                    slot.write = Write::GroupAlpha;
                    slot.component = Ref<Component>(group);
                } else if (Graphic* graphic = target->GetComponent<Graphic>()) {
                    slot.write = Write::GraphicChannel;
                    slot.component = Ref<Component>(graphic);
                } else if (SpriteRenderer* sprite = target->GetComponent<SpriteRenderer>()) {
                    slot.write = Write::SpriteChannel;
                    slot.component = Ref<Component>(sprite);
                } else {
                    missing.push_back(label + ": " + std::string(ClipPropertyName(c.property)) + " needs " +
                                      (opacity ? "a CanvasGroup, " : "") + "a Graphic or a SpriteRenderer");
                    // Moves on to the next curve, skipping the push below, so no slot without a
                    // component to write reaches Apply.
                    continue;
                }
                break;
            }
        }
        // Stops at the first match, so twins never chain: if slots 0, 1 and 2 have equal keys,
        // both 1 and 2 point to 0. An index is kept, not a pointer, because slots may reallocate
        // as it grows.
        for (std::size_t i = 0; i < slots.size() && slot.twin < 0; ++i)
            if (SameKeys(*slots[i].curve, c.curve)) slot.twin = static_cast<int>(i);
        slots.push_back(std::move(slot));
    }
}

// Slots are written in curve order, so if two curves drive the same value the later one wins. The
// method is const, yet it updates the mutable sample cache in each slot.
void ClipBinding::Apply(float time) const {
    for (const Slot& s : slots) {
        Object* o = s.object.Get();
        if (o == nullptr) continue;
        // The times are compared exactly, which is enough for a held pose that passes the same
        // value again. hasSample is needed because the initial sampledAt of -1 could equal a
        // requested time.
        if (!s.hasSample || s.sampledAt != time) {
            const Slot* twin = s.twin >= 0 ? &slots[static_cast<std::size_t>(s.twin)] : nullptr;
            // The twin comes earlier in the list, so it has normally been sampled for this time
            // already. If its object is gone it was skipped above and its sample may be old; the
            // time check then makes this slot evaluate its own curve.
            s.sampled = twin != nullptr && twin->hasSample && twin->sampledAt == time ? twin->sampled
                                                                                    : s.curve->Evaluate(time);
            s.sampledAt = time;
            s.hasSample = true;
        }
        const float v = s.sampled;
        Transform& t = o->GetTransform();
        switch (s.write) {
            case Write::AnchoredX:
            case Write::AnchoredY:
                // The component is checked apart from the object, since it can be gone while the
                // object is still there. The static_cast relies on Bind having stored the type
                // that goes with this write kind.
                if (auto* rect = static_cast<RectTransform*>(s.component.Get()))
                    (s.write == Write::AnchoredX ? rect->anchoredPosition.x : rect->anchoredPosition.y) = v;
                break;
            case Write::LocalX:
            case Write::LocalY: {
                // Reads the whole vector back and replaces one axis, so an X curve and a Y curve
                // on the same object add up and z keeps its value.
                Vec3 p = t.LocalPosition();
                (s.write == Write::LocalX ? p.x : p.y) = v;
                t.SetLocalPosition(p);
                break;
            }
            case Write::ScaleX:
            case Write::ScaleY: {
                Vec3 scale = t.LocalScale();
                (s.write == Write::ScaleX ? scale.x : scale.y) = v;
                t.SetLocalScale(scale);
                break;
            }
            case Write::Rotation: t.SetLocalRotation(v); break;
            case Write::GroupAlpha:
                if (auto* group = static_cast<CanvasGroup*>(s.component.Get())) group->alpha = v;
                break;
            case Write::GraphicChannel:
                if (auto* graphic = static_cast<Graphic*>(s.component.Get())) Channel(graphic->color, s.channel) = v;
                break;
            case Write::SpriteChannel:
                if (auto* sprite = static_cast<SpriteRenderer*>(s.component.Get())) Channel(sprite->color, s.channel) = v;
                break;
        }
    }
}

}  // namespace oink
