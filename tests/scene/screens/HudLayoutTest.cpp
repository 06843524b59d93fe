// The HUD's layout helpers keep their last result while nothing they read has changed; these
// check that every change they read still shows on the next frame.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "platform/core/World.h"
#include "platform/render/Camera.h"
#include "platform/render/RenderBackend.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiWorldAnchor.h"
#include "scene/screens/CenteredRow.h"
#include "scene/screens/ClearOfSidePosts.h"

namespace oink {
namespace {

constexpr double FRAME = 1.0 / 60.0;
// Given to postInnerX, so it is the distance from the middle to the face of the post that looks
// inwards.
constexpr float POST_X = 4.0f;  // world units either side of the middle

// A 3:4 screen, wider than the play area: the posts stand in the canvas's margins.
struct Hud {
    // Must stay declared before world: members are initialised in this order, and MakeWorld sets
    // screen while world is being made. Declared later, its null initialiser would run afterwards
    // and wipe the pointer.
    NullRenderBackend* screen = nullptr;
    World world = MakeWorld();
    Camera* camera = nullptr;
    Canvas* canvas = nullptr;

    World MakeWorld() {
        Services s;
        auto backend = std::make_unique<NullRenderBackend>(1536, 2048);
        // The plain pointer is taken before ownership moves into the services, so tests can still
        // resize the screen. It must not be used once the world has let go of the backend.
        screen = backend.get();
        s.render = std::move(backend);
        return World({}, std::move(s));
    }
    Hud() {
        camera = &world.CreateObject("camera").AddComponent<Camera>();
        canvas = &world.CreateObject("canvas").AddComponent<Canvas>();
    }
    RectTransform& Element(Object& parent, const char* name, Vec2 anchor, Vec2 pivot, Vec2 at, Vec2 size) {
        Object& o = world.CreateObject(name, &parent.GetTransform());
        RectTransform& rt = o.AddComponent<RectTransform>();
        // The same anchor is given twice, so the element hangs from a single point of its parent
        // and at is its offset from there.
        rt.Set(anchor, anchor, pivot, at, size);
        return rt;
    }
    void Frames(int n = 1) {
        for (int i = 0; i < n; ++i) world.Frame(FRAME);
    }
};

// A fit on `on` keeping a right-hand element clear of the posts.
ClearOfSidePosts& KeepRightOfPosts(Object& on, RectTransform& element) {
    // The fit may sit on the element itself or on another object; the tests below do both.
    ClearOfSidePosts& clear = on.AddComponent<ClearOfSidePosts>();
    clear.element = &element;
    clear.side = 1;
    clear.postInnerX = POST_X;
    // Called after the element is set, because it takes the element's present position as the one
    // it was built with. The fit works from that position afterwards, and anything that rebuilds
    // or swaps the element has to call it again.
    clear.Remember();
    return clear;
}

TEST(ClearOfSidePosts, EveryChangeItReadsMovesTheCornerElementOnTheNextFrame) {
    struct Case {
        const char* what;
        std::function<void(Hud&, RectTransform&, ClearOfSidePosts&)> change;
        float margin;  // canvas units between the element and the post's inner face afterwards
    };
    // Two cases write the element's position and differ only in Remember. Without it the write is
    // undone and the margin is 40 again; with it the new offset of -100 becomes the margin, 100.
    const Case cases[] = {
        {"nothing", [](Hud&, RectTransform&, ClearOfSidePosts&) {}, 40.0f},
        {"a narrower screen", [](Hud& h, RectTransform&, ClearOfSidePosts&) { h.screen->Resize(1440, 1920); }, 40.0f},
        {"a 9:19.5 screen", [](Hud& h, RectTransform&, ClearOfSidePosts&) { h.screen->Resize(1080, 2340); }, 40.0f},
        {"the canvas's scale",
         [](Hud& h, RectTransform&, ClearOfSidePosts&) { h.canvas->referenceResolution = {1200.0f, 2600.0f}; }, 40.0f},
        {"the camera's scale", [](Hud& h, RectTransform&, ClearOfSidePosts&) { h.camera->orthographicSize = 9.0f; },
         40.0f},
        {"the element moved by something else",
         [](Hud&, RectTransform& rt, ClearOfSidePosts&) { rt.anchoredPosition.x = 0.0f; }, 40.0f},
        {"the element rebuilt further in",
         [](Hud&, RectTransform& rt, ClearOfSidePosts& clear) {
             rt.anchoredPosition.x = -100.0f;
             clear.Remember();
         },
         100.0f},
        {"the posts moved out", [](Hud&, RectTransform&, ClearOfSidePosts& clear) { clear.postInnerX = 5.0f; }, 40.0f},
        {"the element moved onto a canvas of another scale",
         [](Hud& h, RectTransform& rt, ClearOfSidePosts&) {
             Canvas& other = h.world.CreateObject("other canvas").AddComponent<Canvas>();
             other.referenceResolution = {1400.0f, 3000.0f};
             // False keeps the local layout values through the move, so the offset from the corner
             // is the same number, now measured in the other canvas's units.
             rt.GetTransform().SetParent(&other.GetTransform(), false);
         },
         40.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A new HUD for each case, so every change starts from the same settled layout.
        Hud h;
        // Top right, its right edge 40 units in from the canvas's right edge as built.
        RectTransform& rt = h.Element(h.canvas->GetObject(), "counter", {1, 1}, {1, 1}, {-40, -60}, {360, 120});
        ClearOfSidePosts& clear = KeepRightOfPosts(rt.GetObject(), rt);
        // Lets the fit settle and hold a kept result before the change; a change made before the
        // first frame would not show whether that result is dropped.
        h.Frames(3);
        const float before = rt.anchoredPosition.x;
        // Offsets from the right edge are negative towards the middle, so a smaller x is further
        // in.
        EXPECT_LT(before, -40.0f) << "moved in from behind the post";
        c.change(h, rt, clear);
        // One frame only: a result that is corrected a frame late fails here.
        h.Frames(1);

        const int w = h.screen->ScreenWidth();
        const int height = h.screen->ScreenHeight();
        // The post's inner face in pixels from the left. On a screen 1536 wide, with 4 units to
        // the post and 100 pixels to a unit, it is 768 + 400 = 1168.
        const float face = 0.5f * static_cast<float>(w) + clear.postInnerX * h.camera->PixelsPerUnit(height);
        // Asked of the element's own canvas, since one case moves it to a canvas with another
        // scale.
        const float scale = rt.GetCanvas()->ScaleFactor(w, height);
        const Rect r = rt.ScreenRect(w, height);
        // The smaller of screen width and post face is the limit, so where the posts stand outside
        // the screen the margin counts from the screen's edge. The margin is in canvas units and
        // has to be scaled to pixels.
        EXPECT_NEAR(r.x + r.width, std::min(static_cast<float>(w), face) - c.margin * scale, 0.01f);
    }
}

TEST(ClearOfSidePosts, TheFitFollowsTheElementItIsPointedAtAndLeavesADestroyedOneAlone) {
    Hud h;
    RectTransform& first = h.Element(h.canvas->GetObject(), "first", {1, 1}, {1, 1}, {-40, -60}, {360, 120});
    // Same horizontal placing and size as the first element, so the fit must give it exactly the
    // same x; only the height differs.
    RectTransform& second = h.Element(h.canvas->GetObject(), "second", {1, 1}, {1, 1}, {-40, -300}, {360, 120});
    // On an object of its own, so the fit lives on when its element is destroyed.
    ClearOfSidePosts& clear = KeepRightOfPosts(h.world.CreateObject("fitter"), first);
    h.Frames(2);
    const float firstX = first.anchoredPosition.x;
    ASSERT_LT(firstX, -40.0f);

    // Pointed at another element with nothing else changed: that one moves in, the first stays.
    clear.element = &second;
    clear.Remember();
    h.Frames(1);
    EXPECT_EQ(second.anchoredPosition.x, firstX);
    EXPECT_EQ(first.anchoredPosition.x, firstX);

    // Its element gone, the fit has nothing to move (and reads nothing of it).
    h.world.DestroyImmediate(second.GetObject());
    // Put back behind the post on purpose: a fit that still worked on its earlier element would
    // move it in again.
    first.anchoredPosition.x = -40.0f;
    h.Frames(2);
    EXPECT_EQ(first.anchoredPosition.x, -40.0f);
}

TEST(UiWorldAnchor, TheMarkerStaysOnTheElementsCentreThroughEveryChangeItReads) {
    Hud h;
    Object& counter =
        h.Element(h.canvas->GetObject(), "counter", {1, 1}, {1, 1}, {-40, -60}, {360, 120}).GetObject();
    // A child of the counter, so the parent's scale and rotation move it without any change to its
    // own values.
    RectTransform& icon = h.Element(counter, "icon", {1, 0.5f}, {1, 0.5f}, {0, 0}, {110, 110});
    Object& marker = h.world.CreateObject("marker");
    UiWorldAnchor& anchor = marker.AddComponent<UiWorldAnchor>();
    anchor.element = &icon;
    // The element the marker is expected on. A change that points the anchor elsewhere has to set
    // this too.
    RectTransform* followed = &icon;
    RectTransform& other = h.Element(h.canvas->GetObject(), "other", {0, 0}, {0, 0}, {200, 300}, {80, 80});
    // A reader asks for the marker every frame.
    auto frames = [&](int n) {
        for (int i = 0; i < n; ++i) {
            // Asked before each frame, because a marker nobody asks for stops following, as the
            // next test shows.
            anchor.Keep();
            h.Frames(1);
        }
    };
    // Applied one after another to the same HUD, so each starts from the state the earlier ones
    // left. The switch to the other element comes last, since the steps before it work on the icon
    // and the code after the loop destroys the other element.
    const struct {
        const char* what;
        std::function<void()> change;
    } changes[] = {
        {"nothing", [] {}},
        {"the icon moved", [&] { icon.anchoredPosition = {-30, 12}; }},
        {"its parent grew", [&] { counter.GetTransform().SetLocalScale({1.3f, 1.3f, 1}); }},
        {"its parent turned", [&] { counter.GetTransform().SetLocalRotation(20.0f); }},
        {"the screen", [&] { h.screen->Resize(1080, 2340); }},
        {"the canvas's scale", [&] { h.canvas->referenceResolution = {1200.0f, 2600.0f}; }},
        {"the camera moved", [&] { h.camera->GetTransform().SetPosition({0.5f, 3.0f, 0.0f}); }},
        {"the camera's scale", [&] { h.camera->orthographicSize = 12.0f; }},
        {"the marker moved by something else", [&] { marker.GetTransform().SetPosition({7.0f, -2.0f, 0.0f}); }},
        {"the icon moved out of its parent", [&] { icon.GetTransform().SetParent(&h.canvas->GetTransform(), false); }},
        {"pointed at another element", [&] {
             anchor.element = &other;
             followed = &other;
         }},
    };
    frames(2);
    for (const auto& c : changes) {
        SCOPED_TRACE(c.what);
        c.change();
        frames(1);
        const int w = h.screen->ScreenWidth();
        const int height = h.screen->ScreenHeight();
        const Vec2 want = followed->ScreenRect(w, height).Center();
        // The marker lives in world units and the element on the canvas, so both are compared in
        // screen pixels.
        const Vec2 got = h.camera->WorldToScreen(marker.GetTransform().Position().XY(), w, height);
        EXPECT_NEAR(got.x, want.x, 0.01f);
        EXPECT_NEAR(got.y, want.y, 0.01f);
    }
    // Its element gone, the marker stays where it was last put (and nothing of the element is read).
    const Vec3 last = marker.GetTransform().Position();
    h.world.DestroyImmediate(other.GetObject());
    // With the camera's scale changed, a marker that still followed something would get a new
    // world position.
    h.camera->orthographicSize = 8.0f;
    frames(2);
    EXPECT_EQ(marker.GetTransform().Position(), last);
}

// Asks for a marker in its own Update, which runs after the marker's in the pass.
class MarkerReader : public Component {
public:
    // Has to be set before the first frame in which asking is true, as Update uses it without a
    // check.
    UiWorldAnchor* anchor = nullptr;
    bool asking = true;

protected:
    void Update() override {
        // The request comes after the marker has had its turn in this pass, so it can only count
        // for the marker's next one.
        if (asking) anchor->Keep();
    }
};

TEST(UiWorldAnchor, AMarkerNobodyAsksForRestsAndWhenAskedForAgainIsWhereFollowingAllAlongPutsIt) {
    Hud h;
    RectTransform& icon = h.Element(h.canvas->GetObject(), "icon", {1, 1}, {1, 1}, {-40, -60}, {110, 110});
    Object& steady = h.world.CreateObject("followed all along");
    UiWorldAnchor& always = steady.AddComponent<UiWorldAnchor>();
    always.element = &icon;
    Object& resting = h.world.CreateObject("asked for now and then");
    UiWorldAnchor& sometimes = resting.AddComponent<UiWorldAnchor>();
    sometimes.element = &icon;
    MarkerReader& reader = h.world.CreateObject("reader").AddComponent<MarkerReader>();
    reader.anchor = &sometimes;
    auto frame = [&] {
        // The steady marker is asked for outside the pass on every frame and serves as the
        // reference; the other one depends on the reader alone.
        always.Keep();
        h.Frames(1);
    };
    // While the reader asks from later in the pass, the marker follows every frame.
    frame();
    frame();
    // The length of the pass with both markers in it, compared below to see the resting one leave
    // and return.
    const std::size_t awake = h.world.UpdatePassLength();
    icon.anchoredPosition = {-90, -20};
    frame();
    EXPECT_EQ(resting.GetTransform().Position(), steady.GetTransform().Position());

    // Nobody asks: one frame later it has left the pass and stays put through changes.
    reader.asking = false;
    // Two frames, because the reader's last request from the frame before still carries the marker
    // through the first.
    frame();
    frame();
    // Exactly one fewer: only the marker nobody asks for has left, and the steady one still takes
    // its turn.
    EXPECT_EQ(h.world.UpdatePassLength(), awake - 1);
    const Vec3 parked = resting.GetTransform().Position();
    // Camera, icon and screen all change while the marker rests, so it cannot come back to the
    // right place by reusing what it knew before.
    h.camera->GetTransform().SetPosition({1.5f, -2.0f, 0.0f});
    icon.anchoredPosition = {-10, -300};
    h.screen->Resize(1080, 2340);
    frame();
    frame();
    EXPECT_EQ(resting.GetTransform().Position(), parked);

    // Asked for again, the next frame puts it where the one followed all along is, to the bit.
    reader.asking = true;
    // In this frame the reader asks again, after the marker's place in the pass; the following
    // frame is the one that has to put the marker right.
    frame();
    frame();
    EXPECT_EQ(h.world.UpdatePassLength(), awake);
    EXPECT_EQ(resting.GetTransform().Position(), steady.GetTransform().Position());
}

TEST(CenteredRow, TheRowIsCentredAgainWhenAChildIsShownHiddenOrAddedOrTheSpacingChanges) {
    Hud h;
    Object& row = h.Element(h.canvas->GetObject(), "row", {0.5f, 1}, {0.5f, 1}, {0, -200}, {600, 220}).GetObject();
    CenteredRow& layout = row.AddComponent<CenteredRow>();
    layout.spacing = 100.0f;
    RectTransform* digits[4];
    // Starts with other anchors and a step of 90, so the expected positions cannot be there before
    // the layout has run. The offset of 7 is there to show that heights are left alone.
    for (int i = 0; i < 4; ++i) digits[i] = &h.Element(row, "digit", {0, 0.5f}, {0.5f, 0.5f}, {90.0f * i, 7}, {100, 200});
    auto expectRow = [&](std::initializer_list<const RectTransform*> shown, float spacing, const char* what) {
        // The first child stands half the row's width left of the middle. Four children at 100
        // give -150, -50, 50 and 150; three at 140 give -140, 0 and 140.
        float x = -0.5f * spacing * static_cast<float>(shown.size() - 1);
        for (const RectTransform* d : shown) {
            EXPECT_EQ(d->anchorMin, (Vec2{0.5f, 0.5f})) << what;
            EXPECT_EQ(d->anchoredPosition.x, x) << what;
            EXPECT_EQ(d->anchoredPosition.y, 7.0f) << what << ": its height is its own";
            x += spacing;
        }
    };
    h.Frames(2);
    expectRow({digits[0], digits[1], digits[2], digits[3]}, 100.0f, "four shown");
    digits[1]->GetObject().SetActive(false);
    digits[3]->GetObject().SetActive(false);
    h.Frames(1);
    // The hidden child between them leaves no gap: the two shown stand at -50 and 50.
    expectRow({digits[0], digits[2]}, 100.0f, "two hidden");
    digits[3]->GetObject().SetActive(true);
    h.Frames(1);
    expectRow({digits[0], digits[2], digits[3]}, 100.0f, "one shown again");
    layout.spacing = 140.0f;
    h.Frames(1);
    expectRow({digits[0], digits[2], digits[3]}, 140.0f, "a new spacing");
    // Anchored in a corner unlike the digits, so the check also shows that the row gives a new
    // child the centre anchor. With it the four stand at -210, -70, 70 and 210.
    RectTransform& extra = h.Element(row, "extra", {0, 0}, {0.5f, 0.5f}, {0, 7}, {100, 200});
    h.Frames(1);
    expectRow({digits[0], digits[2], digits[3], &extra}, 140.0f, "a child added");
}

}  // namespace
}  // namespace oink
