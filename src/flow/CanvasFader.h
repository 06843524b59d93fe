// The splash screen: opaque for showTime seconds, then faded out; at the end the game goes to the
// menu and greets the player (how-to-play window on a first launch, else the title logo).
#pragma once

#include "platform/audio/AudioClip.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/wiring/ReferenceCheck.h"

namespace oink {

class CanvasGroup;

class CanvasFader : public Component, public WiredComponent {
public:
    // Set with the scene.
    float showTime = 1.0f;
    float fadeTime = 1.0f;
    Ref<CanvasGroup> canvasGroup;
    AudioClipRef oinkSound;  // kept with the scene; the fade plays no sound of its own

    [[nodiscard]] float FadeTimeCache() const { return fadeTimeCache; }

    void ListEmptyReferences(ReferenceList& out) const override;

protected:
    void Awake() override;

private:
    Routine Fade();
    float fadeTimeCache = 0.0f;
};

}  // namespace oink
