// The keyboard through the UI: Tab and the arrows walk the controls a pointer could reach and
// see, in reading order, Enter and Space press, Esc goes to the front screen only, a window in
// front takes the focus, lists scroll and bring every entry into view, and a tap puts the
// keyboard down.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/ui/ContentSizeFitter.h"
#include "platform/ui/FocusRing.h"
#include "platform/ui/KeyboardNavigation.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/RectMask.h"
#include "platform/ui/ScreenKeys.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/UiTestKit.h"

namespace oink {
namespace {

using Key = KeyEvent::Key;

// Each test starts from this one screen, back, with three buttons and no default focus. Tests that
// need a window in front build it themselves with a higher sortingOrder.
class KeyboardNavigationTest : public ::testing::Test, protected UiTestKit {
protected:
    // The members below are initialised before this body runs, so back already exists here. The
    // closing Frames() runs the UI once with the buttons in place before a test sends its first
    // key.
    KeyboardNavigationTest() {
        back.AddComponent<ScreenKeys>().onCancel = [this] { cancelled.push_back("back"); };
        // Two on the top row (the right one a little lower: still the same row), one below.
        a = &AddButton(back, "A", {100, 2000, 300, 150});
        // B spans 1980 to 2130 and A 2000 to 2150, so they share 130 of their 150 units of height.
        // That overlap makes them one row, read left to right.
        b = &AddButton(back, "B", {700, 1980, 300, 150});
        c = &AddButton(back, "C", {400, 1500, 300, 150});
        Frames();
    }

    // The handler captures name by value because it runs long after the caller's string is gone.
    // Names reach the log in the order of the presses, whichever parent the button sits under.
    Button& AddButton(Object& parent, const std::string& name, Rect r) {
        Button& button = MakeElement(parent, name, r).AddComponent<Button>();
        button.onClick.Subscribe([this, name] { clicked.push_back(name); });
        return button;
    }
    // Queues the key and then runs the UI, so focus and clicks can be checked as soon as this
    // returns. It sends the key event only; a test that needs the key held down also calls
    // SetKeyHeld.
    void Press(Key key, bool shift = false) {
        world.GetInput().PushKey({key, shift});
        Frames();
    }
    // Null when nothing has the focus, which is how every test here begins.
    [[nodiscard]] Component* Focused() { return KeyboardNavigation::Focused(world); }

