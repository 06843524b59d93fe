// A switch that shows or hides the canvas holding the safe-area printout (a check for the
// people fitting the screens to a new device).
#pragma once

#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/Ref.h"

namespace oink {

class Toggle;

class SafeAreaToggle : public Component {
public:
    /// Set with the scene.
    Ref<Object> safeAreaCanvas;

    /// The toggle's change handler: the canvas shows exactly while the toggle is on.
    void ToggleCanvas();
    [[nodiscard]] Toggle* GetToggle() const { return toggle.Get(); }

protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void Listen();

    Ref<Toggle> toggle;
    EventToken changed = 0;
};

}  // namespace oink
