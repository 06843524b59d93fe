// Wires the ad manager to its content and screens.
#include "scene/AdParts.h"

#include "ads/AdManager.h"
#include "flow/Manager.h"
#include "scene/art/BankSounds.h"
#include "scene/content/Content.h"
#include "platform/ui/Selectable.h"
#include "ui/UIScript.h"

namespace oink {

AdParts BuildAds(SceneContext& ctx, Manager& manager) {
    AdParts parts;
    AdManager& ads = MakeChild(ctx.world, nullptr, "AdManager").AddComponent<AdManager>();
    ads.wallet = ctx.wallet;
    ads.sounds = ctx.sounds;
    const Content& content = ctx.content;
    ads.pigThoughts = content.pigThoughts;
    ads.coinJingle = content.sounds.Find(BankSoundNames::COIN_JINGLE);
    ads.coinSplosion = content.sounds.Find(BankSoundNames::COIN_SPLOSION);
    ads.musicStinger = content.sounds.Find(BankSoundNames::MUSIC_STINGER);
    parts.ads = &ads;
    parts.bubbles = BuildGameOverBubbles(ctx, ads);
    // "Bank full!" leads to the bank, over the game-over screen; its back button returns there.
    if (UIScript* menu = manager.UIScript())
        parts.bubbles.openBank->onClick.Subscribe([menu] { menu->OpenPiggyBankCanvas(); });
    parts.reward = BuildRewardWindow(ctx, ads);
    parts.houseAd = BuildHouseAd(ctx);
    manager.adManager = &ads;
    return parts;
}

}  // namespace oink
