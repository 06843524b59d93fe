// Life anchors: the target holds one count, every Ref one more; the last to let go frees it. And
// the one stop for a required reference read while empty.
#include "platform/core/Ref.h"

#include <cstdio>
#include <cstdlib>

#include "platform/core/Required.h"

namespace oink {

Trackable::Trackable() : anchor(new LifeAnchor{this, 1}) {}

Trackable::~Trackable() {
    anchor->target = nullptr;
    detail::ReleaseAnchor(anchor);
}

namespace detail {
void ReleaseAnchor(LifeAnchor* anchor) {
    assert(anchor->refs > 0);
    if (--anchor->refs == 0) delete anchor;
}

void RequiredEmpty() {
    std::fputs("A required reference was read while empty: the wiring test names which.\n", stderr);
    std::abort();
}
}  // namespace detail

}  // namespace oink
