// The options page's switches for tests: open the page and find the one bound to a flag.
#pragma once

#include "harness/GameHarness.h"
#include "platform/core/World.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Selectable.h"
#include "ui/OptionsToggle.h"
#include "ui/UIScript.h"

namespace oink {

struct OptionSwitch {
    OptionsToggle* options = nullptr;
    Toggle* toggle = nullptr;
    Image* image = nullptr;
    Object* activeIcon = nullptr;
    Object* inactiveIcon = nullptr;
};

/// Opens the menu panel on its options page, whose switches start in the next frame.
inline void OpenOptionSwitches(GameHarness& h) {
    if (h.GetUI().GetAnimState() != UIScript::AnimState::Options) h.GetUI().OptionsButton();
}

/// Collapses the panel again, so the boat steers.
inline void CloseOptionSwitches(GameHarness& h) {
    h.GetUI().HideDarkout();
    h.RunUntil([&] { return !h.GetUI().IsMoving(); }, 3.0);
}

/// The options page's switch bound to the flag (opening the page first if it is not open).
inline OptionSwitch FindOptionSwitch(GameHarness& h, SaveFields field) {
    auto find = [&] {
        OptionSwitch found;
        h.GetWorld().ForEachObject([&](Object& o) {
            OptionsToggle* t = o.GetComponent<OptionsToggle>();
            if (t == nullptr || t->fieldToToggle != field || found.options != nullptr) return;
            found = {t, o.GetComponent<Toggle>(), t->buttonImage.Get(), t->activeIcon.Get(), t->inactiveIcon.Get()};
        });
        return found;
    };
    if (h.GetUI().GetAnimState() != UIScript::AnimState::Options) {
        OpenOptionSwitches(h);
        h.Frames(1);
    }
    return find();
}

}  // namespace oink
