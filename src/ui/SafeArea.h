// Fits a screen element vertically into the device's safe area (the part free of notches and
// rounded corners), once, when it is created; it can print what it applied to a label.
#pragma once

#include <string>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/math/Rect.h"

namespace oink {

class RectTransform;
class Text;

class SafeArea : public Component {
public:
    /// The element it fits: the one on its own object (taken at creation).
    Ref<RectTransform> Panel;
    /// The last safe area applied, in screen pixels from the bottom-left; all zeros at first.
    Rect LastSafeArea{0.0f, 0.0f, 0.0f, 0.0f};
    /// Optional, set with the scene: shows what was applied.
    Ref<Text> safeAreaOutput;

    /// The text the output label shows after a fit.
    [[nodiscard]] static std::string Describe(const std::string& panelName, const Rect& safeArea, int screenWidth,
                                              int screenHeight);
    /// Whether the fit has been made (or found unneeded); false while the screen has no height.
    [[nodiscard]] bool Fitted() const { return fitted; }

protected:
    void Awake() override;
    /// Only until the first fit: a window created minimised has no height to fit to yet.
    void Update() override;

private:
    void Refresh();
    void ApplySafeArea(const Rect& area, int screenWidth, int screenHeight);

    bool fitted = false;
};

}  // namespace oink
