// The leaderboard's layout: two columns of 100 lines each, names on the left and points on the
// right, in one scrolled list whose height is the lines' height.
#include "scene/screens/LeaderboardScreen.h"

#include "platform/animation/Animator.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectMask.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScreenKeys.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Selectable.h"
#include "scene/art/ArtLibrary.h"
#include "scene/content/Content.h"
#include "scene/screens/ChunkyButton.h"
#include "scene/screens/MenuKit.h"
#include "ui/FakeLeaderboard.h"
#include "ui/SafeArea.h"

namespace oink {

namespace {
constexpr int CANVAS_ORDER = 36;  // over the menu panel, under the how-to-play window
constexpr Color DIM = Color::FromHex(0x10202e, 0.78f);
constexpr Color YOU_BAND = Color::FromHex(0xffd23f, 0.45f);
constexpr float FRAME_WIDTH = 1000.0f;
constexpr float MARGIN = 90.0f;
constexpr float TITLE_Y = -170.0f;  // the title row's centre, from the window's top edge
constexpr Vec2 TITLE{560.0f, 130.0f};
constexpr float TITLE_FONT = 72.0f;  // clear of the trophy and the mascot on either side
constexpr Vec2 TROPHY{110.0f, 110.0f};
constexpr float TROPHY_X = -360.0f;
constexpr Vec2 MASCOT{130.0f, 130.0f};
constexpr float MASCOT_X = 360.0f;
constexpr float CAPTIONS_Y = -255.0f;
constexpr float CAPTION_FONT = 42.0f;
constexpr float LIST_TOP = 325.0f;     // below the window's top edge
constexpr float LIST_BOTTOM = 250.0f;  // above its bottom edge
constexpr float LIST_SIDE = 70.0f;
constexpr float ROW_FONT = 46.0f;
constexpr float LINE = 1.2f;  // the font's line height, in font sizes, with a little to spare
constexpr float LIST_PADDING = 16.0f;
constexpr float SCORES_WIDTH = 280.0f;
// The names column: from 20 in from the list's left to 40 short of the points column.
constexpr float NAMES_INSET = 20.0f;
constexpr float COLUMN_GAP = 40.0f;
constexpr float NAMES_WIDTH = FRAME_WIDTH - 2.0f * LIST_SIDE - 2.0f * NAMES_INSET - COLUMN_GAP - SCORES_WIDTH;
constexpr Vec2 CLOSE{520.0f, 160.0f};
constexpr float CLOSE_Y = 70.0f;
constexpr Vec2 OPEN_BUTTON{150.0f, 150.0f};
constexpr Vec2 OPEN_AT{-430.0f, 320.0f};  // its top edge, from the panel's: clear above the left tab
constexpr Vec2 OPEN_ICON{92.0f, 92.0f};
}  // namespace

LeaderboardScreen BuildLeaderboardScreen(SceneContext& ctx, Object& menuPanel) {
    World& w = ctx.world;
    LeaderboardScreen screen;
    Object& canvas = MakeCanvas(w, "LeaderboardCanvas", Layers::UI, CANVAS_ORDER);
    FakeLeaderboard& board = canvas.AddComponent<FakeLeaderboard>();
    board.sounds = ctx.sounds;
    board.names = ctx.content.leaderboardNames;
    screen.leaderboard = &board;
    AddImage(MakeUi(w, canvas, "Backdrop", {0.0f, 0.0f}, {1.0f, 1.0f}, CENTER, {}, {}), nullptr, DIM);

    Object& frame = MakeUi(w, canvas, "LeaderboardFrame", {0.5f, 0.0f}, {0.5f, 1.0f}, CENTER, {}, {FRAME_WIDTH, 0.0f});
    frame.AddComponent<SafeArea>();
    Object& window = MakeUi(w, frame, "Window", {0.0f, 0.0f}, {1.0f, 1.0f}, CENTER, {}, {0.0f, -2.0f * MARGIN});
    AddImage(window, ctx.art.UiSprite("popup_panel", {FRAME_WIDTH, 2000.0f}));
    MenuPicture(w, window, "Trophy", TOP, {TROPHY_X, TITLE_Y + TROPHY.y * 0.5f}, TROPHY,
                ctx.art.UiSprite("icon_trophy", TROPHY));
    MenuLabel(w, window, "Title", TOP, {0.0f, TITLE_Y + TITLE.y * 0.5f}, TITLE, "Leaderboard", TITLE_FONT,
              MenuColors::GOLD, TextAlign::Center, MenuColors::INK);
    // The mascot rolls about on some openings.
    Object& mascot = MakeUi(w, window, "Mascot", TOP, TOP, CENTER, {MASCOT_X, TITLE_Y}, MASCOT);
    MenuPicture(w, mascot, "Picture", CENTER, {}, MASCOT, ctx.art.UiSprite("icon_pigs", MASCOT));
    Animator& roll = mascot.AddComponent<Animator>();
    roll.SetStateMachine(ctx.content.animations.Machine("leaderboard_pig"));
    board.pigAnimator = &roll;

    MenuLabel(w, window, "PlayerCaption", TOP_LEFT, {LIST_SIDE + 20.0f, CAPTIONS_Y}, {400.0f, 60.0f}, "Player",
              CAPTION_FONT, MenuColors::LIGHT_BROWN, TextAlign::Left);
    MenuLabel(w, window, "PointsCaption", TOP_RIGHT, {-LIST_SIDE - 20.0f, CAPTIONS_Y}, {400.0f, 60.0f}, "Points",
              CAPTION_FONT, MenuColors::LIGHT_BROWN, TextAlign::Right);

    Object& viewport = MakeUi(w, window, "Viewport", {0.0f, 0.0f}, {1.0f, 1.0f}, TOP, {0.0f, -LIST_TOP},
                              {-2.0f * LIST_SIDE, -(LIST_TOP + LIST_BOTTOM)});
    AddImage(viewport, nullptr, Color::Clear());  // catches drags anywhere on the list
    viewport.AddComponent<RectMask>();
    ScrollView& scroll = viewport.AddComponent<ScrollView>();
    const float line = ROW_FONT * LINE;
    const float height = line * static_cast<float>(FakeLeaderboard::ROWS) + 2.0f * LIST_PADDING;
    Object& content = MakeUi(w, viewport, "Content", {0.0f, 1.0f}, {1.0f, 1.0f}, TOP, {}, {0.0f, height});
    scroll.content = content.GetComponent<RectTransform>();
    board.content = scroll.content;
    screen.scroll = &scroll;
    // The player's own row stands out.
    AddImage(MakeUi(w, content, "YouBand", {0.0f, 1.0f}, {1.0f, 1.0f}, TOP, {0.0f, -LIST_PADDING + 6.0f}, {0.0f, line}),
             nullptr, YOU_BAND)
        .raycastTarget = false;
    // The board makes up only names that fit the column; one that did not would be cut at the
    // points column rather than wrapped onto a second line beside the wrong score.
    Object& namesClip =
        MakeUi(w, content, "NamesColumn", {0.0f, 0.0f}, {1.0f, 1.0f}, TOP_LEFT, {NAMES_INSET, -LIST_PADDING},
               {-2.0f * NAMES_INSET - COLUMN_GAP - SCORES_WIDTH, -2.0f * LIST_PADDING});
    board.nameColumnWidth = NAMES_WIDTH;
    board.nameFontSize = ROW_FONT;
    namesClip.AddComponent<RectMask>();
    Object& names = MakeUi(w, namesClip, "Names", {0.0f, 0.0f}, {1.0f, 1.0f}, TOP_LEFT, {}, {});
    screen.names = &AddText(names, "", ROW_FONT, MenuColors::PAPER_TEXT, TextAlign::TopLeft);
    screen.names->raycastTarget = false;
    screen.names->richText = false;  // names are shown as they are
    screen.names->wrap = false;
    Object& scores = MakeUi(w, content, "Scores", {1.0f, 0.0f}, {1.0f, 1.0f}, TOP_RIGHT, {-NAMES_INSET, -LIST_PADDING},
                            {SCORES_WIDTH, -2.0f * LIST_PADDING});
    screen.scores = &AddText(scores, "", ROW_FONT, MenuColors::DARK_BROWN, TextAlign::TopRight);
    screen.scores->raycastTarget = false;
    screen.scores->wrap = false;  // a score stays on its line, running out to the left if it must
    board.playerNames = screen.names;
    board.playerScores = screen.scores;

    FakeLeaderboard* b = &board;
    ChunkyButton close = MakeChunkyButton(ctx, window, "CloseLeaderboardButton", BOTTOM, {0.0f, CLOSE_Y}, CLOSE,
                                          WideButtonFaces(ctx.art, CLOSE), {.text = "Close", .fontSize = 64.0f},
                                          [b] { b->CloseFakeLeaderboard(); });
    screen.close = close.button;
    ScreenKeys& keys = canvas.AddComponent<ScreenKeys>();
    keys.onCancel = [b] { b->CloseFakeLeaderboard(); };
    keys.defaultFocus = {close.button};
    keys.scroll = &scroll;

    ChunkyButton open = MakeChunkyButton(ctx, menuPanel, "LeaderboardButton", TOP, OPEN_AT, OPEN_BUTTON,
                                         RoundButtonFaces(ctx.art, OPEN_BUTTON),
                                         {.icon = "icon_trophy", .iconSize = OPEN_ICON},
                                         [b] { b->OpenFakeLeaderboard(); });
    open.button->GetObject().SetActive(false);  // the menu shows it at start-up
    screen.open = open.button;
    canvas.SetActive(false);
    return screen;
}

}  // namespace oink
