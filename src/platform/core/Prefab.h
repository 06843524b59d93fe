// A template: a named function that builds an object tree under a fresh root object.
// World::Instantiate runs it inside a build, so components wake only once the tree is complete.
#pragma once

#include <functional>
#include <string>

namespace oink {

class Object;

struct Prefab {
    std::string name;
    std::function<void(Object& root)> build;

    [[nodiscard]] explicit operator bool() const { return static_cast<bool>(build); }
};

}  // namespace oink
