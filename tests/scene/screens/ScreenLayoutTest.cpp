// Every screen --show opens, on tall phones and on 3:4 tablets, drawn offscreen by the game's own
// drawing: each label's ink keeps its margin from the outlines of the pictures it sits on (its
// card, tab, bubble, button or switch), from the screen's edge and from the other labels, and
// nothing is drawn over it. Lists of texts one label shows in turn (the pig's thoughts, the pause
// tips, the bank's shouts) are each measured in their label. The screens and labels measured are
// printed, with the clearance each keeps.
#include <gtest/gtest.h>

#include <functional>
#include <iomanip>
#include <iostream>
#include <memory>
#include <sstream>
#include <string>

#include "app/ScreenShow.h"
#include "collection/MenuTestKit.h"
#include "piggybank/PiggyBank.h"
#include "platform/render/FontRasterizer.h"
#include "platform/render/PlayArea.h"
#include "platform/render/SdlDisplay.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"
#include "scene/screens/LabelProbe.h"

namespace oink {
namespace {

struct Shape {
    const char* name;
    int width, height;
};
// The two shapes at their full size, and at the window sizes a desktop gives them (text is drawn
// at whole pixel sizes, so a smaller window can run a line wider than a larger one).
constexpr Shape SHAPES[] = {{"9:19.5", 1080, 2340},      {"3:4", 1440, 1920},        {"9:19.5 at 540", 540, 1170},
                            {"9:19.5 at 424", 424, 918}, {"3:4 at 900", 900, 1200}};

// A returning player with coinks to spend, a best score, a pig with ranks and a won pig not yet
// ranked up, so that every screen shows all it can (the rank widget, the bank ready, the badge).
void ReturningPlayer(SaveFile& s) {
    s.newGame = false;
    s.coinksValue = 320;
    s.HighScore = 57;
    s.hasWonPigOnGacha = true;
    Own(s, PigOf(Rarity::Common), 1);
}

std::unique_ptr<FontRasterizer> OpenFont() {
    std::string error;
    const std::string path = FontRasterizer::FindFontFile({}, &error);
    if (path.empty()) return nullptr;
    return FontRasterizer::Open(path, &error);
}

constexpr const char* TITLE = "title";

// A screen as --show opens it, on one shape, drawn offscreen.
struct ShownScreen {
    std::unique_ptr<SdlDisplay> display;
    std::unique_ptr<FontRasterizer> font;
    std::unique_ptr<GameHarness> h;
    std::unique_ptr<ScreenShow> show;
    std::unique_ptr<LabelProbe> probe;
    std::ostringstream err;

