// The scene's one-of-a-kind services: the cached instance, else the first live one in the world,
// else a new object named after the type with a fresh component.
#pragma once

#include "platform/core/World.h"

namespace oink {

template <class T>
T& FindOrCreateSingleton(const char* objectName) {
    World& world = World::Current();
    if (T* t = world.Cached<T>()) return *t;
    if (T* t = world.FindFirst<T>()) {
        world.Cache(t);
        return *t;
    }
    Object& o = world.CreateObject(objectName);
    T& t = o.AddComponent<T>();
    world.Cache(&t);
    return t;
}

/// For services that register themselves (on creation or first frame): the registered one or nullptr.
template <class T>
T* RegisteredSingleton() {
    return World::HasCurrent() ? World::Current().Cached<T>() : nullptr;
}

template <class T>
void RegisterSingleton(T& instance) {
    World::Current().Cache(&instance);
}

}  // namespace oink
