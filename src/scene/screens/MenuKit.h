// What the menu screens share: their colours, labels, plain icon buttons, the popup frame, the pig
// on its stage and the rank meter (the chunky button has its own file). Each screen's builder lays
// its own elements out with these.
#pragma once

#include <array>
#include <functional>
#include <string>

#include "platform/core/Ref.h"
#include "platform/math/Color.h"
#include "platform/math/Vector.h"
#include "platform/render/Sprite.h"
#include "platform/ui/Graphic.h"
#include "scene/SceneParts.h"
#include "scene/screens/UiAnchors.h"

namespace oink {

class Animator;
class Button;
class UiParticleSystem;

namespace MenuColors {
inline constexpr Color INK = Color::FromHex(0x3b2530);
inline constexpr Color CREAM = Color::FromHex(0xfff8e7);
inline constexpr Color GOLD = Color::FromHex(0xffd23f);
inline constexpr Color DARK_BROWN = Color::FromHex(0x4a2a10);
inline constexpr Color LIGHT_BROWN = Color::FromHex(0x7a4a22);
inline constexpr Color LIGHT_BROWN_GREY = Color::FromHex(0x8f8780);
inline constexpr Color DARK_BROWN_GREY = Color::FromHex(0x6d655f);
inline constexpr Color PAPER_TEXT = Color::FromHex(0x6b4a2f);
}  // namespace MenuColors

/// A text label; no outline unless one is given.
Text& MenuLabel(World& world, Object& parent, std::string name, Vec2 anchor, Vec2 position, Vec2 size, std::string text,
                float fontSize, Color colour, TextAlign align = TextAlign::Center, Color outline = Color::Clear());
/// An image that catches no pointer.
Image& MenuPicture(World& world, Object& parent, std::string name, Vec2 anchor, Vec2 position, Vec2 size,
                   SpriteRef sprite, Color tint = Color::White());

/// A plain button: its face with an icon in the middle, and a press that changes no look (the
/// game-over, pause and resume buttons). The face and the icon are pictures the caller asks for.
Button& MakeIconButton(World& world, Object& parent, std::string name, Vec2 anchor, Vec2 position, Vec2 size,
                       SpriteRef face, Vec2 iconSize, SpriteRef icon, std::function<void()> onClick);

/// A popup: a dim backdrop and a window that pops, played by popup.json's "Show Popup". Hidden
/// (scale 0) it catches no pointer; shown, it blocks what is behind it.
struct PopupFrame {
    Object* root = nullptr;
    Object* window = nullptr;  // lay the popup's content out in here (windowSize, centred)
    Animator* animator = nullptr;
};
PopupFrame MakePopup(SceneContext& ctx, Object& parent, std::string name, Vec2 windowSize, Vec2 windowPosition = {});

/// A pig on a stage: turning rays behind it, a holder for its trail, the picture bouncing on
/// pig_bounce.json, sound waves on sound_waves.json and a round button to hear its oink.
struct PigStageLayout {
    Vec2 position, size;  // the stage; the rays fill it
    Vec2 picture;
    Vec2 wavesAt, wave;  // from the stage's centre
    Vec2 buttonAt, button;
    float raysAlpha = 0.7f;
    float raysSpeed = 12.0f;  // degrees per second
};
struct PigStage {
    Object* stage = nullptr;
    Image* rays = nullptr;
    Object* trailParent = nullptr;
    Image* picture = nullptr;
    Animator* bounce = nullptr;
    Animator* waves = nullptr;
    Button* oinkButton = nullptr;
};
PigStage MakePigStage(SceneContext& ctx, Object& parent, const char* holderName, const PigStageLayout& layout,
                      std::function<void()> onOink);

/// A rank meter: three notches on their slots, left to right from the meter's left edge, and a
/// badge with the rank's number after them. Used inside templates, so it takes sprites.
struct RankMeterLook {
    Vec2 notch;
    float notchStep;
    Vec2 badge;
    float badgeX;  // the badge's left edge
    float fontSize;
    SpriteRef slot, filled, badgeSprite;
};
struct RankMeter {
    Object* meter = nullptr;
    std::array<Object*, 3> notches{};
    Text* levelText = nullptr;
};
/// The meter's left edge sits at position (anchored at parent's left middle).
RankMeter MakeRankMeter(World& world, Object& parent, Vec2 position, const RankMeterLook& look);

/// A particle effect inside a canvas with the look's settings (in canvas units; its layer and
/// order do not apply: it is drawn in the canvas's order). A burst holds just its particles.
UiParticleSystem& AddUiParticles(Object& at, const EmitterLook& look, SpriteRef sprite);

/// Confetti bursting from an element: for celebrations over a panel.
UiParticleSystem& AddConfetti(SceneContext& ctx, Object& at, int count);

}  // namespace oink