    ShownScreen(const std::string& name, const Shape& shape, bool returning = true) {
        std::string error;
        display = SdlDisplay::CreateOffscreen(shape.width, shape.height, &error);
        if (!display) throw std::runtime_error("no offscreen display: " + error);
        font = OpenFont();
        if (!font) throw std::runtime_error("no font");
        probe = std::make_unique<LabelProbe>(*display, *font);
        const PlayArea area = FitPlayArea(shape.width, shape.height);
        HarnessOptions options = OnScreen({shape.name, area.width, area.height});
        options.drawable = true;
        if (returning) options.save = ReturningPlayer;  // else a first launch
        options.houseAds = name == "reward";  // --show reward plays the desktop's house ad
        h = std::make_unique<GameHarness>(options);
        if (name == TITLE) {  // the menu at rest, its panel collapsed: no --show screen
            if (!h->ReachMenu()) throw std::runtime_error("no menu");
            return;
        }
        const ShowableScreen* screen = FindShowableScreen(name);
        if (screen == nullptr) throw std::runtime_error("no screen " + name);
        show = std::make_unique<ScreenShow>(*screen);
        if (name == "pause" && !(h->ReachMenu() && h->StartRun())) throw std::runtime_error("no run to pause");
        if (!h->RunUntil(
                [&] {
                    show->Frame(h->GetSession(), err);
                    return show->Opened();
                },
                15.0))
            throw std::runtime_error(name + " did not open");
    }
    void Seconds(double s) {
        for (int frame = 0; frame < static_cast<int>(s * 60.0 + 0.5); ++frame) {
            h->Frames(1);
            if (show) show->Frame(h->GetSession(), err);
        }
    }
    const std::vector<LabelReport>& Shoot() {
        probe->Shoot(h->GetWorld());
        return probe->Labels();
    }
    PiggyBank& Bank() { return *h->GetUI().PiggyBank(); }
    // Taps the bank n times, each as soon as it takes a tap (the payment's count-down ignores taps).
    void TapBank(int n) {
        for (int tap = 0; tap < n; ++tap) {
            h->RunUntil([&] { return !Bank().TapIsBusy(); }, 5.0);
            Bank().TapPig();
            Seconds(1.0 / 60.0);
        }
    }
};

void Print(const std::string& what, const Shape& shape, const std::vector<LabelReport>& labels) {
    std::cout << "== " << what << " at " << shape.name << " (" << shape.width << "x" << shape.height << "): "
              << labels.size() << " labels\n";
    for (const LabelReport& l : labels)
        std::cout << "   " << std::setw(4) << static_cast<int>(l.clearance) << " clear (needs "
                  << static_cast<int>(std::ceil(l.margin)) << "), " << std::setw(3) << static_cast<int>(l.labelGap)
                  << " from labels, contrast " << std::fixed << std::setprecision(1)
                  << l.contrast << std::defaultfloat << "  " << l.path << "  \"" << l.text.substr(0, 60)
                  << (l.text.size() > 60 ? "..." : "") << "\"  nearest: " << l.nearest
                  << (l.fault.empty() ? "" : "  FAULT: " + l.fault) << "\n";
}

struct Case {
    std::string title;   // what is measured
    std::string screen;  // the --show screen it starts from
    double seconds;      // after the screen opened, when it has settled
    std::function<void(ShownScreen&)> then = {};  // brings it to the state measured
    int moments = 1;      // shots this many frames apart, for labels that grow and shrink
    int apart = 0;
    bool returning = true;  // on the returning player's save, else on a first launch's
};

std::vector<Case> Cases() {
    std::vector<Case> all;
    for (const ShowableScreen& s : ShowableScreens()) {
        double seconds = 2.0;
        if (s.name == "piggy-bank-roll") seconds = 7.0;  // the pig it gave, and the controls back
        if (s.name == "reward") seconds = 8.0;           // the house ad over, the reward window up
        if (s.name == "bubbles") seconds = 3.0;          // every bubble shown
        all.push_back({std::string(s.name), std::string(s.name), seconds});
    }
    all.push_back({"title, the menu at rest", TITLE, 1.0});
    all.push_back({"bubbles, a first run's new best", "bubbles", 3.0, {}, 1, 0, false});
    all.push_back({"reward, its house ad", "reward", 2.0});
    // The prompt swells and shrinks as it urges: shots across one beat of it.
    all.push_back({"piggy-bank, tapped once", "piggy-bank", 1.0, [](ShownScreen& s) { s.TapBank(1); }, 8, 5});
    all.push_back({"piggy-bank, tapped twice", "piggy-bank", 1.0, [](ShownScreen& s) { s.TapBank(2); }, 6, 4});
    all.push_back({"piggy-bank, its odds", "piggy-bank", 1.0, [](ShownScreen& s) {
                       s.Bank().ToggleOdds();
                       s.Seconds(1.0);
                   }});
    return all;
}

std::vector<std::tuple<Case, Shape>> AllCases() {
    std::vector<std::tuple<Case, Shape>> all;
    for (const Case& c : Cases())
        for (const Shape& shape : SHAPES) all.push_back({c, shape});
    return all;
}

// Names for gtest's listings of the cases.
void PrintTo(const Case& c, std::ostream* out) { *out << c.title; }
void PrintTo(const Shape& shape, std::ostream* out) { *out << shape.name << " (" << shape.width << "x" << shape.height << ")"; }

class ScreenLayout : public testing::TestWithParam<std::tuple<Case, Shape>> {};

TEST_P(ScreenLayout, EveryLabelKeepsItsMarginAndNothingCoversIt) {
    const auto& [c, shape] = GetParam();
    ShownScreen s(c.screen, shape, c.returning);
    s.Seconds(c.seconds);
    if (c.then) c.then(s);
    for (int moment = 0; moment < c.moments; ++moment) {
        if (moment > 0) s.Seconds(c.apart / 60.0);
        const std::vector<LabelReport>& labels = s.Shoot();
        if (moment == 0) Print(c.title, shape, labels);
        EXPECT_FALSE(labels.empty());
        for (const LabelReport& l : labels)
            EXPECT_EQ(l.fault, "") << c.title << ", frame " << moment * c.apart << ": " << l.path << " \"" << l.text
                                   << "\"";
    }
}

std::string CaseName(const testing::TestParamInfo<std::tuple<Case, Shape>>& info) {
    std::string name = std::get<0>(info.param).title + "_" + std::get<1>(info.param).name;
    for (char& ch : name)
        if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
    return name;
}

INSTANTIATE_TEST_SUITE_P(EveryShownScreen, ScreenLayout, testing::ValuesIn(AllCases()), CaseName);

// The credits scroll under their title and its two buttons and are cut off at the list's top,
// wherever the list stands: nothing of the list draws in the header or over the close button.
TEST(CreditsLayout, TheListIsCutOffBelowTheHeaderWhereverItIsScrolled) {
    for (const Shape& shape : {SHAPES[0], SHAPES[1]}) {
        SCOPED_TRACE(shape.name);
        ShownScreen s("credits", shape);
        s.Seconds(1.0);
        UIScript& ui = s.h->GetUI();
        RectTransform& list = *ui.creditsScroll;
        const RectTransform& viewport = *list.GetTransform().Parent()->GetObject().GetComponent<RectTransform>();
        const int w = s.h->Screen().ScreenWidth(), h = s.h->Screen().ScreenHeight();
        const Rect window = viewport.GetTransform().Parent()->GetObject().GetComponent<RectTransform>()->ScreenRect(w, h);
        const Rect view = viewport.ScreenRect(w, h);
        // The header's pictures and title end above the list.
        const Object& windowObject = viewport.GetTransform().Parent()->GetObject();
        auto part = [&](const char* name) {
            for (const Transform* child : windowObject.GetTransform().Children())
                if (child->GetObject().Name() == name) return child->GetObject().GetComponent<RectTransform>()->ScreenRect(w, h);
            ADD_FAILURE() << "no " << name;
            return Rect{};
        };
        float headerBottom = 0.0f;
        for (const char* name : {"Title", "OinkButton", "BellButton"}) {
            const Rect r = part(name);
            headerBottom = std::max(headerBottom, r.y + r.height);
            EXPECT_LE(r.y + r.height, view.y) << name;
        }
        const float closeTop = part("CloseCreditsButton").y;
        EXPECT_GE(closeTop, view.y + view.height);
        const float listHeight = list.sizeDelta.y;
        for (const float scrolled : {0.0f, 0.2f, 0.5f, 0.8f}) {
            SCOPED_TRACE(scrolled);
            list.anchoredPosition = {0.0f, scrolled * (listHeight - view.height / ui.credits->GetComponent<Canvas>()->ScaleFactor(w, h))};
            s.Seconds(1.0 / 60.0);
            std::string error;
            s.display->Render(s.h->GetWorld());
            const std::shared_ptr<SpriteImage> with = s.display->Capture(&error);
            list.GetObject().SetActive(false);
            s.display->Render(s.h->GetWorld());
            const std::shared_ptr<SpriteImage> without = s.display->Capture(&error);
            list.GetObject().SetActive(true);
            ASSERT_TRUE(with && without) << error;
            // In the header and from the close button down, the frame is the same with or without it.
            int differing = 0;
            for (int y = static_cast<int>(window.y); y < static_cast<int>(window.y + window.height); ++y) {
                if (y >= static_cast<int>(headerBottom) && y < static_cast<int>(closeTop)) continue;
                for (int x = static_cast<int>(window.x); x < static_cast<int>(window.x + window.width); ++x) {
                    const std::size_t at = static_cast<std::size_t>((y * with->width + x) * 4);
                    for (int c = 0; c < 3; ++c)
                        if (std::abs(with->rgba[at + static_cast<std::size_t>(c)] - without->rgba[at + static_cast<std::size_t>(c)]) > 2) {
                            ++differing;
                            break;
                        }
                }
            }
            EXPECT_EQ(differing, 0) << "pixels of the list drawn outside it";
        }
    }
}

// The how-to-play captions read on the window's paper: at least 4.5:1 against what is behind
// them, worked out from the colours drawn, on both pages and at every size.
TEST(HowToPlay, TheCaptionsStandOutFromThePaperBehindThem) {
    for (const char* page : {"tutorial", "tutorial-2"})
        for (const Shape& shape : SHAPES) {
            SCOPED_TRACE(std::string(page) + " at " + shape.name);
            ShownScreen s(page, shape);
            s.Seconds(2.0);
            int captions = 0;
            for (const LabelReport& l : s.Shoot()) {
                if (l.path.find("/PageStrip/") == std::string::npos) continue;
                ++captions;
                EXPECT_GE(l.contrast, 4.5f) << l.path << " \"" << l.text << "\"";
            }
            EXPECT_EQ(captions, 1) << "the page's caption is on screen, the other page's is not";
        }
}

// Each text of a list one label shows in turn, laid out in that label where it stands.
struct ListCase {
    const char* what;
    const char* screen;
    double seconds;
    std::function<void(ShownScreen&)> then;
    const char* label;  // the end of its path
    StringListRef Content::*texts;
    std::string quote;  // put around each text, as the screen does
    int moments = 1;    // frames measured, for a label that grows and shrinks
};

class LabelTexts : public testing::TestWithParam<Shape> {};

TEST_P(LabelTexts, EveryTextOfAListFitsTheLabelThatShowsIt) {
    const Shape& shape = GetParam();
    const ListCase cases[] = {
        {"the pig's thoughts", "bubbles", 3.0, {}, "ThotBubble/Cloud/Text", &Content::pigThoughts, ""},
        {"the pause tips", "pause", 1.0, {}, "TipPanel/Tip", &Content::tips, "\""},
        // The breaking tap's shout pops up and settles: every frame of it until it fades.
        {"the bank's shouts", "piggy-bank", 1.0, [](ShownScreen& s) { s.TapBank(3); }, "TapPigText",
         &Content::unlockStrings, "", 60},
    };
    for (const ListCase& c : cases) {
        SCOPED_TRACE(c.what);
        ShownScreen s(c.screen, shape);
        s.Seconds(c.seconds);
        if (c.then) c.then(s);
        s.Shoot();
        const LabelReport* shown = s.probe->Find(c.label);
        ASSERT_NE(shown, nullptr) << c.label << " is not on screen";
        const Text& label = *shown->label;
        const StringListRef& list = s.h->GetSession().GetContent().*c.texts;
        ASSERT_TRUE(list != nullptr && !list->stringArray.empty());
        float tightest = 1e9f;
        for (int moment = 0; moment < c.moments; ++moment) {
            if (moment > 0) s.Seconds(1.0 / 60.0);
            for (const std::string& text : list->stringArray) {
                const LabelReport r = s.probe->Try(label, c.quote + text + c.quote);
                tightest = std::min(tightest, r.clearance);
                EXPECT_EQ(r.fault, "") << "\"" << text << "\", frame " << moment;
            }
        }
        std::cout << "== " << c.what << " in " << shown->path << " at " << shape.name << ": "
                  << list->stringArray.size() << " texts, the tightest " << static_cast<int>(tightest)
                  << " units clear\n";
    }
}

INSTANTIATE_TEST_SUITE_P(EveryShape, LabelTexts, testing::ValuesIn(SHAPES),
                         [](const testing::TestParamInfo<Shape>& info) {
                             std::string name = info.param.name;
                             for (char& ch : name)
                                 if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
                             return name;
                         });

}  // namespace
}  // namespace oink
