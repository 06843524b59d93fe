// The keyboard through the UI: Tab and the arrows walk the reachable controls in reading order,
// Enter and Space press, Esc goes to the front screen only, a window in front takes the focus,
// lists scroll, and a tap puts the keyboard down.
#include <gtest/gtest.h>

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

// Keys are pushed into the world's input, frames are run, and the focused component is then
// compared with the expected control. The fixture holds one screen with three buttons; clicks
// append names to one list and Esc actions to another, so a test can check both what ran and in
// which order. Tests that need a second screen add a canvas with a higher sorting order in front
// of the first. Input and screen changes need frames to pass before their effect is read.
class KeyboardNavigationTest : public ::testing::Test, protected UiTestKit {
protected:
    KeyboardNavigationTest() {
        back.AddComponent<ScreenKeys>().onCancel = [this] { cancelled.push_back("back"); };
        // Two on the top row (the right one a little lower: still the same row), one below.
        a = &AddButton(back, "A", {100, 2000, 300, 150});
        // Canvas y grows upwards: A covers 2000 to 2150 and B 1980 to 2130, so a 20-unit
        // difference must not split the row, while C ends at 1650, well below both.
        b = &AddButton(back, "B", {700, 1980, 300, 150});
        c = &AddButton(back, "C", {400, 1500, 300, 150});
        Frames();
    }

    // The name is captured by copy because the argument may be a temporary string, gone long
    // before the click arrives.
    Button& AddButton(Object& parent, const std::string& name, Rect r) {
        Button& button = MakeElement(parent, name, r).AddComponent<Button>();
        button.onClick.Subscribe([this, name] { clicked.push_back(name); });
        return button;
    }
    // Sends the key event only. The held state that can turn Space into a touch is set separately
    // through SetKeyHeld.
    void Press(Key key, bool shift = false) {
        world.GetInput().PushKey({key, shift});
        Frames();
    }
    [[nodiscard]] Component* Focused() { return KeyboardNavigation::Focused(world); }

    // Initialised before the constructor body, which already adds components and buttons to it.
    Object& back = MakeCanvas("back");
    Button* a = nullptr;
    Button* b = nullptr;
    Button* c = nullptr;
    std::vector<std::string> clicked;
    std::vector<std::string> cancelled;
};

TEST_F(KeyboardNavigationTest, TabWalksTheControlsInReadingOrderAndEnterPressesTheOneFocused) {
    // Right and Down step forward like Tab, and Left steps back like Shift+Tab: Right from B, the
    // end of the top row, goes on to C below. Tab from C wraps to A, and Shift+Tab from A wraps
    // back to C.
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
    // The last step left the focus on C, so that is the one click expected.
    Press(Key::Enter);
    EXPECT_EQ(clicked, std::vector<std::string>{"C"});
    EXPECT_TRUE(KeyboardNavigation::FocusShown(world));
}

TEST_F(KeyboardNavigationTest, TheFocusFrameSitsAroundTheFocusedControlAndHidesAfterATap) {
    Object& overlay = MakeCanvas("overlay");
    overlay.GetComponent<Canvas>()->sortingOrder = 50;
    Object& frame = MakeElement(overlay, "frame", {0, 0, 10, 10});
    // The frame is drawn above the controls, so it must not catch taps meant for them.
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
    // B is {700, 1980, 300, 150}; a padding of 10 on every side moves the corner by -10 and adds
    // 20 to both width and height.
    ExpectRect(frame.GetComponent<RectTransform>()->CanvasRect(), {690, 1970, 320, 170}, "around B");

    // A tap elsewhere puts the keyboard down: the frame hides, and the next Tab only shows it
    // again where it was.
    Down({50, 50});
    // The point lies outside all three buttons, so the tap has no control to press.
    Up({50, 50});
    Frames(2);
    EXPECT_FALSE(frame.GetComponent<Image>()->Enabled());
    EXPECT_TRUE(ring.UpdatesAtRest());
    Press(Key::Tab);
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
    // OK is also the upper of the two buttons, so the default and the reading order agree on where
    // the walk starts.
    keys.defaultFocus = {&ok};
    keys.onCancel = [this] { cancelled.push_back("window"); };
    // Hidden first, so that the next Tab lands on the back screen and the later activation has a
    // focus to take away.
    window.SetActive(false);
    Press(Key::Tab);  // the keyboard is in use on the back screen
    EXPECT_EQ(Focused(), a);

    window.SetActive(true);
    Frames();
    EXPECT_EQ(Focused(), &ok) << "the window came to the front: its default has the focus";
    Press(Key::Tab);
    EXPECT_EQ(Focused(), &cancelButton);
    // Cancel is the window's last control; the walk wraps inside the window instead of going on to
    // A.
    Press(Key::Tab);
    EXPECT_EQ(Focused(), &ok) << "the controls behind the backdrop are out of reach";
    Press(Key::Enter);
    Press(Key::Escape);
    EXPECT_EQ(clicked, std::vector<std::string>{"OK"});
    EXPECT_EQ(cancelled, std::vector<std::string>{"window"});

    // A front screen without an Esc action keeps Esc from the one behind.
    keys.onCancel = nullptr;
    // Neither list entry is added: the window has nothing to run, and the back screen's action
    // must not run in its place.
    Press(Key::Escape);
    EXPECT_EQ(cancelled, std::vector<std::string>{"window"});

    window.SetActive(false);
    Frames();
    // A had the focus before the window opened, yet it is not restored. Esc still works below,
    // because it belongs to the screen and needs no focused control.
    EXPECT_EQ(Focused(), nullptr) << "the back screen has no default";
    Press(Key::Escape);
    EXPECT_EQ(cancelled, (std::vector<std::string>{"window", "back"}));
}

