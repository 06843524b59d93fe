// The pig showcase screen, switched off whenever a run starts.
#pragma once

#include "platform/core/Component.h"

namespace oink {

class Showcase : public Component {
public:
    void SetShowcaseEnabled(bool enabled);
};

}  // namespace oink
