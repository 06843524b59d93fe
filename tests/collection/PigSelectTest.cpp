// The pig-select page through the real scene: the owned count, choosing a pig by tapping its
// plank, locked pigs, the header's rank meter, the upgrade bubble and popup, and the list's
// scrolling by drag and wheel.
#include <gtest/gtest.h>

#include "collection/MenuTestKit.h"
#include "collection/PigRankScript.h"
#include "platform/animation/Animator.h"
#include "platform/io/Files.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"
#include "play/Boat.h"
#include "save/SaveFileJson.h"

namespace oink {
namespace {

// Reads the save file afresh at each call, so a check against it proves the change was written and
// not just held in memory. A file that can't be read becomes empty text for the parser, and a
// parse error is recorded without ending the test.
SaveFile OnDisk(GameHarness& h) {
    SaveFile file;
    std::string error;
    EXPECT_TRUE(FromJson(Files::ReadAll(h.SavePath()).value_or(""), file, error)) << error;
    return file;
}

// An unset notch counts as hidden: the && is evaluated before the ?:, so a null reference adds 0
// and is never dereferenced.
int ShownNotches(const std::array<Ref<Object>, 3>& notches) {
    int n = 0;
    for (const Ref<Object>& notch : notches) n += notch && notch->ActiveSelf() ? 1 : 0;
    return n;
}

TEST(PigSelect, TheLabelCountsTheOwnedPigsOfTheWholeCatalogue) {
    Menu m([](SaveFile& s) { Own(s, PigOf(Rarity::Common)); });
    m.OpenPage();
    // Both numbers come from the running game, so the test holds for a catalogue of any size.
    const std::string expected =
        std::to_string(m.save().GetUnlockedPigsCount()) + "/" + std::to_string(m.ui().Pigs()->PigList.size()) + " Pigs";
    EXPECT_EQ(m.page().UnlockedPigsText->text, expected);
    EXPECT_EQ(m.page().Entries().size(), m.ui().Pigs()->PigList.size()) << "one plank per pig";
}

TEST(PigSelect, TappingAnOwnedPlankEquipsItsPigWritesTheSaveAndShowsItInTheHeader) {
    Menu m;
    m.OpenPage();
    const std::string before = m.save().CurrentPig();
    const std::string chosen = "pridepig";
    // Taken after the page has opened, so that a blip played on the way there is not counted as
    // the plank's.
    const int blips = m.h.CountPlayed("optionBlip");
    m.TapPlank(chosen);
    EXPECT_EQ(m.save().CurrentPig(), chosen);
    // Read with no wait after the tap, so the save has to be written as part of choosing and not
    // at some later moment.
    EXPECT_EQ(OnDisk(m.h).CurrentPig, chosen);
    EXPECT_EQ(m.page().pigName->text, m.pig(chosen).PigName());
    EXPECT_EQ(m.page().image->sprite, m.pig(chosen).Sprite()->sprite);
    EXPECT_EQ(m.entry(chosen).CurrentState(), EntryState::Selected);
    EXPECT_EQ(m.entry(before).CurrentState(), EntryState::Unselected) << "the previous pig falls back";
    EXPECT_FALSE(m.entry(before).checkMark->ActiveSelf());
    EXPECT_EQ(m.h.CountPlayed("optionBlip"), blips + 1);
    EXPECT_EQ(m.h.GetBoat().pigSprite->sprite, m.pig(chosen).Sprite()->sprite) << "the boat shows it";

    // The selected plank again: nothing happens.
    m.h.Haptics().Clear();
    // The haptics were cleared just before, so anything fired now would come from this second tap.
    m.TapPlank(chosen);
    EXPECT_EQ(m.h.CountPlayed("optionBlip"), blips + 1);
    EXPECT_TRUE(m.h.Haptics().Fired().empty());
}

TEST(PigSelect, ALockedPlankOpensTheShowcaseAndNeverEquips) {
    // The menu is built without an edit, so nothing here adds this pig to the save and its plank
    // stays locked.
    const std::string locked = PigOf(Rarity::Uncommon);
    Menu m;
    m.OpenPage();
    EXPECT_EQ(m.entry(locked).CurrentState(), EntryState::Locked);
    EXPECT_TRUE(m.entry(locked).lockedArrow->ActiveSelf());
    EXPECT_FALSE(m.entry(locked).levelMeter->ActiveSelf());
    EXPECT_EQ(m.entry(locked).iconBacking->material, Material::Desaturated);
    m.TapPlank(locked);
    EXPECT_EQ(m.save().CurrentPig(), "pig");
    ASSERT_TRUE(m.showcase().GetObject().ActiveSelf());
    // Compares addresses: the showcase has to point at the pig in the game's own list, not at an
    // equal copy.
    EXPECT_EQ(m.showcase().ShownPig(), &m.pig(locked));
}

TEST(PigSelect, WithVibrationOffChoosingMakesItsSoundButNoHaptic) {
    Menu m([](SaveFile& s) { s.VibrationOn = false; });
    m.OpenPage();
    m.TapPlank("pridepig");
    EXPECT_EQ(m.save().CurrentPig(), "pridepig");
    // Nothing was cleared beforehand, so this covers the opening of the page as well as the tap.
    EXPECT_TRUE(m.h.Haptics().Fired().empty());
    EXPECT_GT(m.h.CountPlayed("optionBlip"), 0);
}

TEST(PigSelect, TheUpgradeBubbleAsksOnlyForARankedPigBelowTheTopThatCanBePaid) {
    struct Case {
        const char* name;
        Rarity rarity;
        int rank;
        int coins;
        bool shown;
    };
    // Each hidden case has a single cause. With 500 coins the price can't be what hides the bubble
    // at rank 3 or for the base pig, and 49 against 50 shows that having exactly the price is
    // enough.
    const Case cases[] = {
        {"a rare pig at rank 2 with exactly 50 coins", Rarity::Rare, 2, 50, true},
        {"at rank 3", Rarity::Rare, 3, 500, false},
        {"with 49 coins", Rarity::Rare, 2, 49, false},
        {"a base pig", Rarity::Base, 1, 500, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A base pig is the second of its rarity, the others the first of theirs. Base pigs are
        // not added to the save below, so the rank in their row goes unused.
        const std::string id = PigOf(c.rarity, c.rarity == Rarity::Base ? 1 : 0);
        Menu m([&](SaveFile& s) {
            if (c.rarity != Rarity::Base) Own(s, id, c.rank);
            s.CurrentPig = id;
            s.coinksValue = c.coins;
        });
        m.OpenPage();
        EXPECT_EQ(m.page().upgradeBubble->ActiveSelf(), c.shown);
    }
}

TEST(PigSelect, APigWithoutRanksHasNoMeterButItsRankIsWritten) {
    const std::string id = PigOf(Rarity::NoRanks);
    Menu m([&](SaveFile& s) {
        Own(s, id);
        s.CurrentPig = id;
    });
    m.OpenPage();
    EXPECT_FALSE(m.page().levelMeter->ActiveSelf());
    EXPECT_EQ(m.page().levelText->text, "1");
    EXPECT_FALSE(m.entry(id).levelMeter->ActiveSelf());
    EXPECT_EQ(m.entry(id).levelText->text, "1");
}

// The save keeps the odd rank and the display limits it: 7 shows as 3, while 0 and -4 show as 1.
// The 2 checks that a valid rank passes through unchanged.
TEST(PigSelect, ASavedRankOutsideOneToThreeShowsAsTheNearestOfThem) {
    struct Case {
        int saved;
        int shown;
    };
    for (const Case c : {Case{7, 3}, Case{0, 1}, Case{-4, 1}, Case{2, 2}}) {
        SCOPED_TRACE("saved rank " + std::to_string(c.saved));
        const std::string id = PigOf(Rarity::Common);
        Menu m([&](SaveFile& s) {
            Own(s, id, c.saved);
            s.CurrentPig = id;
        });
        m.OpenPage();
        EXPECT_EQ(ShownNotches(m.page().levelNotches), c.shown);
        EXPECT_EQ(m.page().levelText->text, std::to_string(c.shown));
        EXPECT_EQ(ShownNotches(m.entry(id).levelNotches), c.shown);
        EXPECT_EQ(m.entry(id).levelText->text, std::to_string(c.shown));
        // And the showcase's rank widget: its marker and pips stay on its three ranks.
        m.page().OpenShowcase();
        const PigRankScript& widget = *m.showcase().PigRankScriptObj;
        EXPECT_EQ(ShownNotches(widget.Pips), c.shown);
        // Ranks start at 1 and the positions at 0, so rank 3 uses index 2. A saved 7 taken as it
        // is would give index 6, beyond the three ranks.
        EXPECT_EQ(widget.PigRankIcon->anchoredPosition.x,
                  widget.PigRankPositions[static_cast<std::size_t>(c.shown - 1)]->anchoredPosition.x);
    }
}

TEST(PigSelect, TheListScrollsByDragAndByWheelAndADragChoosesNothing) {
    Menu m;
    m.OpenPage();
    RectTransform& content = *m.page().listScroll->content;
    // A vertical position of 1 is the top of the list, which leaves the whole list to scroll
    // through.
    m.page().listScroll->SetNormalizedPosition({0.0f, 1.0f});
    m.h.Frames(1);
    const float top = content.anchoredPosition.y;
    // A finger on the first plank pushed up the screen: the list follows, nothing is chosen.
    const Vec2 start = m.h.ScreenPoint(m.entry("pridepig").GetObject());
    // Screen y grows downwards, so taking 700 away moves the finger up, while the content's own y
    // grows as the list scrolls down.
    m.h.Drag(start, {start.x, start.y - 700.0f}, 14);
    m.h.Seconds(1.0);
    EXPECT_GT(content.anchoredPosition.y, top + 500.0f) << "the content moved up with the finger";
    EXPECT_EQ(m.save().CurrentPig(), "pig");
    // Read after a second's wait, so that movement left over from the drag is not credited to the
    // wheel.
    const float dragged = content.anchoredPosition.y;
    m.h.Wheel(m.h.ScreenPoint(m.page().listScroll->GetObject()), -3.0f);
    m.h.Seconds(0.5);
    EXPECT_GT(content.anchoredPosition.y, dragged + 200.0f) << "three notches towards the player scroll on down";
}

TEST(PigSelect, TheFirstWinPopupPaysItsGiftOnceAndShowsOncePerSave) {
    const std::string folder = MakeTempFolder("oink-popup");
    {
        // The inner scope ends this game before the second one opens the same folder.
        Menu m({}, folder);
        m.OpenPage();
        m.page().ShowUpgradePopupNotice();
        ASSERT_TRUE(m.page().upgradePopupNotice->ActiveSelf());
        EXPECT_TRUE(m.page().upgradePopupAnimator->GetBool("Show Popup"));
        EXPECT_EQ(m.h.CountPlayed("notification"), 1);
        m.h.Seconds(0.5);
        const int coins = m.save().CurrentSaveFile().coinksValue;
        // Looked up once, so both taps go to the same button even while the popup is closing.
        Object& button = *m.h.Find("CollectButton");
        m.h.Tap(button);
        m.h.Tap(button);  // a second tap while the popup closes
        EXPECT_EQ(m.save().CurrentSaveFile().coinksValue, coins + m.h.Prices().firstWinGift) << "paid once";
        EXPECT_EQ(OnDisk(m.h).coinksValue, coins + m.h.Prices().firstWinGift) << "and written";
        EXPECT_TRUE(OnDisk(m.h).hasWonPigOnGacha);
        EXPECT_TRUE(m.page().upgradePromptMenuTab->ActiveSelf());
        EXPECT_EQ(m.h.CountPlayed("sploshe"), 1);
        // The popup stays active until its closing time has passed; the extra 0.1 s steps over
        // that boundary.
        m.h.Seconds(PigSelectMenu::POPUP_CLOSE_TIME + 0.1);
        EXPECT_FALSE(m.page().upgradePopupNotice->ActiveSelf());
        m.page().ShowUpgradePopupNotice();
        EXPECT_FALSE(m.page().upgradePopupNotice->ActiveSelf()) << "never a second time";
    }
    {
        // With keepSave no fresh record is supplied, so only what the first game wrote to the
        // folder can hold the popup back.
        Menu again({}, folder, true);
        again.page().ShowUpgradePopupNotice();
        EXPECT_FALSE(again.page().upgradePopupNotice->ActiveSelf()) << "not after a restart either";
    }
    RemoveFolder(folder);
}

TEST(PigSelect, AnIdWithoutAPlankFindsNothingAndSaysSo) {
    Menu m;
    const std::size_t lines = m.h.Logs().Lines().size();
    // Asks the page directly, because the kit's entry() dereferences the result and this one is
    // null.
    EXPECT_EQ(m.page().FindEntry("nosuchpig"), nullptr);
    // Has to hold before the next line: it ensures that the last log line is the one this search
    // added.
    ASSERT_EQ(m.h.Logs().Lines().size(), lines + 1);
    EXPECT_NE(m.h.Logs().Lines().back().find("nosuchpig"), std::string::npos);
}

}  // namespace
}  // namespace oink
