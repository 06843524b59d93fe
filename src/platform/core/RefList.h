// Ordered lists of Refs with membership by identity, as the pools and registries keep them.
#pragma once

#include <algorithm>
#include <vector>

#include "platform/core/Ref.h"

namespace oink {

template <class T>
using RefList = std::vector<Ref<T>>;

template <class T>
[[nodiscard]] bool Contains(const RefList<T>& list, const T* item) {
    return item != nullptr && std::any_of(list.begin(), list.end(), [item](const Ref<T>& r) { return r.Get() == item; });
}

/// Removes the first entry that is item; returns whether one was removed.
template <class T>
bool RemoveFirst(RefList<T>& list, const T* item) {
    if (item == nullptr) return false;
    auto it = std::find_if(list.begin(), list.end(), [item](const Ref<T>& r) { return r.Get() == item; });
    if (it == list.end()) return false;
    list.erase(it);
    return true;
}

/// Drops the entries whose target is gone.
template <class T>
void PruneDead(RefList<T>& list) {
    std::erase_if(list, [](const Ref<T>& r) { return !r; });
}

}  // namespace oink
