// The walk over a world's objects for the wiring check.
#include "platform/wiring/ReferenceCheck.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <typeinfo>

#include "platform/animation/Animator.h"
#include "platform/animation/StateMachineController.h"
#include "platform/core/World.h"
#include "platform/ui/ScrollView.h"

namespace oink {

namespace {
// "oink::Showcase" without its namespaces, for messages a designer reads.
std::string TypeName(const Component& component) {
    // Component is polymorphic, so typeid through the reference gives the class the object was
    // created as, in the ABI's mangled spelling.
    const char* mangled = typeid(component).name();
    int status = 0;
    // __cxa_demangle returns memory from malloc, so the pointer must release it with free, not
    // delete. If demangling fails, the mangled name is used instead.
    std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(mangled, nullptr, nullptr, &status),
                                                     std::free);
    std::string name = status == 0 && demangled ? demangled.get() : mangled;
    if (const std::size_t last = name.rfind("::"); last != std::string::npos) name.erase(0, last + 2);
    return name;
}
}  // namespace

// Builds the path from the leaf upwards, putting each parent's name in front: "Tabs", then
// "Panel/Tabs", then "MenuShell/Panel/Tabs". A root object yields just its own name.
std::string ObjectPath(const Object& object) {
    std::string path = object.Name();
    for (const Transform* t = object.GetTransform().Parent(); t != nullptr; t = t->Parent())
        path = t->GetObject().Name() + "/" + path;
    return path;
}

std::vector<std::string> FindEmptyReferences(World& world) {
    std::vector<std::string> lines;
    ReferenceList list;
    world.ForEachObject([&](Object& object) {
        for (const auto& owned : object.Components()) {
            Component& component = *owned;
            if (!component.IsAlive()) continue;
            // WiredComponent is not a base of Component, so only a dynamic_cast can cross from one
            // to the other. The shared list is cleared first, or the previous component's fields
            // would be reported again under this one.
            if (const auto* wired = dynamic_cast<const WiredComponent*>(&component)) {
                list.Clear();
                wired->ListEmptyReferences(list);
                for (const std::string& field : list.Fields())
                    lines.push_back(ObjectPath(object) + ": " + TypeName(component) + "." + field + " is empty");
            }
            if (auto* animator = dynamic_cast<Animator*>(&component)) {
                // A null controller, or one of another kind, casts to null and is skipped. Bind
                // comes before MissingTargets so that the misses are those of this animator.
                if (auto* machine = dynamic_cast<StateMachineController*>(animator->Controller())) {
                    machine->Bind(*animator);
                    for (const std::string& miss : machine->MissingTargets())
                        lines.push_back(ObjectPath(object) + ": Animator: " + miss);
                }
            }
            if (const auto* scroll = dynamic_cast<const ScrollView*>(&component)) {
                // An empty text means no fault.
                if (const std::string_view error = scroll->ConfigurationError(); !error.empty())
                    lines.push_back(ObjectPath(object) + ": ScrollView: " + std::string(error));
            }
        }
    });
    return lines;
}

}  // namespace oink
