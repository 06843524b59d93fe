// The scene's wiring check. A component that takes references from a scene builder lists the
// ones left empty; one walk over a world gathers them, with the clip targets animators cannot
// find and the scroll views that cannot scroll, so a forgotten reference fails a test instead of
// making a feature silently do nothing.
//
//   class Showcase : public Component, public WiredComponent {
//       void ListEmptyReferences(ReferenceList& out) const override {
//           out.Need(pigName, "pigName");
//           out.Need(trailAnimation.Length() > 0.0f, "trailAnimation");
//       }
//   };
//   for (const std::string& line : FindEmptyReferences(world)) ADD_FAILURE() << line;
//
// Only references the component cannot do without belong in the list (a Required<T> is one);
// optional ones (a button's shine stripe, an Optional<T>) are left out. Listing allocates: it is
// for tests and tools, not for the frame.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Prefab.h"
#include "platform/core/Ref.h"
#include "platform/core/Required.h"

namespace oink {

class Object;
class World;

class ReferenceList {
public:
    template <class T>
    void Need(const Ref<T>& ref, std::string_view field) {
        if (!ref) Missing(field);
    }
    template <class T>
    void Need(const Required<T>& ref, std::string_view field) {
        if (!ref.IsSet()) Missing(field);
    }
    /// Shared assets: sounds, lists, state machines.
    template <class T>
    void Need(const std::shared_ptr<T>& asset, std::string_view field) {
        if (!asset) Missing(field);
    }
    void Need(const Prefab& prefab, std::string_view field) {
        if (!prefab) Missing(field);
    }
    /// Anything else that is set or not (a curve with keys, a list long enough): true when it is.
    void Need(bool present, std::string_view field) {
        if (!present) Missing(field);
    }
    /// Every element of a fixed array of references, named field[i].
    template <class Array>
    void NeedEach(const Array& refs, std::string_view field) {
        std::size_t i = 0;
        for (const auto& ref : refs) {
            if (!ref) Missing(std::string(field) + "[" + std::to_string(i) + "]");
            ++i;
        }
    }
    /// Several at once: NeedAll(a, "a", b, "b", ...).
    template <class T, class... Rest>
    void NeedAll(const T& first, std::string_view field, const Rest&... rest) {
        Need(first, field);
        if constexpr (sizeof...(rest) > 0) NeedAll(rest...);
    }
    /// A list that must hold at least one entry, each of them set.
    template <class List>
    void NeedList(const List& list, std::string_view field) {
        if (list.empty()) {
            Missing(field);
        } else {
            NeedEach(list, field);
        }
    }
    void Missing(std::string_view field) { fields.emplace_back(field); }
    [[nodiscard]] const std::vector<std::string>& Fields() const { return fields; }
    void Clear() { fields.clear(); }

private:
    std::vector<std::string> fields;
};

/// What a component that takes scene references implements (next to Component).
class WiredComponent {
public:
    /// Adds the name of each required reference that is empty now.
    virtual void ListEmptyReferences(ReferenceList& out) const = 0;

protected:
    ~WiredComponent() = default;
};

/// One line per fault on every live object, active or not, in creation order:
///   "MenuShell/Panel/Tabs: UIScript.leftTabAnimator is empty"
///   "MenuShell/Panel/Tabs/Left: Animator: state 'On': Face: no such object"
///   "MenuShell/Panel/List: ScrollView: content is empty"
/// Objects below an inactive template root (a catalogue of definitions) are walked too.
[[nodiscard]] std::vector<std::string> FindEmptyReferences(World& world);
/// The path of names from the root to the object, joined by '/'.
[[nodiscard]] std::string ObjectPath(const Object& object);

}  // namespace oink
