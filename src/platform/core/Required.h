// References that say whether they may be empty. Both wrap a Ref, so a destroyed target still
// reads as gone; what differs is what the reader may do with them.
//
//   Required<Wallet> wallet;    // set by the scene builder, listed in ListEmptyReferences
//   Optional<Object> horns;     // a pig without horns is a real pig
//
//   wallet->Add(1);                              // no guard: the wiring test proves it is set
//   if (Object* h = horns.Get()) h->SetActive(on);  // tested, because absence means something
//
// The rule: a component that cannot do its job without a reference takes it as Required, lists it
// with ReferenceList::Need and uses it without an `if`; the test over the real scene fails on any
// left empty, and a read of an empty one stops the program. A reference whose absence is a case the
// component handles is Optional, and there every read is tested. A plain Ref is for what a
// component finds or makes itself at run time (a pooled object, the body it touched).
#pragma once

#include <cstddef>

#include "platform/core/Ref.h"

namespace oink {

namespace detail {
/// Stops the program with one line on standard error: a required reference was read while empty.
[[noreturn]] void RequiredEmpty();
}  // namespace detail

template <class T>
class Required {
public:
    Required() = default;
    Required(T* target) : ref(target) {}  // NOLINT: set like the field it replaces
    Required(T& target) : ref(target) {}  // NOLINT
    Required(const Ref<T>& target) : ref(target) {}  // NOLINT: from a builder's returned struct

    T* operator->() const { return &operator*(); }
    /// The target. Empty, it stops the program (in every build): a wiring slip, never a case.
    T& operator*() const {
        T* target = ref.Get();
        if (target == nullptr) [[unlikely]] detail::RequiredEmpty();
        return *target;
    }
    /// For the wiring check alone; code that uses the reference never asks.
    [[nodiscard]] bool IsSet() const { return static_cast<bool>(ref); }
    /// The reference as a Ref, for handing it on (a listener that must outlive its target's event).
    [[nodiscard]] const Ref<T>& AsRef() const { return ref; }

private:
    Ref<T> ref;
};

template <class T>
class Optional {
public:
    Optional() = default;
    Optional(std::nullptr_t) {}  // NOLINT
    Optional(T* target) : ref(target) {}  // NOLINT
    Optional(T& target) : ref(target) {}  // NOLINT
    Optional(const Ref<T>& target) : ref(target) {}  // NOLINT

    /// The target, or nullptr when there is none: test it.
    [[nodiscard]] T* Get() const { return ref.Get(); }
    explicit operator bool() const { return static_cast<bool>(ref); }

private:
    Ref<T> ref;
};

}  // namespace oink
