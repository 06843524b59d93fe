// The showcase screen is on while its object is active.
#include "collection/Showcase.h"

#include "platform/core/Object.h"

namespace oink {

void Showcase::SetShowcaseEnabled(bool enabled) { GetObject().SetActive(enabled); }

}  // namespace oink
