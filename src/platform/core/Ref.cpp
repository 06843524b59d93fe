// Life anchors: the target holds one count, every Ref one more; the last to let go frees it.
#include "platform/core/Ref.h"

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
}  // namespace detail

}  // namespace oink
