// Menu controller start-up and the panel state the boat's steering depends on. The panel's pages,
// list entries and movements come with the menus; here the panel switches state at once.
#include "ui/UIScript.h"

#include "collection/PigIDList.h"
#include "flow/Manager.h"
#include "platform/core/World.h"
#include "play/Boat.h"
#include "play/Pig.h"
#include "save/SaveManager.h"

namespace oink {

void UIScript::Awake() {
    if (pigs) {
        pigs->Initialize();
        // Pigs outside the piggy bank are owned from the start.
        SaveManager& save = SaveManager::Instance();
        for (const Ref<Pig>& pig : pigs->PigList)
            if (pig && (pig->Rarity() == Rarity::PurchaseOnly || pig->PigID() == "capitalistpig"))
                save.UnlockPig(pig->PigID());
    }
    StartRoutine(DelaySetAnimators());
    Manager& manager = Manager::Instance();
    manager.ToggleCapitalistPigBorders(true);
    manager.ScreenResolutionAdjustment();
}

Routine UIScript::DelaySetAnimators() {
    // One list entry a frame, then the panel collapses and the boat shows the current pig.
    const std::size_t count = pigs ? pigs->PigList.size() : 0;
    for (std::size_t i = 0; i < count; ++i) co_await WaitForFrame();
    Hide(true, false);
    listBuilt = true;
    if (pigs) {
        const Pig* current = pigs->Find(SaveManager::Instance().CurrentPig());
        oink::Boat* boat = Manager::Instance().BoatScript();
        if (current != nullptr && current->Sprite() != nullptr && boat != nullptr) boat->SetBoatPigSprite(*current->Sprite());
    }
}

void UIScript::Show(bool /*fade*/) { hasOpenedMenu = true; }

void UIScript::Hide(bool /*fade*/, bool /*playSound*/) { animState = AnimState::Hiding; }

void UIScript::ShowTabs() {
    tabsShown = true;
    if (Object* tabs = movingTabs.Get()) tabs->SetActive(true);
}

void UIScript::HideTabs() {
    tabsShown = false;
    if (Object* tabs = movingTabs.Get()) tabs->SetActive(false);
    DisablePrompt();
}

void UIScript::UpdateCoinks() {}

void UIScript::CheckEnableMenuTabUpgradePrompt() {
    Object* prompt = upgradePromptMenuTab.Get();
    if (prompt == nullptr) return;
    const SaveFile& save = SaveManager::Instance().CurrentSaveFile();
    prompt->SetActive(save.hasWonPigOnGacha && !save.hasUpgradedPig && save.coinksValue >= 50);
}

void UIScript::DisablePrompt() {
    if (Object* prompt = upgradePromptMenuTab.Get()) prompt->SetActive(false);
}

}  // namespace oink
