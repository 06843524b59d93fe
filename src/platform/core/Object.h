// A scene object: a name, an active flag, a Transform and components. Owned by its World;
// anything that keeps an object past one call keeps a Ref<Object>.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/Transform.h"

namespace oink {

class World;

namespace detail {
/// A small number per component type, handed out on first use, for per-object look-up caches.
std::uint32_t NextTypeSlot();
template <class T>
std::uint32_t TypeSlot() {
    static const std::uint32_t slot = NextTypeSlot();
    return slot;
}
}  // namespace detail

class Object : public Trackable {
public:
    Object(World& world, std::string name);
    ~Object() override;

    [[nodiscard]] const std::string& Name() const { return name; }
    void SetName(std::string n) { name = std::move(n); }
    [[nodiscard]] Transform& GetTransform() { return transform; }
    [[nodiscard]] const Transform& GetTransform() const { return transform; }
    [[nodiscard]] World& GetWorld() const { return *world; }

    [[nodiscard]] bool ActiveSelf() const { return activeSelf; }
    /// Active itself and every ancestor active. Kept up to date as objects are switched and
    /// moved between parents, so reading it costs nothing.
    [[nodiscard]] bool ActiveInHierarchy() const { return activeInHierarchy; }
    /// Shows or hides the object and its subtree; components get Awake/OnEnable or OnDisable, and
    /// deactivation ends the routines of every component in the subtree.
    void SetActive(bool active);
    [[nodiscard]] bool IsDestroyed() const { return destroyed; }

    /// Adds a component. On an active object it gets Awake and OnEnable at once, or at the end of
    /// the current build (World::BuildScope) so that the builder can set its fields first.
    template <class T, class... Args>
    T& AddComponent(Args&&... args) {
        static_assert(std::is_base_of_v<Component, T>);
        auto owned = std::make_unique<T>(std::forward<Args>(args)...);
        T& ref = *owned;
        // The frame only walks the components whose type has the call: a type that leaves
        // Update, FixedUpdate or both contact calls as Component's own (empty) ones is never
        // called for them.
        std::uint8_t calls = 0;
        if constexpr (!requires { requires std::is_same_v<decltype(&T::Update), void (Component::*)()>; })
            calls |= Component::CALLS_UPDATE;
        if constexpr (!requires { requires std::is_same_v<decltype(&T::FixedUpdate), void (Component::*)()>; })
            calls |= Component::CALLS_FIXED_UPDATE;
        if constexpr (!requires {
                          requires std::is_same_v<decltype(&T::OnCollisionEnter),
                                                  void (Component::*)(const Collision&)>;
                          requires std::is_same_v<decltype(&T::OnTriggerEnter), void (Component::*)(Collider&)>;
                      })
            calls |= Component::CALLS_CONTACTS;
        ref.calls = calls;
        Attach(std::move(owned));
        return ref;
    }

    /// The first live component of type T on this object, or nullptr. The answer (found or not)
    /// is remembered until a component is added or destroyed here: look-ups read every frame
    /// then cost a short scan instead of a dynamic_cast per component.
    template <class T>
    [[nodiscard]] T* GetComponent() const {
        const std::uint32_t slot = detail::TypeSlot<T>();
        for (const Lookup& l : lookups)
            if (l.slot == slot) return static_cast<T*>(l.found);
        T* found = nullptr;
        for (const auto& c : components)
            if (auto* t = dynamic_cast<T*>(c.get()); t != nullptr && c->IsAlive()) {
                found = t;
                break;
            }
        lookups.push_back({slot, found});
        return found;
    }
    /// Depth first through this object and its children; inactive children only when asked.
    template <class T>
    [[nodiscard]] T* GetComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !ActiveInHierarchy()) return nullptr;
        if (T* t = GetComponent<T>()) return t;
        for (const Transform* child : transform.Children())
            if (T* t = child->GetObject().GetComponentInChildren<T>(includeInactive)) return t;
        return nullptr;
    }
    /// This object first, then up the parent chain.
    template <class T>
    [[nodiscard]] T* GetComponentInParent() const {
        for (const Transform* t = &transform; t != nullptr; t = t->Parent())
            if (T* c = t->GetObject().GetComponent<T>()) return c;
        return nullptr;
    }
    template <class T>
    void GetComponents(std::vector<T*>& out) const {
        for (const auto& c : components)
            if (auto* t = dynamic_cast<T*>(c.get()); t != nullptr && c->IsAlive()) out.push_back(t);
    }
    [[nodiscard]] const std::vector<std::unique_ptr<Component>>& Components() const { return components; }

private:
    friend class World;
    friend class Transform;
    friend class Component;

    void Attach(std::unique_ptr<Component> component);
    /// Recomputes the kept active-in-hierarchy state here and below, after a switch or a move.
    void RefreshActiveInHierarchy();
    void HierarchyActiveChanged(bool wasActive);
    void ActivateTree();
    void DeactivateTree();
    void MarkDestroyed();

    struct Lookup {
        std::uint32_t slot;
        void* found;  // a T*, or nullptr for none
    };

    World* world;
    std::string name;
    Transform transform;
    mutable std::vector<Lookup> lookups;  // GetComponent's answers; cleared when components change
    bool activeSelf = true;
    bool activeInHierarchy = true;
    bool destroyed = false;
    std::vector<std::unique_ptr<Component>> components;
};

template <class T>
T* Component::GetComponent() const {
    return object->GetComponent<T>();
}

inline bool Component::IsActiveAndEnabled() const { return live; }

}  // namespace oink
