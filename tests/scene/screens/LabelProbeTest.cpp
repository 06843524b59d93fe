// The label probe on a small drawn fixture: a card outlined in the art's ink, a label on it, and
// the things that go wrong with labels (too near the card's edge, a badge over it, a backdrop over
// the whole screen, a text too long for the card, a pale colour).
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "platform/core/World.h"
#include "platform/render/Camera.h"
#include "platform/render/FontRasterizer.h"
#include "platform/render/RenderBackend.h"
#include "platform/render/SdlDisplay.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"
#include "scene/screens/LabelProbe.h"
#include "scene/screens/ProbePixels.h"

namespace oink {
namespace {

constexpr Color SEA = Color::FromHex(0x2a6fb0);
constexpr Color INK = Color::FromHex(0x3b2530);
constexpr Color CREAM = Color::FromHex(0xfff8e7);
constexpr Color BROWN = Color::FromHex(0x6b4a2f);
constexpr int WIDTH = 540, HEIGHT = 1170;  // half the canvas's reference size: 2 units a pixel

struct Fixture {
    std::unique_ptr<SdlDisplay> display;
    std::unique_ptr<FontRasterizer> font;
    std::unique_ptr<World> world;
    Object* canvas = nullptr;
    Object* card = nullptr;
    Text* label = nullptr;

