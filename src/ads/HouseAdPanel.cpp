// Mirrors the ad service's show on the screen once a frame.
#include "ads/HouseAdPanel.h"

#include <cmath>
#include <string>

#include "platform/core/World.h"
#include "platform/device/AdService.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Selectable.h"

namespace oink {

void HouseAdPanel::Update() {
    const AdService& ads = GetWorld().GetAds();
    const bool showing = ads.IsShowing();
    if (Object* cover = panel.Get(); cover != nullptr && cover->ActiveSelf() != showing) cover->SetActive(showing);
    if (!showing) {
        shownSeconds = -1;
        RestUpdates();
        return;
    }
    const int seconds = static_cast<int>(std::ceil(ads.RemainingSeconds() - 1e-6));
    if (seconds != shownSeconds) {
        shownSeconds = seconds;
        // Only when the number changes: a string a second, not a frame.
        if (Text* label = countdown.Get()) label->text = std::to_string(seconds);
    }
    if (Button* skip = skipButton.Get()) {
        const bool canSkip = ads.CanSkip();
        if (skip->GetObject().ActiveSelf() != canSkip) skip->GetObject().SetActive(canSkip);
    }
}

void HouseAdPanel::SkipButton() { GetWorld().GetAds().Skip(); }

void HouseAdPanel::ShowStarted(World& world) {
    world.ForEachObject([](Object& o) {
        if (HouseAdPanel* panel = o.GetComponent<HouseAdPanel>()) panel->WakeUpdates();
    });
}

}  // namespace oink
