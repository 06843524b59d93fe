// The safe-area fit: the panel spans the safe area vertically, an all-zero area is not applied,
// a screen of no height (a minimised window) waits instead of giving not-a-number anchors, and
// the printout's switch shows its canvas exactly while on.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "platform/core/World.h"
#include "platform/render/RenderBackend.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Selectable.h"
#include "ui/SafeArea.h"
#include "ui/SafeAreaToggle.h"

namespace oink {
namespace {

// Checks how a panel is fitted to the part of the screen that is free of notches, using a small
// world with a fake screen instead of the whole game. The fake screen reports whatever size and
// safe area a test writes into its fields, and draws nothing. A test sets those fields first and
// then makes the panel, because the fit reads them at creation; later changes matter only while
// the fit is still waiting for a usable height. The last test needs no fit and drives the
// printout's switch by clicks.
class NotchedScreen final : public RenderBackend {
public:
    void Render(World& /*world*/) override {}
    [[nodiscard]] int ScreenWidth() const override { return width; }
    [[nodiscard]] int ScreenHeight() const override { return height; }
    [[nodiscard]] Rect SafeArea() const override { return safe; }

    int width = 1000;
    int height = 2000;
    Rect safe{0.0f, 100.0f, 1000.0f, 1800.0f};
};

struct SafeAreaWorld {
    SafeAreaWorld() {
        Services services;
        auto made = std::make_unique<NotchedScreen>();
        // The plain pointer is taken before ownership moves into the world, so tests can still
        // change the screen afterwards. It stays valid as long as the world lives.
        screen = made.get();
        services.render = std::move(made);
        world = std::make_unique<World>(WorldConfig{}, std::move(services));
        canvas = &world->CreateObject("Canvas");
        canvas->AddComponent<Canvas>();
    }
    /// A panel under the canvas with its fit (and, if given, its printout label).
    SafeArea& MakePanel(bool withOutput) {
        World::BuildScope build(*world);  // the fields are set before the fit runs at creation
        Object& panel = world->CreateObject("OptionsPanel", &canvas->GetTransform());
        panel.AddComponent<RectTransform>();
        SafeArea& fit = panel.AddComponent<SafeArea>();
        if (withOutput) fit.safeAreaOutput = &world->CreateObject("Output", &canvas->GetTransform()).AddComponent<Text>();
        // The build scope ends on this return, after the optional label has been set, so the fit
        // can already write to it.
        return fit;
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) world->Frame(1.0 / 60.0);
    }

    NotchedScreen* screen = nullptr;
    std::unique_ptr<World> world;
    Object* canvas = nullptr;
};

TEST(SafeArea, ThePanelSpansTheSafeAreaAndThePrintoutSaysWhatWasApplied) {
    SafeAreaWorld s;
    SafeArea& fit = s.MakePanel(true);
    const RectTransform& panel = *fit.Panel;
    EXPECT_FLOAT_EQ(panel.anchorMin.x, 0.5f);
    // The area starts at 100 of 2000 pixels, which gives 0.05, and ends at 100 + 1800 = 1900,
    // which gives 0.95 for the upper anchor. The x anchors stay at 0.5, since only the height is
    // fitted.
    EXPECT_FLOAT_EQ(panel.anchorMin.y, 0.05f);
    EXPECT_FLOAT_EQ(panel.anchorMax.x, 0.5f);
    EXPECT_FLOAT_EQ(panel.anchorMax.y, 0.95f);
    EXPECT_EQ(fit.safeAreaOutput->text,
              "New safe area applied to OptionsPanel\nx=0 y=100 w=1000 h=1800\non full extents  w=1000 h=2000");

    // Read once: a later change of the device's safe area is not followed.
    s.screen->safe = {0.0f, 0.0f, 1000.0f, 2000.0f};
    s.Frames(3);
    EXPECT_FLOAT_EQ(panel.anchorMin.y, 0.05f);
}

TEST(SafeArea, AnAllZeroSafeAreaIsTheInitialOneAndIsNotApplied) {
    SafeAreaWorld s;
    s.screen->safe = {0.0f, 0.0f, 0.0f, 0.0f};
    SafeArea& fit = s.MakePanel(true);
    // Counts as fitted even though no anchor moved, so an all-zero area is settled at once and not
    // waited on.
    EXPECT_TRUE(fit.Fitted());
    EXPECT_FLOAT_EQ(fit.Panel->anchorMin.y, 0.5f) << "the anchors it was built with";
    EXPECT_TRUE(fit.safeAreaOutput->text.empty());
}

TEST(SafeArea, AScreenWithNoHeightWaitsForOneInsteadOfGivingNotANumber) {
    SafeAreaWorld s;
    s.screen->height = 0;
    // The width keeps this area from being all zero, so it is the missing height that holds the
    // fit back. Dividing here would be 0 / 0, which is not a number.
    s.screen->safe = {0.0f, 0.0f, 1000.0f, 0.0f};
    SafeArea& fit = s.MakePanel(false);
    s.Frames(3);
    EXPECT_FALSE(fit.Fitted());
    EXPECT_FALSE(std::isnan(fit.Panel->anchorMin.y));
    EXPECT_FLOAT_EQ(fit.Panel->anchorMax.y, 0.5f) << "untouched while minimised";

    // Height and area are both set before the next frame, because the fit reads them together and
    // then stops looking.
    s.screen->height = 2000;
    s.screen->safe = {0.0f, 100.0f, 1000.0f, 1800.0f};
    s.Frames(1);
    EXPECT_TRUE(fit.Fitted());
    EXPECT_FLOAT_EQ(fit.Panel->anchorMin.y, 0.05f) << "fitted once the window has a height";
    EXPECT_FLOAT_EQ(fit.Panel->anchorMax.y, 0.95f);
}

TEST(SafeArea, ThePrintoutsSwitchStartsOffAndShowsItsCanvasExactlyWhileOn) {
    SafeAreaWorld s;
    Object& printout = s.world->CreateObject("SafeAreaCanvas");
    printout.AddComponent<Canvas>();
    Object& switchObject = s.world->CreateObject("SafeAreaSwitch", &s.canvas->GetTransform());
    switchObject.AddComponent<RectTransform>();
    Toggle& toggle = switchObject.AddComponent<Toggle>();
    // Turned on beforehand, so the check after the first frame proves that start-up switches it
    // off and did not just find it off.
    toggle.SetIsOnWithoutNotify(true);
    SafeAreaToggle& safeSwitch = switchObject.AddComponent<SafeAreaToggle>();
    safeSwitch.safeAreaCanvas = &printout;
    s.Frames(1);
    EXPECT_FALSE(toggle.IsOn());
    EXPECT_FALSE(printout.ActiveSelf());
    toggle.Click();
    EXPECT_TRUE(printout.ActiveSelf());
    toggle.Click();
    EXPECT_FALSE(printout.ActiveSelf());
}

}  // namespace
}  // namespace oink