    Fixture() {
        std::string error;
        display = SdlDisplay::CreateOffscreen(WIDTH, HEIGHT, &error);
        EXPECT_NE(display, nullptr) << error;
        font = FontRasterizer::Open(FontRasterizer::FindFontFile({}, &error), &error);
        EXPECT_NE(font, nullptr) << error;
        Services services;
        services.render = std::make_unique<NullRenderBackend>(WIDTH, HEIGHT);
        world = std::make_unique<World>(WorldConfig{}, std::move(services));
        World::BuildScope build(*world);
        world->CreateObject("camera").AddComponent<Camera>().background = SEA;
        canvas = &world->CreateObject("Canvas");
        canvas->AddComponent<Canvas>();
        // A card 600 x 300 units: 8 units of ink round a cream face.
        card = &Element(*canvas, "Card", {0, 0}, {600, 300}, INK);
        Element(*card, "Face", {0, 0}, {584, 284}, CREAM);
        Object& o = Element(*card, "Label", {0, 0}, {520, 100}, Color::Clear());
        label = &o.AddComponent<Text>();
        label->text = "Ahoy";
        label->fontSize = 60.0f;
        label->color = BROWN;
    }
    Object& Element(Object& parent, const std::string& name, Vec2 at, Vec2 size, Color colour) {
        Object& o = world->CreateObject(name, &parent.GetTransform());
        o.AddComponent<RectTransform>().Set({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, at, size);
        if (colour.a > 0.0f) o.AddComponent<Image>().color = colour;
        return o;
    }
    const LabelReport* Shoot(LabelProbe& probe) {
        world->Frame(1.0 / 60.0);
        probe.Shoot(*world);
        return probe.Find("Card/Label");
    }
};

TEST(LabelProbe, ALabelIsMeasuredAgainstTheOutlinesBehindItAndWhatIsDrawnOverIt) {
    struct Case {
        const char* what;
        std::function<void(Fixture&)> change;
        bool listed;
        const char* fault;  // part of the fault, or "" for none
    };
    const Case cases[] = {
        {"a short word in the middle of the card", [](Fixture&) {}, true, ""},
        {"the word pushed against the card's right edge",
         [](Fixture& f) {
             f.label->alignment = TextAlign::Right;
             f.label->GetComponent<RectTransform>()->sizeDelta = {586, 100};
         },
         true, "from an outline behind it"},
        {"a word wider than the card", [](Fixture& f) { f.label->text = "Ahoooooooooooooooooy!"; }, true,
         "from an outline behind it"},
        {"a badge with an outline over its end",
         [](Fixture& f) {
             Object& badge = f.Element(*f.card, "Badge", {60, 10}, {90, 90}, INK);
             f.Element(badge, "Red", {0, 0}, {74, 74}, Color::FromHex(0xe0302a));
         },
         true, "covered by something drawn over them"},
        {"another label right under it",
         [](Fixture& f) {
             Object& o = f.Element(*f.card, "Under", {0, -52}, {520, 60}, Color::Clear());
             Text& t = o.AddComponent<Text>();
             t.text = "Ahoy";
             t.fontSize = 40.0f;
             t.color = BROWN;
         },
         true, "from the label"},
        {"a backdrop over the whole screen after it",
         [](Fixture& f) {
             Object& dim = f.world->CreateObject("Dim", &f.canvas->GetTransform());
             dim.AddComponent<RectTransform>().Set({0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
             dim.AddComponent<Image>().color = Color::FromHex(0x0b1a2a, 0.8f);
         },
         false, ""},
        {"the card lowered out of view",
         [](Fixture& f) { f.card->GetComponent<RectTransform>()->anchoredPosition = {0, -1400}; }, false, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Fixture f;
        c.change(f);
        LabelProbe probe(*f.display, *f.font);
        const LabelReport* label = f.Shoot(probe);
        ASSERT_EQ(label != nullptr, c.listed);
        if (label == nullptr) continue;
        if (*c.fault == '\0') {
            EXPECT_EQ(label->fault, "");
        } else {
            EXPECT_NE(label->fault.find(c.fault), std::string::npos) << label->fault;
        }
    }
}

TEST(LabelProbe, TheClearanceIsTheGapBetweenTheInkAndTheCardsOutline) {
    // Left-aligned in a box whose left edge is 40 units inside the face: the glyphs start a
    // little inside their box, so the gap is 40 and a few units, and it shrinks as the box moves.
    Fixture f;
    RectTransform& box = *f.label->GetComponent<RectTransform>();
    f.label->alignment = TextAlign::Left;
    box.sizeDelta = {200, 100};
    float gaps[2];
    for (int i = 0; i < 2; ++i) {
        box.anchoredPosition = {-292.0f + 40.0f + 100.0f - 20.0f * static_cast<float>(i), 0.0f};
        LabelProbe probe(*f.display, *f.font);
        const LabelReport* label = f.Shoot(probe);
        ASSERT_NE(label, nullptr);
        gaps[i] = label->clearance;
        EXPECT_EQ(label->nearest, "an outline behind it");
    }
    EXPECT_GE(gaps[0], 40.0f);
    EXPECT_LE(gaps[0], 52.0f);
    EXPECT_NEAR(gaps[0] - gaps[1], 20.0f, 2.5f) << "one pixel is two units here";
}

TEST(LabelProbe, ContrastIsWorkedOutFromTheColoursDrawn) {
    const struct {
        Color text, outline;
        float want;
    } cases[] = {
        {BROWN, Color::Clear(), ContrastRatio(BROWN, CREAM)},
        {Color::FromHex(0xd0d0d0), Color::Clear(), ContrastRatio(Color::FromHex(0xd0d0d0), CREAM)},
        // An outline round pale letters does not make them stand out from the card.
        {Color::FromHex(0xd0d0d0), Color::White(), ContrastRatio(Color::FromHex(0xd0d0d0), CREAM)},
    };
    for (const auto& c : cases) {
        Fixture f;
        f.label->color = c.text;
        f.label->outline = c.outline;
        LabelProbe probe(*f.display, *f.font);
        const LabelReport* label = f.Shoot(probe);
        ASSERT_NE(label, nullptr);
        EXPECT_NEAR(label->contrast, c.want, 0.05f);
    }
    EXPECT_NEAR(ContrastRatio(Color::Black(), Color::White()), 21.0f, 0.01f);
    EXPECT_NEAR(ContrastRatio(CREAM, CREAM), 1.0f, 0.001f);
}

TEST(LabelProbe, AnotherTextIsTriedInTheLabelWhereItStands) {
    Fixture f;
    LabelProbe probe(*f.display, *f.font);
    ASSERT_NE(f.Shoot(probe), nullptr);
    EXPECT_EQ(probe.Try(*f.label, "Ahoy").fault, "");
    EXPECT_NE(probe.Try(*f.label, "Ahoooooooooooooooooy!").fault.find("outline"), std::string::npos);
    // Two lines fit the card's height; five do not.
    EXPECT_EQ(probe.Try(*f.label, "Ahoy\nthere").fault, "");
    EXPECT_NE(probe.Try(*f.label, "A\nh\no\ny\n!").fault, "");
}

}  // namespace
}  // namespace oink
