// The chunky button's looks: pressed, selected, the shine sweep and the flashing faces, on a
// button built alone in a world.
#include <gtest/gtest.h>

#include <algorithm>

#include "platform/core/World.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/UiTestKit.h"
#include "ui/GenericButton.h"

namespace oink {
namespace {

// Makes a sprite with nothing but a name. Each call creates a separate object, so the tests can
// tell the faces apart by comparing references.
SpriteRef Face(const char* name) {
    auto s = std::make_shared<Sprite>();
    s->name = name;
    return s;
}

// Builds the smallest button that has all the parts GenericButton refers to. The pointers lead to
// objects in the kit's world and are valid only as long as the fixture. The kit is the first
// member, so it is created before and destroyed after the rest.
struct ButtonFixture {
    UiTestKit kit;
    GenericButton* look = nullptr;
    Image* face = nullptr;
    RectTransform* info = nullptr;
    RectTransform* shine = nullptr;
    Object* text = nullptr;
    Object* selected = nullptr;
    SpriteRef up = Face("up"), down = Face("down"), chosen = Face("selected"), flashUp = Face("flash up"),
              flashDown = Face("flash down");

    explicit ButtonFixture(bool flashing = false) {
        // Lasts until the constructor ends, so the whole tree is built and all references of the
        // look are assigned inside one build scope.
        World::BuildScope build(kit.world);
        Object& canvas = kit.MakeCanvas();
        // The rectangle starts at (400, 1000) and measures 200 by 120, so its centre is (500,
        // 1060), the point the pointer test presses.
        Object& root = kit.MakeElement(canvas, "Button", {400, 1000, 200, 120});
        face = root.GetComponent<Image>();
        root.AddComponent<Button>();
        look = &root.AddComponent<GenericButton>();
        Object& group = kit.MakeElement(root, "Info", {0, 10, 200, 100}, false);
        info = group.GetComponent<RectTransform>();
        text = &kit.MakeElement(group, "Label", {0, 0, 200, 100});
        selected = &kit.MakeElement(group, "Selected", {0, 0, 200, 100});
        shine = kit.MakeElement(root, "Shine", {0, 0, 40, 120}).GetComponent<RectTransform>();
        look->selectButtonFill = face;
        look->buttonUpSprite = up;
        look->buttonDownSprite = down;
        look->buttonSelectedSprite = chosen;
        look->flashingButtonUpSprite = flashUp;
        look->flashingButtonDownSprite = flashDown;
        look->buttonInfoGroup = info;
        look->buttonText = text;
        look->selectedImage = selected;
        look->shineTransform = shine;
        look->flashingButton = flashing;
        face->sprite = up;
    }
};

// Calls the look directly, without pointer input. While selected, a press may change only
// IsPressed; the face and the label's place stay. Once deselected, the same press must swap the
// face and sink the label, and the release must undo both.
TEST(GenericButton, PressingASelectedButtonKeepsItsLookButMarksItPressed) {
    ButtonFixture b;
    b.kit.Frames();
    b.look->SetSelected(true);
    EXPECT_EQ(b.face->sprite, b.chosen);
    EXPECT_FALSE(b.text->ActiveSelf());
    EXPECT_TRUE(b.selected->ActiveSelf());
    // Read while the button is selected and compared again after it is deselected, so it also
    // requires that selection leaves the label group where it was.
    const Vec2 rest = b.info->anchoredPosition;
    b.look->PointerDown();
    EXPECT_TRUE(b.look->IsPressed());
    EXPECT_EQ(b.face->sprite, b.chosen);
    EXPECT_EQ(b.info->anchoredPosition.y, rest.y);
    b.look->PointerUp();
    EXPECT_FALSE(b.look->IsPressed());
    EXPECT_EQ(b.face->sprite, b.chosen);

    b.look->SetSelected(false);
    b.look->PointerDown();
    EXPECT_EQ(b.face->sprite, b.down);
    EXPECT_FLOAT_EQ(b.info->anchoredPosition.y, -6.0f) << "the label sinks to the pushed position";
    b.look->PointerUp();
    EXPECT_EQ(b.face->sprite, b.up);
    EXPECT_FLOAT_EQ(b.info->anchoredPosition.y, rest.y);
}

// Goes through the kit's pointer instead of calling the look, so it covers the link between the
// Button and its look. Each input needs a frame to be handled before the face is read.
TEST(GenericButton, ThePointerOfItsButtonPressesAndReleasesIt) {
    ButtonFixture b;
    b.kit.Frames();
    b.kit.Down({500, 1060});
    b.kit.Frames();
    EXPECT_EQ(b.face->sprite, b.down);
    b.kit.Up({500, 1060});
    b.kit.Frames();
    EXPECT_EQ(b.face->sprite, b.up);
}

TEST(GenericButton, AWideButtonSweepsItsShineFromBeyondOneEdgeToBeyondTheOther) {
    ButtonFixture b;
    b.look->showShine = true;
    b.kit.Frames();
    EXPECT_FLOAT_EQ(b.look->ShineXPosA(), -190.0f);
    EXPECT_FLOAT_EQ(b.look->ShineXPosB(), 190.0f);
    // Start values beyond any real position, so the first frame sets both.
    float lowest = 1e9f, highest = -1e9f;
    int firstMove = -1;
    // Five seconds: about three of waiting, then two in which the stripe must come within 5 units
    // of its far end.
    for (int frame = 0; frame < 60 * 5; ++frame) {
        b.kit.Frames();
        const float x = b.shine->anchoredPosition.x;
        lowest = std::min(lowest, x);
        highest = std::max(highest, x);
        // Keeps the first frame on which the stripe has left its resting place. At 60 frames a
        // second, the tolerance of 0.05 s below allows three frames either way around frame 180.
        if (firstMove < 0 && x != -190.0f) firstMove = frame;
    }
    EXPECT_FLOAT_EQ(lowest, -190.0f);
    EXPECT_GT(highest, 185.0f);
    EXPECT_LE(highest, 190.0f);
    EXPECT_NEAR(firstMove / 60.0, 3.0, 0.05) << "the first sweep waits one loop time";
}

TEST(GenericButton, WithoutShineTheStripeStaysAndTurningItOnLateSweepsAtOnce) {
    ButtonFixture b;
    // Four seconds, longer than the three-second loop time, so the wait is already over when the
    // shine is switched on and two frames are enough to see it move.
    b.kit.Frames(60 * 4);
    EXPECT_FLOAT_EQ(b.shine->anchoredPosition.x, -190.0f) << "no sweep while showShine is off";
    b.look->showShine = true;
    b.kit.Frames(2);
    EXPECT_GT(b.shine->anchoredPosition.x, -190.0f) << "the loop time has passed: the sweep starts at once";
}

TEST(GenericButton, AFlashingButtonHeldDownAlternatesItsTwoDownFaces) {
    ButtonFixture b(true);
    b.kit.Frames();
    b.look->PointerDown();
    std::vector<SpriteRef> faces;
    for (int frame = 0; frame < 60 * 2; ++frame) {
        b.kit.Frames();
        // Records a face only when it differs from the last one, so the list holds phases and not
        // frames: down, flash down, down, flash down. Even places must therefore be the plain down
        // face, and holding must begin with it.
        if (faces.empty() || faces.back() != b.face->sprite) faces.push_back(b.face->sprite);
    }
    ASSERT_GE(faces.size(), 4u);
    for (std::size_t i = 0; i < faces.size(); ++i)
        EXPECT_EQ(faces[i], i % 2 == 0 ? b.down : b.flashDown) << "phase " << i;
    b.look->PointerUp();
    // The release can fall in either phase of the flashing, so the expected face depends on the
    // phase the look reports.
    EXPECT_EQ(b.face->sprite, b.look->IsFlashed() ? b.flashUp : b.up);
}

TEST(GenericButton, APlainButtonRestsStillPressesAndIsLookedAtAgainWhenShown) {
    ButtonFixture b;
    // An empty reference takes the stripe away; as this fixture does not flash either, the look
    // has no work per frame and may rest.
    b.look->shineTransform = Ref<RectTransform>();
    b.kit.Frames(2);
    EXPECT_TRUE(b.look->UpdatesAtRest()) << "no stripe and no flashing: nothing to do each frame";
    b.look->PointerDown();
    EXPECT_EQ(b.face->sprite, b.down) << "at rest it still follows its button";
    b.look->PointerUp();
    EXPECT_EQ(b.face->sprite, b.up);

    // Made to flash while hidden: shown again, it flashes.
    b.look->flashingButton = true;
    // The flag was set on a look at rest, which is not updated each frame. Hiding and showing the
    // object is the step that must make it look at its settings again.
    Object& button = b.look->GetObject();
    button.SetActive(false);
    button.SetActive(true);
    bool flashed = false;
    // Stops at the first flashed face and gives up after one second.
    for (int frame = 0; frame < 60 && !flashed; ++frame) {
        b.kit.Frames();
        flashed = b.face->sprite == b.flashUp;
    }
    EXPECT_TRUE(flashed);
    EXPECT_FALSE(b.look->UpdatesAtRest());
}

}  // namespace
}  // namespace oink