    Object& back = MakeCanvas("back");
    Button* a = nullptr;
    Button* b = nullptr;
    Button* c = nullptr;
    // Neither log is cleared during a test, so an expected list names every press since the start
    // and also proves that nothing else was pressed.
    std::vector<std::string> clicked;
    std::vector<std::string> cancelled;
};

TEST_F(KeyboardNavigationTest, TabWalksTheControlsInReadingOrderAndEnterPressesTheOneFocused) {
    // The steps form one walk: each starts where the last one ended. Right takes B to C although C
    // lies lower and to the left, so Left and Right follow reading order as Tab does, while Down
    // looks for a row below.
    const struct {
        Key key;
        bool shift;
        Button* want;
    } steps[] = {
        {Key::Tab, false, a},  // nothing had focus: the first
        {Key::Tab, false, b},  {Key::Right, false, c}, {Key::Tab, false, a},  // wraps round
        {Key::Tab, true, c},   {Key::Left, false, b},  {Key::Down, false, c},
    };
    for (const auto& step : steps) {
        Press(step.key, step.shift);
        EXPECT_EQ(Focused(), step.want) << "after key " << static_cast<int>(step.key) << (step.shift ? " with shift" : "");
    }
    EXPECT_TRUE(clicked.empty()) << "moving the focus presses nothing";
    Press(Key::Enter);
    EXPECT_EQ(clicked, std::vector<std::string>{"C"});
    EXPECT_TRUE(KeyboardNavigation::FocusShown(world));
}

TEST_F(KeyboardNavigationTest, TheFocusFrameSitsAroundTheFocusedControlAndHidesAfterATap) {
    Object& overlay = MakeCanvas("overlay");
    // The frame's canvas lies in front of back but has no ScreenKeys, and the Tabs below still
    // walk back's buttons.
    overlay.GetComponent<Canvas>()->sortingOrder = 50;
    Object& frame = MakeElement(overlay, "frame", {0, 0, 10, 10});
    // Kept out of pointer hits, because the frame lies over the very control it marks and must not
    // come between that control and a pointer.
    frame.GetComponent<Image>()->raycastTarget = false;
    FocusRing& ring = frame.AddComponent<FocusRing>();
    ring.padding = 10.0f;
    Frames();
    EXPECT_FALSE(frame.GetComponent<Image>()->Enabled()) << "no keyboard in use yet";
    EXPECT_TRUE(ring.UpdatesAtRest()) << "hidden until a key wakes it";

    Press(Key::Tab);
    Press(Key::Tab);
    Frames();
    EXPECT_TRUE(frame.GetComponent<Image>()->Enabled());
    // B is {700, 1980, 300, 150}; the padding of 10 on each side moves the corner to 690, 1970 and
    // adds 20 to both width and height.
    ExpectRect(frame.GetComponent<RectTransform>()->CanvasRect(), {690, 1970, 320, 170}, "around B");

    // A tap elsewhere puts the keyboard down: the frame hides, and the next Tab only shows it
    // again where it was.
    Down({50, 50});
    // The point 50, 50 lies on none of the three buttons, so the tap changes only whether the
    // focus is shown.
    Up({50, 50});
    Frames(2);
    EXPECT_FALSE(frame.GetComponent<Image>()->Enabled());
    EXPECT_TRUE(ring.UpdatesAtRest());
    Press(Key::Tab);
    // Had this Tab moved the focus, it would be on C. The first key after a tap is spent on
    // showing the place again.
    EXPECT_EQ(Focused(), b);
    EXPECT_TRUE(KeyboardNavigation::FocusShown(world));
    EXPECT_TRUE(frame.GetComponent<Image>()->Enabled()) << "the key woke the frame in its own frame";
}

TEST_F(KeyboardNavigationTest, AWindowInFrontTakesEscEnterAndTheFocusAndHandsThemBackWhenItCloses) {
    Object& window = MakeCanvas("window");
    window.GetComponent<Canvas>()->sortingOrder = 10;
    MakeElement(window, "dim", {0, 0, 1080, 2340});  // takes every tap, as a window's backdrop does
    Button& ok = AddButton(window, "OK", {400, 800, 300, 150});
    Button& cancelButton = AddButton(window, "Cancel", {400, 600, 300, 150});
    ScreenKeys& keys = window.AddComponent<ScreenKeys>();
    keys.defaultFocus = {&ok};
    keys.onCancel = [this] { cancelled.push_back("window"); };
    // Hidden before the first key, so that the keyboard comes into use on the back screen and the
    // window's later arrival has to take the focus away from A.
    window.SetActive(false);
    Press(Key::Tab);  // the keyboard is in use on the back screen
    EXPECT_EQ(Focused(), a);

    window.SetActive(true);
    Frames();
    EXPECT_EQ(Focused(), &ok) << "the window came to the front: its default has the focus";
    Press(Key::Tab);
    EXPECT_EQ(Focused(), &cancelButton);
    Press(Key::Tab);
    EXPECT_EQ(Focused(), &ok) << "the controls behind the backdrop are out of reach";
    Press(Key::Enter);
    Press(Key::Escape);
    EXPECT_EQ(clicked, std::vector<std::string>{"OK"});
    EXPECT_EQ(cancelled, std::vector<std::string>{"window"});

    // A front screen without an Esc action keeps Esc from the one behind.
    keys.onCancel = nullptr;
    // The log still holds a single entry: this Esc ran neither the window's old action nor the one
    // on back.
    Press(Key::Escape);
    EXPECT_EQ(cancelled, std::vector<std::string>{"window"});

    window.SetActive(false);
    Frames();
    // A had the focus before the window opened, but it is not given back: without a default the
    // focus is empty until the next key moves it.
    EXPECT_EQ(Focused(), nullptr) << "the back screen has no default";
    Press(Key::Escape);
    EXPECT_EQ(cancelled, (std::vector<std::string>{"window", "back"}));
}

TEST_F(KeyboardNavigationTest, SpacePressesWhatHasFocusAndOtherwiseStaysATouch) {
    Input& input = world.GetInput();
    // The held state and the key event are separate inputs. Space needs both here, since the touch
    // comes from the hold and the button press from the event.
    input.SetKeyHeld(true);
    Press(Key::Space);
    EXPECT_TRUE(clicked.empty());
    EXPECT_EQ(input.TouchCount(), 1) << "nothing to press: Space holds like a finger";
    input.SetKeyHeld(false);
    Frames();

    // Nothing has the focus at this point, so the press below reaches B purely as the screen's
    // default.
    back.GetComponent<ScreenKeys>()->defaultFocus = {b};
    input.SetKeyHeld(true);
    Press(Key::Space);
    EXPECT_EQ(clicked, std::vector<std::string>{"B"});
    EXPECT_EQ(input.TouchCount(), 0) << "the press was the button's, not the boat's";
    // The key is still held, so further frames must not turn the rest of the same hold into a
    // touch.
    Frames();
    EXPECT_EQ(input.TouchCount(), 0);
}

TEST_F(KeyboardNavigationTest, EnterFlipsAFocusedToggleAndSkipsControlsThatCannotBePressed) {
    Toggle& toggle = MakeElement(back, "toggle", {100, 1000, 300, 150}).AddComponent<Toggle>();
    // Two ways of being out of play: B stays visible but cannot be pressed, while C is switched
    // off altogether. The second Tab therefore goes from A straight to the toggle.
    b->interactable = false;
    c->GetObject().SetActive(false);
    Press(Key::Tab);
    Press(Key::Tab);
    EXPECT_EQ(Focused(), &toggle) << "B and C are skipped";
    Press(Key::Enter);
    EXPECT_TRUE(toggle.IsOn());
    Press(Key::Space);
    EXPECT_FALSE(toggle.IsOn());
}

TEST_F(KeyboardNavigationTest, TheArrowsScrollTheScreensListAndFocusBringsAnEntryIntoView) {
    Object& window = MakeCanvas("list");
    window.GetComponent<Canvas>()->sortingOrder = 10;
    MakeElement(window, "dim", {0, 0, 1080, 2340});
    Object& viewport = MakeElement(window, "viewport", {40, 400, 1000, 1000});
    viewport.AddComponent<RectMask>();
    ScrollView& scroll = viewport.AddComponent<ScrollView>();
    scroll.wheelStep = 100.0f;
    Object& content = world.CreateObject("content", &viewport.GetTransform());
    RectTransform& rect = content.AddComponent<RectTransform>();
    // Anchored to the viewport's top edge with the pivot at its own top, the content sits at 0
    // when unscrolled, and anchoredPosition.y is the distance scrolled down the list.
    rect.Set({0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 0});
    content.AddComponent<VerticalLayoutGroup>().controlChildWidth = true;
    content.AddComponent<ContentSizeFitter>();
    std::vector<Button*> entries;
    // Twenty entries of 200 make 4000 units in a window of 1000, so entry i covers 200 * i to 200
    // * i + 200 down the list.
    for (int i = 0; i < 20; ++i) entries.push_back(&AddButton(content, "entry " + std::to_string(i), {0, 0, 0, 200}));
    scroll.content = &rect;
    ScreenKeys& keys = window.AddComponent<ScreenKeys>();
    keys.scroll = &scroll;
    Frames();

    // No control has the focus yet, so the arrow moves the list named in keys.scroll by one
    // wheelStep instead of moving a focus.
    Press(Key::Down);
    EXPECT_FLOAT_EQ(rect.anchoredPosition.y, 100.0f) << "one notch down";
    Press(Key::Up);
    EXPECT_FLOAT_EQ(rect.anchoredPosition.y, 0.0f);
    Press(Key::PageDown);
    EXPECT_FLOAT_EQ(rect.anchoredPosition.y, 850.0f) << "a page: 85% of the 1000-unit window";

    // Entries out of the window can still take the focus, and come into view.
    for (int i = 0; i < 16; ++i) Press(Key::Tab, true);
    // With no focus to start from, the first Shift+Tab takes the last entry, 19, and fifteen more
    // lead to 19 - 15 = 4.
    EXPECT_EQ(Focused(), entries[4]);
    // Bringing an entry into view may take several frames, so the position is read only after the
    // list has had time to arrive.
    Frames(30);
    const Rect shown = entries[4]->GetObject().GetComponent<RectTransform>()->CanvasRect();
    // The viewport covers 400 to 1400 in canvas units, and the entry must lie wholly between the
    // two.
    EXPECT_GE(shown.y, 400.0f);
    EXPECT_LE(shown.y + shown.height, 1400.0f) << "entry 4 was scrolled into the window";
    Press(Key::Enter);
    EXPECT_EQ(clicked, std::vector<std::string>{"entry 4"});
}

TEST_F(KeyboardNavigationTest, WhatAPointerCouldNotReachOrSeeIsNeverAStopNorPressed) {
    const struct {
        const char* name;
        // A function rather than a ready button, so each hidden control is created only when its
        // turn comes and no two cases are on the screen together.
        std::function<Button&()> make;
    } cases[] = {
        {"below the screen (a panel lowered out of sight)",
         [this]() -> Button& { return AddButton(back, "hidden", {100, -400, 300, 150}); }},
        {"right of the screen",
         [this]() -> Button& { return AddButton(back, "hidden", {1200, 1000, 300, 150}); }},
        {"in an opacity group faded to 0",
         [this]() -> Button& {
             Object& group = MakeElement(back, "group", {0, 0, 1080, 2340}, false);
             // The button keeps its own opaque image; only the group above it is faded, so the
             // check has to take in the opacity of its parents.
             group.AddComponent<CanvasGroup>().alpha = 0.0f;
             return AddButton(group, "hidden", {100, 1000, 300, 150});
         }},
        {"drawn fully transparent",
         [this]() -> Button& {
             Button& b = AddButton(back, "hidden", {100, 1000, 300, 150});
             b.GetObject().GetComponent<Image>()->color = Color::Clear();
             return b;
         }},
        {"outside the rectangle mask it sits in",
         [this]() -> Button& {
             Object& clip = MakeElement(back, "clip", {0, 700, 500, 500}, false);
             clip.AddComponent<RectMask>();
             // Placed at 600 inside a mask 500 wide, it covers 600 to 900 across and 800 to 950 up
             // the canvas: well on the screen, and hidden by the mask alone.
             return AddButton(clip, "hidden", {600, 100, 300, 150});
         }},
        {"scaled to nothing",
         [this]() -> Button& {
             Button& b = AddButton(back, "hidden", {100, 1000, 300, 150});
             b.GetTransform().SetLocalScale({0.0f, 0.0f, 1.0f});
             return b;
         }},
    };
    for (const auto& kind : cases) {
        SCOPED_TRACE(kind.name);
        Button& hidden = kind.make();
        Frames();
        EXPECT_FALSE(KeyboardNavigation::IsStop(world, hidden));
        std::vector<Component*> walked;
        // Three stops and one more Tab: the fourth must be A again, so a hidden control that was
        // counted as a stop would show up in the walk.
        for (int i = 0; i < 4; ++i) {
            Press(Key::Tab);
            walked.push_back(Focused());
        }
        EXPECT_EQ(walked, (std::vector<Component*>{a, b, c, a})) << "round the three that show";
        // Nor does Enter press it as the screen's default.
        back.GetComponent<ScreenKeys>()->defaultFocus = {&hidden};
        // Dropping the focus makes Enter fall back on the default, which is the hidden button. It
        // also lets the next case's walk begin at A again.
        world.GetInput().Focus().control.Reset();
        Press(Key::Enter);
        EXPECT_TRUE(clicked.empty());
        // Emptied before the button is destroyed, so the next case starts as the first did, with
        // no default on the screen.
        back.GetComponent<ScreenKeys>()->defaultFocus.clear();
        world.DestroyImmediate(hidden.GetObject());
        Frames();
    }
}

TEST_F(KeyboardNavigationTest, AFocusedControlThatFadesOutHandsTheFocusToTheScreensDefault) {
    back.GetComponent<ScreenKeys>()->defaultFocus = {a};
    Press(Key::Tab);
    Press(Key::Tab);
    Press(Key::Tab);
    ASSERT_EQ(Focused(), c);
    // C stays active and interactable; only its opacity changes, and the focus must leave it
    // without any key being pressed.
    c->GetObject().AddComponent<CanvasGroup>().alpha = 0.0f;
    Frames();
    EXPECT_EQ(Focused(), a) << "the frame never stays on what cannot be seen";
    Press(Key::Enter);
    EXPECT_EQ(clicked, std::vector<std::string>{"A"});
}

// A window over everything: a title button, a list of 20 planks (each with a small inspect
// button at its right end) in a 1000-unit window, and a Done button below it. Its keys set no
// list of their own: the list is found from the entries.
class KeyboardListTest : public KeyboardNavigationTest {
protected:
    // The base fixture has already built back with A, B and C, which stay active behind this
    // window. The dim element covers them, so no walk in these tests may stop there.
    KeyboardListTest() {
        window.GetComponent<Canvas>()->sortingOrder = 10;
        MakeElement(window, "dim", {0, 0, 1080, 2340});
        // The title starts at 1500, above the viewport's top edge at 1400, and Done ends at 300,
        // below its bottom edge at 400. In reading order the whole list comes between them.
        title = &AddButton(window, "title", {400, 1500, 300, 150});
        Object& viewport = MakeElement(window, "viewport", {40, 400, 1000, 1000});
        viewport.AddComponent<RectMask>();
        scroll = &viewport.AddComponent<ScrollView>();
        scroll->wheelStep = 100.0f;
        Object& c = world.CreateObject("content", &viewport.GetTransform());
        content = &c.AddComponent<RectTransform>();
        content->Set({0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 0});
        c.AddComponent<VerticalLayoutGroup>().controlChildWidth = true;
        c.AddComponent<ContentSizeFitter>();
        for (int i = 0; i < 20; ++i) {
            Button& plank = AddButton(c, "plank " + std::to_string(i), {0, 0, 0, 200});
            planks.push_back(&plank);
            // The glass is a child of its plank and sits 50 units in from the plank's top and
            // bottom, so glass i covers 200 * i + 50 to 200 * i + 150 down the list. It is a stop
            // of its own, after the plank.
            glasses.push_back(&AddButton(plank.GetObject(), "glass " + std::to_string(i), {850, 50, 100, 100}));
        }
        scroll->content = content;
        done = &AddButton(window, "done", {400, 150, 300, 150});
        window.AddComponent<ScreenKeys>();
        Frames();
    }
    // Gives a scroll started by a focus change time to finish; call it before checking what is in
    // view.
    void Settle() { Frames(30); }
    bool InView(Component* c) { return scroll->InView(c->GetTransform()); }

