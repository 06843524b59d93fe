// Weak handles to objects and components: a Ref reads empty as soon as its target
// is destroyed (at once or at the end of the frame), so a kept reference never dangles.
#pragma once

#include <cassert>
#include <cstdint>
#include <type_traits>

namespace oink {

/// Shared between a target and the Refs to it. Single-threaded: the count is plain.
struct LifeAnchor {
    const void* target = nullptr;
    std::uint32_t refs = 0;
};

/// Base of everything a Ref can point at. Not copyable: identity matters.
class Trackable {
public:
    Trackable();
    Trackable(const Trackable&) = delete;
    Trackable& operator=(const Trackable&) = delete;
    virtual ~Trackable();

    [[nodiscard]] LifeAnchor* Anchor() const { return anchor; }
    /// True until the target is destroyed (before its memory is freed).
    [[nodiscard]] bool IsAlive() const { return anchor->target != nullptr; }

protected:
    /// Called by the world when the target is destroyed: every Ref reads empty from now on.
    void Invalidate() { anchor->target = nullptr; }

private:
    LifeAnchor* anchor;
};

namespace detail {
void ReleaseAnchor(LifeAnchor* anchor);
}

template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}  // NOLINT: a null Ref like a null pointer
    Ref(T* target) { Reset(target); }  // NOLINT: taking a Ref of a live pointer is the common case
    Ref(T& target) { Reset(&target); }  // NOLINT

    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Ref(const Ref<U>& other) {  // NOLINT: Ref<Derived> to Ref<Base>
        Reset(other.Get());
    }

    Ref(const Ref& other) : anchor(other.anchor), ptr(other.ptr) { Retain(); }
    Ref(Ref&& other) noexcept : anchor(other.anchor), ptr(other.ptr) {
        other.anchor = nullptr;
        other.ptr = nullptr;
    }
    Ref& operator=(const Ref& other) {
        if (this != &other) {
            Release();
            anchor = other.anchor;
            ptr = other.ptr;
            Retain();
        }
        return *this;
    }
    Ref& operator=(Ref&& other) noexcept {
        if (this != &other) {
            Release();
            anchor = other.anchor;
            ptr = other.ptr;
            other.anchor = nullptr;
            other.ptr = nullptr;
        }
        return *this;
    }
    ~Ref() { Release(); }

    /// The target, or nullptr once it is destroyed.
    [[nodiscard]] T* Get() const { return anchor != nullptr && anchor->target != nullptr ? ptr : nullptr; }
    T* operator->() const {
        T* p = Get();
        assert(p != nullptr && "dereferencing an empty Ref");
        return p;
    }
    T& operator*() const { return *operator->(); }
    explicit operator bool() const { return Get() != nullptr; }
    /// What the Ref was last pointed at, destroyed or not, without reading its anchor: for telling
    /// whether it still names the same target, never for using it.
    [[nodiscard]] const void* Names() const { return ptr; }

    /// Identity comparison; two empty Refs are equal, a Ref to a destroyed target is empty.
    friend bool operator==(const Ref& a, const Ref& b) { return a.Get() == b.Get(); }
    friend bool operator==(const Ref& a, const T* b) { return a.Get() == b; }

    void Reset(T* target = nullptr) {
        Release();
        if (target != nullptr && target->Anchor()->target != nullptr) {
            anchor = target->Anchor();
            ptr = target;
            Retain();
        }
    }

private:
    void Retain() {
        if (anchor != nullptr) ++anchor->refs;
    }
    void Release() {
        if (anchor != nullptr) detail::ReleaseAnchor(anchor);
        anchor = nullptr;
        ptr = nullptr;
    }

    LifeAnchor* anchor = nullptr;
    T* ptr = nullptr;
};

/// What a Ref named when last looked up through it, for code that reads it every frame. A Ref goes
/// empty only when its target is destroyed, which changes the world's hierarchy version, so the
/// target holds while that version is the same and the Ref still names it: no anchor is read.
template <class T>
class KeptRef {
public:
    /// Looks the target up again if the hierarchy changed or the Ref was pointed elsewhere since
    /// the last look; true if it did.
    bool Refresh(const Ref<T>& ref, std::uint64_t hierarchyVersion) {
        if (known && at == hierarchyVersion && names == ref.Names()) return false;
        target = ref.Get();
        names = ref.Names();
        at = hierarchyVersion;
        known = true;
        return true;
    }
    /// The target as of the last Refresh.
    [[nodiscard]] T* Target() const { return target; }
    /// Refresh, then the target.
    T* Get(const Ref<T>& ref, std::uint64_t hierarchyVersion) {
        Refresh(ref, hierarchyVersion);
        return target;
    }

private:
    T* target = nullptr;
    const void* names = nullptr;
    std::uint64_t at = 0;
    bool known = false;
};

}  // namespace oink
