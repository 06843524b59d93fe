// The bubbles sit in a column on the left, under the game-over panel and its coin plaque; their
// dots trail down and to the right, towards the pig resting on the sea floor.
#include "scene/screens/GameOverBubblesScreen.h"

#include <string>

#include "ads/AdManager.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Selectable.h"
#include "scene/art/ArtLibrary.h"
#include "ui/ThotBubbleDotPositioner.h"
#include "scene/screens/UiAnchors.h"

namespace oink {

namespace {
const Color INK = Color::FromHex(0x3b2530);
// From the screen's centre (canvas units; the canvas is 2340 tall on every shape).
// At most two bubbles show, halfway between neighbouring places: the places are a bubble and a
// little apart, so two fit between the coin plaque and the bottom edge.
constexpr float COLUMN_X = -260.0f;
constexpr std::array<float, 3> PLACE_Y{-790.0f, -967.0f, -1144.0f};  // top, middle, bottom
constexpr Vec2 BUBBLE_SIZE{520.0f, 172.0f};
constexpr Vec2 PIG_AT{40.0f, -1060.0f};  // where the lost pig usually rests
// The trail leaves the cloud at its lower right; the dots sit along the way to the pig.
constexpr Vec2 TRAIL_START{192.0f, -64.0f};
constexpr float BIG_DOT_ALONG = 0.3f;
constexpr float SMALL_DOT_ALONG = 0.55f;
constexpr float BIG_DOT = 42.0f;
constexpr float SMALL_DOT = 26.0f;
// The lines go where the puffs leave the cloud room: its middle, a little below its centre. A
// thought is two lines at most (the layout test measures every one against the cloud).
constexpr Vec2 TEXT_AT{-2.0f, -9.0f};
constexpr Vec2 TEXT_BOX{360.0f, 100.0f};
constexpr float TEXT_SIZE = 32.0f;
// Beside an icon: the icon on the cloud's left, two lines of less room on its right.
constexpr Vec2 ICON_AT{70.0f, -6.0f};  // its left edge from the cloud's
constexpr Vec2 ICON{80.0f, 80.0f};
constexpr Vec2 TEXT_BESIDE_ICON_AT{46.0f, -9.0f};
constexpr Vec2 TEXT_BESIDE_ICON_BOX{280.0f, 100.0f};
constexpr float TEXT_BESIDE_ICON = 29.0f;
constexpr int CANVAS_ORDER = 12;  // over the game-over screen and its coin plaque

// A dot's place for a bubble placed at `bubble`, relative to the bubble.
Vec2 DotAt(Vec2 bubble, float along) {
    const Vec2 start = bubble + TRAIL_START;
    return start + (PIG_AT - start) * along - bubble;
}

struct Bubble {
    Object* object;
    Object* content;  // lay the bubble's content out in here
};

Bubble MakeBubble(SceneContext& ctx, Object& canvas, const std::string& name) {
    World& w = ctx.world;
    Object& bubble = MakeUiAt(w, canvas, name, CENTER, {COLUMN_X, PLACE_Y[1]}, BUBBLE_SIZE);
    const SpriteRef dot = ctx.art.UiSprite("thought_dot", {BIG_DOT, BIG_DOT});
    // The dots are drawn before the cloud, so the trail tucks under it.
    Object& big = MakeUiAt(w, bubble, "BigDot", CENTER, {}, {BIG_DOT, BIG_DOT});
    AddImage(big, dot).raycastTarget = false;
    Object& small = MakeUiAt(w, bubble, "SmallDot", CENTER, {}, {SMALL_DOT, SMALL_DOT});
    AddImage(small, dot).raycastTarget = false;
    Object& cloud = MakeUiAt(w, bubble, "Cloud", CENTER, {}, BUBBLE_SIZE);
    AddImage(cloud, ctx.art.UiSprite("thought_bubble", BUBBLE_SIZE)).raycastTarget = false;

    ThotBubbleDotPositioner& dots = bubble.AddComponent<ThotBubbleDotPositioner>();
    dots.bigBubble = big.GetComponent<RectTransform>();
    dots.smallBubble = small.GetComponent<RectTransform>();
    // The six anchor points: where each dot goes for a bubble at the top, middle and bottom place.
    auto anchor = [&](const char* anchorName, Vec2 at) {
        return MakeUiAt(w, bubble, anchorName, CENTER, at, {1.0f, 1.0f}).GetComponent<RectTransform>();
    };
    const Vec2 top{COLUMN_X, PLACE_Y[0]};
    const Vec2 mid{COLUMN_X, PLACE_Y[1]};
    const Vec2 bottom{COLUMN_X, PLACE_Y[2]};
    dots.bigBubbleTopPos = anchor("BigDotTop", DotAt(top, BIG_DOT_ALONG));
    dots.smallBubbleTopPos = anchor("SmallDotTop", DotAt(top, SMALL_DOT_ALONG));
    dots.bigBubbleMidPos = anchor("BigDotMid", DotAt(mid, BIG_DOT_ALONG));
    dots.smallBubbleMidPos = anchor("SmallDotMid", DotAt(mid, SMALL_DOT_ALONG));
    dots.bigBubbleBotPos = anchor("BigDotBottom", DotAt(bottom, BIG_DOT_ALONG));
    dots.smallBubbleBotPos = anchor("SmallDotBottom", DotAt(bottom, SMALL_DOT_ALONG));
    dots.SetMidPos();
    bubble.SetActive(false);
    return {&bubble, &cloud};
}

Text& BubbleText(World& w, Object& cloud, Vec2 at, Vec2 size, std::string text) {
    Object& o = MakeUiAt(w, cloud, "Text", CENTER, at, size);
    Text& label = AddText(o, std::move(text), TEXT_SIZE, INK);
    label.raycastTarget = false;
    return label;
}

void Icon(SceneContext& ctx, Object& cloud, const char* art) {
    AddImage(MakeUiAt(ctx.world, cloud, "Icon", {0.0f, 0.5f}, ICON_AT, ICON), ctx.art.UiSprite(art, {100.0f, 100.0f}))
        .raycastTarget = false;
}
}  // namespace

GameOverBubblesScreen BuildGameOverBubbles(SceneContext& ctx, AdManager& ads) {
    World& w = ctx.world;
    GameOverBubblesScreen screen;
    Object& canvas = MakeCanvas(w, "BubblesCanvas", Layers::UI, CANVAS_ORDER);
    screen.canvas = &canvas;
    for (std::size_t i = 0; i < PLACE_Y.size(); ++i) {
        static constexpr std::array<const char*, 3> NAMES{"BubbleTop", "BubbleMiddle", "BubbleBottom"};
        screen.anchors[i] = MakeUiAt(w, canvas, NAMES[i], CENTER, {COLUMN_X, PLACE_Y[i]}, {1.0f, 1.0f})
                                .GetComponent<RectTransform>();
    }

    const Bubble thought = MakeBubble(ctx, canvas, "ThotBubble");
    screen.thought = &BubbleText(w, *thought.content, TEXT_AT, TEXT_BOX, "");
    screen.thotBubble = thought.object;

    const Bubble ad = MakeBubble(ctx, canvas, "AdBubble");
    Icon(ctx, *ad.content, "icon_video");
    const std::string offer = "Watch a video\nfor " + std::to_string(ctx.wallet->Prices().adReward) + " coinks!";
    BubbleText(w, *ad.content, TEXT_BESIDE_ICON_AT, TEXT_BESIDE_ICON_BOX, offer).fontSize = TEXT_BESIDE_ICON;
    AdManager* manager = &ads;
    Button& watch = ad.object->AddComponent<Button>();
    watch.onClick.Subscribe([manager] { manager->ShowRewardedVideo(); });
    // The cloud catches the tap for the whole bubble.
    if (Image* cloud = ad.content->GetComponent<Image>()) cloud->raycastTarget = true;
    screen.watchAd = &watch;
    screen.adBubble = ad.object;

    const Bubble gacha = MakeBubble(ctx, canvas, "GachaBubble");
    Icon(ctx, *gacha.content, "icon_piggybank");
    BubbleText(w, *gacha.content, TEXT_BESIDE_ICON_AT, TEXT_BESIDE_ICON_BOX, "Bank full!\nCrack it open!").fontSize =
        TEXT_BESIDE_ICON;
    screen.openBank = &gacha.object->AddComponent<Button>();
    if (Image* cloud = gacha.content->GetComponent<Image>()) cloud->raycastTarget = true;
    screen.gachaBubble = gacha.object;

    // A bubble of the phone build that the game keeps hidden.
    const Bubble daily = MakeBubble(ctx, canvas, "DailyRewardBubble");
    BubbleText(w, *daily.content, TEXT_AT, TEXT_BOX, "A gift awaits tomorrow!");
    screen.dailyRewardBubble = daily.object;

    ads.adBubble = screen.adBubble;
    ads.thotBubble = screen.thotBubble;
    ads.gachaBubble = screen.gachaBubble;
    ads.dailyRewardBubble = screen.dailyRewardBubble;
    ads.thotBubbleText = screen.thought;
    ads.bubbleTransforms = screen.anchors;
    return screen;
}

}  // namespace oink
