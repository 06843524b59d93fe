// A harness at the menu with the ad manager at hand, for the bubble and reward tests.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "ads/AdManager.h"
#include "harness/GameHarness.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"
#include "play/Pig.h"
#include "save/SaveManager.h"
#include "scene/GameScene.h"
#include "ui/ThotBubbleDotPositioner.h"
#include "ui/UIScript.h"

namespace oink::adtest {

// Starts a whole game and brings it to the menu before each test body, so that tests can work on
// the live ad manager and save at once. SetUp asserts that the menu was reached, and a failure
// there keeps the test body from running. The helpers look things up through the one harness on
// each call and keep no state of their own.
class AdTest : public ::testing::Test {
protected:
    explicit AdTest(HarnessOptions options = {}) : game(std::move(options)) {}
    void SetUp() override { ASSERT_TRUE(game.ReachMenu()); }

    AdManager& Ads() { return *game.GetSession().Scene().ads; }
    SaveFile& Save() { return game.GetSave().MutableSaveFile(); }
    // Writes straight into the mutable save, so a test can choose the ad state and the count of
    // games without playing up to them.
    void Pace(ShowAdState state, int games) {
        Save().showAdState = state;
        Save().gamesSinceAdShown = games;
    }
    void UnlockEveryPig() {
        for (const Ref<Pig>& pig : game.GetUI().Pigs()->PigList) (void)game.GetSave().UnlockPig(pig->PigID());
    }
    [[nodiscard]] bool Offered() { return Ads().InUse(Ads().adBubble); }
    static Vec2 At(const Ref<Object>& o) { return o->GetComponent<RectTransform>()->anchoredPosition; }
    static Vec2 At(const Ref<RectTransform>& r) { return r->anchoredPosition; }
    static Vec2 Mid(Vec2 a, Vec2 b) { return (a + b) * 0.5f; }
    static ThotBubbleDotPositioner& Dots(const Ref<Object>& bubble) {
        return *bubble->GetComponent<ThotBubbleDotPositioner>();
    }

    GameHarness game;
};

inline void ExpectAt(Vec2 actual, Vec2 expected, const std::string& what) {
    EXPECT_NEAR(actual.x, expected.x, 0.01f) << what;
    EXPECT_NEAR(actual.y, expected.y, 0.01f) << what;
}

}  // namespace oink::adtest
