// The options page's switches for tests: open them and find the one bound to a flag.
#pragma once

#include "harness/GameHarness.h"
#include "platform/core/World.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Selectable.h"
#include "ui/OptionsToggle.h"

namespace oink {

struct OptionSwitch {
    OptionsToggle* options = nullptr;
    Toggle* toggle = nullptr;
    Image* image = nullptr;
    Object* activeIcon = nullptr;
    Object* inactiveIcon = nullptr;
};

/// Builds the four switches on a canvas of their own, as the options page holds them.
inline void OpenOptionSwitches(GameHarness& h) {
    World& w = h.GetWorld();
    Object& canvas = w.CreateObject("TestOptionsCanvas");
    canvas.AddComponent<Canvas>();
    for (SaveFields field : {SaveFields::MUSIC_ON, SaveFields::SFX_ON, SaveFields::SCREENSHAKE_ON, SaveFields::VIBRATION_ON}) {
        Object& o = w.CreateObject("Switch" + std::to_string(static_cast<int>(field)), &canvas.GetTransform());
        o.AddComponent<RectTransform>();
        Image& image = o.AddComponent<Image>();
        o.AddComponent<Toggle>();
        Object& on = w.CreateObject("On", &o.GetTransform());
        Object& off = w.CreateObject("Off", &o.GetTransform());
        OptionsToggle& t = o.AddComponent<OptionsToggle>();
        t.fieldToToggle = field;
        t.buttonImage = &image;
        t.activeIcon = &on;
        t.inactiveIcon = &off;
    }
}

/// The switch bound to the flag (opening the switches first if there are none yet).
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
    OptionSwitch s = find();
    if (s.options == nullptr) {
        OpenOptionSwitches(h);
        h.Frames(1);
        s = find();
    }
    return s;
}

}  // namespace oink