    Object& window = MakeCanvas("window");
    Button* title = nullptr;
    Button* done = nullptr;
    ScrollView* scroll = nullptr;
    RectTransform* content = nullptr;
    std::vector<Button*> planks;
    std::vector<Button*> glasses;
};

TEST_F(KeyboardListTest, TabWalksEveryEntryOfTheListInItsOrderBeforeWhatLiesBelowIt) {
    Press(Key::Tab);
    ASSERT_EQ(Focused(), title);
    for (int i = 0; i < 20; ++i) {
        SCOPED_TRACE(i);
        Press(Key::Tab);
        EXPECT_EQ(Focused(), planks[static_cast<std::size_t>(i)]);
        Press(Key::Tab);
        EXPECT_EQ(Focused(), glasses[static_cast<std::size_t>(i)]);
        // The focus moves at once, but the list may still be scrolling, so only the check of the
        // view waits.
        Settle();
        EXPECT_TRUE(InView(glasses[static_cast<std::size_t>(i)])) << "the list scrolled the entry into its window";
    }
    Press(Key::Tab);
    EXPECT_EQ(Focused(), done) << "after the last entry, not round to the top";
    Press(Key::Tab);
    EXPECT_EQ(Focused(), title);
    Press(Key::Tab, true);
    EXPECT_EQ(Focused(), done);
    Press(Key::Tab, true);
    // Going back from Done enters the list at its end, which is in the window because the walk
    // above scrolled there.
    EXPECT_EQ(Focused(), glasses[19]);
    Press(Key::Enter);
    EXPECT_EQ(clicked, std::vector<std::string>{"glass 19"});
}

TEST_F(KeyboardListTest, UpAndDownGoRowByRowThroughTheListAndOutAtItsEnds) {
    Press(Key::Tab);
    Press(Key::Down);
    // The title's middle is at 550 across, plank 0's at 540 and glass 0's at 940, so the plank is
    // the nearer stop in that row.
    EXPECT_EQ(Focused(), planks[0]) << "from the title into the list's first row";
    Press(Key::Right);
    ASSERT_EQ(Focused(), glasses[0]);
    for (int i = 1; i < 20; ++i) {
        Press(Key::Down);
        EXPECT_EQ(Focused(), glasses[static_cast<std::size_t>(i)]) << "the stop nearest across, a row down";
    }
    Settle();
    EXPECT_TRUE(InView(glasses[19]));
    Press(Key::Down);
    EXPECT_EQ(Focused(), done);
    Press(Key::Down);
    EXPECT_EQ(Focused(), done) << "nothing below the last row: no wrap";
    Press(Key::Up);
    // Up does not return to glass 19, where the focus came from: it measures afresh from Done's
    // middle at 550, 10 units from the plank's and 390 from the glass's.
    EXPECT_EQ(Focused(), planks[19]) << "Done sits under the planks' middle";
    Press(Key::Up);
    EXPECT_EQ(Focused(), planks[18]);
}

TEST_F(KeyboardListTest, PageKeysScrollTheFocusedListAndTheFocusStaysInItsWindow) {
    Press(Key::Tab);
    Press(Key::Tab);
    Press(Key::Tab);
    Press(Key::Tab);
    ASSERT_EQ(Focused(), planks[1]);
    // Plank 1 starts 200 units below the window's top edge; the place is noted so that the focus
    // can be compared with it after the page has moved.
    const float shownAt = planks[1]->GetObject().GetComponent<RectTransform>()->CanvasRect().y;
    Press(Key::PageDown);
    EXPECT_FLOAT_EQ(content->anchoredPosition.y, 850.0f) << "a page: 85% of the window";
    ASSERT_NE(Focused(), nullptr);
    EXPECT_TRUE(InView(Focused())) << "the focus went along with the page";
    // After 850 units plank 5 starts at 1000 - 850 = 150 below the window's top and plank 6 at
    // 350. Plank 1 was at 200, so plank 5 is the nearer by 50 to 150.
    EXPECT_EQ(Focused(), planks[5]) << "the plank now where plank 1 was";
    EXPECT_NEAR(planks[5]->GetObject().GetComponent<RectTransform>()->CanvasRect().y, shownAt, 100.0f);
    Press(Key::PageUp);
    EXPECT_FLOAT_EQ(content->anchoredPosition.y, 0.0f);
    EXPECT_TRUE(InView(Focused()));
}

// One key and the control that must have the focus after it; the steps of a list run in order,
// each from where the last one ended.
struct ListStep {
    Key key;
    bool shift;
    Button* want;
};

TEST_F(KeyboardListTest, TabIntoAScrolledListLandsOnTheFirstEntryItsWindowShows) {
    // The pointer has to be over the viewport for the wheel to reach this list; ten notches of
    // wheelStep 100 make the 1000 units.
    Wheel({500, 900}, -10.0f);  // 1000 units down: planks 5 to 9 show
    Frames();
    ASSERT_FLOAT_EQ(content->anchoredPosition.y, 1000.0f);
    const ListStep steps[] = {
        {Key::Tab, false, title},
        {Key::Tab, false, planks[5]},
        {Key::Tab, true, glasses[4]},  // inside the list, those cut off come in turn
    };
    for (const ListStep& step : steps) {
        Press(step.key, step.shift);
        EXPECT_EQ(Focused(), step.want) << (step.shift ? "Shift+Tab" : "Tab");
    }
    Settle();
    EXPECT_TRUE(InView(glasses[4]));
    // Only the glass has to show, so the list stops at 850 and not at 800, where the whole of
    // plank 4 would be in view.
    EXPECT_FLOAT_EQ(content->anchoredPosition.y, 850.0f) << "scrolled just enough: glass 4 (850 to 950) at the top";
}

TEST_F(KeyboardListTest, ShiftTabIntoAScrolledListLandsOnTheLastEntryItsWindowShows) {
    // The window now shows 1000 to 2000 of the list. Glass 9, at 1850 to 1950, is the last stop
    // inside it, and plank 10 starts exactly at its lower edge.
    Wheel({500, 900}, -10.0f);
    Frames();
    const ListStep steps[] = {
        {Key::Tab, false, title},     {Key::Tab, true, done},
        {Key::Tab, true, glasses[9]}, {Key::Tab, true, planks[9]},
        {Key::Tab, false, glasses[9]}, {Key::Tab, false, planks[10]},  // the list goes on past its window
    };
    for (const ListStep& step : steps) {
        Press(step.key, step.shift);
        EXPECT_EQ(Focused(), step.want) << (step.shift ? "Shift+Tab" : "Tab");
    }
}

}  // namespace
}  // namespace oink
