// Activation walks the subtree: a component wakes the first time its object is active in the
// hierarchy, and deactivation ends the routines of every component below.
#include "platform/core/Object.h"

#include "platform/core/World.h"

namespace oink {

std::uint32_t detail::NextTypeSlot() {
    static std::uint32_t next = 0;
    return next++;
}

Object::Object(World& w, std::string n) : world(&w), name(std::move(n)), transform(*this) {}

Object::~Object() = default;

void Object::RefreshActiveInHierarchy() {
    const Transform* parent = transform.Parent();
    const bool now = activeSelf && (parent == nullptr || parent->GetObject().activeInHierarchy);
    if (now == activeInHierarchy) return;  // nothing below changes either
    activeInHierarchy = now;
    for (const auto& c : components) {
        c->live = now && c->enabled && !c->destroyed;
        if (c->live && c->started && !c->atRest) world->RejoinCallLists(*c);
    }
    for (Transform* child : transform.Children()) child->GetObject().RefreshActiveInHierarchy();
}

void Object::SetActive(bool active) {
    if (activeSelf == active || destroyed) return;
    world->NoteHierarchyChange();
    const bool wasActive = activeInHierarchy;
    activeSelf = active;
    // The whole subtree reads its new state before any callback runs.
    RefreshActiveInHierarchy();
    HierarchyActiveChanged(wasActive);
}

void Object::HierarchyActiveChanged(bool wasActive) {
    const bool now = activeInHierarchy;
    if (wasActive == now) return;
    if (now) {
        ActivateTree();
    } else {
        DeactivateTree();
    }
}

void Object::Attach(std::unique_ptr<Component> component) {
    Component& c = *component;
    c.object = this;
    c.live = c.enabled && !c.destroyed && activeInHierarchy;
    c.order = c.ExecutionOrder();
    components.push_back(std::move(component));
    lookups.clear();
    world->NoteHierarchyChange();
    world->Register(c);
    if (ActiveInHierarchy()) world->RequestActivation(c);
}

// Indices rather than iterators: a callback may add components or children while we walk.
void Object::ActivateTree() {
    for (std::size_t i = 0; i < components.size(); ++i) world->RequestActivation(*components[i]);
    const auto& kids = transform.Children();
    for (std::size_t i = 0; i < kids.size(); ++i) {
        Object& child = kids[i]->GetObject();
        if (child.activeSelf && !child.destroyed) child.ActivateTree();
    }
}

void Object::DeactivateTree() {
    for (std::size_t i = 0; i < components.size(); ++i) {
        Component& c = *components[i];
        if (c.destroyed) continue;
        world->Routines().StopAll(&c);
        if (c.enableCalled) {
            c.enableCalled = false;
            c.OnDisable();
        }
    }
    const auto& kids = transform.Children();
    for (std::size_t i = 0; i < kids.size(); ++i) {
        Object& child = kids[i]->GetObject();
        if (child.activeSelf && !child.destroyed) child.DeactivateTree();
    }
}

void Object::MarkDestroyed() {
    destroyed = true;
    Invalidate();
}

}  // namespace oink