TEST_F(KeyboardNavigationTest, SpacePressesWhatHasFocusAndOtherwiseStaysATouch) {
    Input& input = world.GetInput();
    input.SetKeyHeld(true);
    // The back screen has no default focus yet and no Tab was sent, so there is no button for
    // Space to press.
    Press(Key::Space);
    EXPECT_TRUE(clicked.empty());
    EXPECT_EQ(input.TouchCount(), 1) << "nothing to press: Space holds like a finger";
    input.SetKeyHeld(false);
    Frames();

    // A default focus alone is enough for Space to press B; no Tab has to come first.
    back.GetComponent<ScreenKeys>()->defaultFocus = {b};
    input.SetKeyHeld(true);
    Press(Key::Space);
    EXPECT_EQ(clicked, std::vector<std::string>{"B"});
    EXPECT_EQ(input.TouchCount(), 0) << "the press was the button's, not the boat's";
    // The key is still held here, so a further frame checks that the rest of the same hold does
    // not turn into a touch.
    Frames();
    EXPECT_EQ(input.TouchCount(), 0);
}

TEST_F(KeyboardNavigationTest, EnterFlipsAFocusedToggleAndSkipsControlsThatCannotBePressed) {
    Toggle& toggle = MakeElement(back, "toggle", {100, 1000, 300, 150}).AddComponent<Toggle>();
    b->interactable = false;
    c->GetObject().SetActive(false);
    // The toggle sits below the buttons at y 1000, so with B disabled and C inactive the walk is
    // A, then the toggle.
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
    // Anchored to the viewport's top edge with the pivot at the top, so an anchored y of 0 shows
    // the start of the list and scrolling down raises it.
    rect.Set({0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 0});
    content.AddComponent<VerticalLayoutGroup>().controlChildWidth = true;
    content.AddComponent<ContentSizeFitter>();
    std::vector<Button*> entries;
    // Twenty entries of 200 make 4000 units of content in a 1000-unit window. Their width can be 0
    // because the column sets it.
    for (int i = 0; i < 20; ++i) entries.push_back(&AddButton(content, "entry " + std::to_string(i), {0, 0, 0, 200}));
    scroll.content = &rect;
    ScreenKeys& keys = window.AddComponent<ScreenKeys>();
    // With a list set here, Up, Down and PageDown scroll it; without one, Down moves the focus, as
    // in the walk over A, B and C.
    keys.scroll = &scroll;
    Frames();

    Press(Key::Down);
    EXPECT_FLOAT_EQ(rect.anchoredPosition.y, 100.0f) << "one notch down";
    Press(Key::Up);
    EXPECT_FLOAT_EQ(rect.anchoredPosition.y, 0.0f);
    Press(Key::PageDown);
    EXPECT_FLOAT_EQ(rect.anchoredPosition.y, 850.0f) << "a page: 85% of the 1000-unit window";

    // Entries out of the window can still take the focus, and come into view.
    for (int i = 0; i < 16; ++i) Press(Key::Tab, true);
    // With no focus, the first Shift+Tab takes the last entry, 19, and the other fifteen step back
    // to 19 - 15 = 4.
    EXPECT_EQ(Focused(), entries[4]);
    // Leaves time for any scrolling to finish. Entry 4 covers 800 to 1000 from the top of the
    // content, so it fits the window only at a scroll offset of 800 or less; the 850 reached by
    // PageDown would cut it.
    Frames(30);
    const Rect shown = entries[4]->GetObject().GetComponent<RectTransform>()->CanvasRect();
    EXPECT_GE(shown.y, 400.0f);
    EXPECT_LE(shown.y + shown.height, 1400.0f) << "entry 4 was scrolled into the window";
    Press(Key::Enter);
    EXPECT_EQ(clicked, std::vector<std::string>{"entry 4"});
}

}  // namespace
}  // namespace oink
