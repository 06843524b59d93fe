// Lays out the shown children of a UI element in a centred row, so the score's visible digits
// stay in the middle however many there are.
#pragma once

#include <cstdint>

#include "platform/core/Component.h"

namespace oink {

class CenteredRow : public Component {
public:
    /// Distance between the centres of neighbouring children, in canvas units.
    float spacing = 140.0f;

    /// Lays the row out; does nothing while no child was shown, hidden, added or moved and the
    /// spacing is the same since the last time.
    void Arrange();

protected:
    void Update() override { Arrange(); }

private:
    // What the row was last laid out for: the world's hierarchy version and the spacing's bits.
    std::uint64_t arrangedAt = 0;
    std::uint32_t arrangedSpacing = 0;
    bool arranged = false;
};

}  // namespace oink
