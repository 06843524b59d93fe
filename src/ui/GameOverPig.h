// The pig on the game-over screen: it shows the equipped pig each time the screen opens, and a
// tap on it is the menu controller's GameOverOinkButton (its oink, and a bounce).
#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/wiring/ReferenceCheck.h"

namespace oink {

class Image;

class GameOverPig : public Component, public WiredComponent {
public:
    /// Set with the scene.
    Ref<Image> picture;

    void ListEmptyReferences(ReferenceList& out) const override { out.Need(picture, "picture"); }

protected:
    void OnEnable() override;
};

}  // namespace oink
