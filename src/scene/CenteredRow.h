// Lays out the shown children of a UI element in a centred row, so the score's visible digits
// stay in the middle however many there are.
#pragma once

#include "platform/core/Component.h"

namespace oink {

class CenteredRow : public Component {
public:
    /// Distance between the centres of neighbouring children, in canvas units.
    float spacing = 140.0f;

    void Arrange();

protected:
    void Update() override { Arrange(); }
};

}  // namespace oink
