// Small builders shared by the scene's parts: child objects, sprites and UI elements.
#pragma once

#include <functional>
#include <string>

#include "model/RunState.h"
#include "model/UiSounds.h"
#include "model/Wallet.h"
#include "platform/core/World.h"
#include "platform/math/Color.h"
#include "platform/math/Vector.h"
#include "platform/render/Sprite.h"
#include "platform/ui/Graphic.h"

namespace oink {

class ArtLibrary;
struct Content;
class SpriteRenderer;
class Button;
class Canvas;
class ParticleSystem;
class ParticleEmitter;

/// What every part of the scene is built from. The model's services are made first, so each
/// builder hands them to the components it makes.
struct SceneContext {
    World& world;
    const Content& content;
    ArtLibrary& art;
    Wallet* wallet = nullptr;
    UiSounds* sounds = nullptr;
    RunState* runState = nullptr;
};

// Sorting layers, back to front.
namespace Layers {
inline constexpr const char* SKY = "Sky";
inline constexpr const char* BACKGROUND = "Background";
inline constexpr const char* ENEMY = "Enemy";
inline constexpr const char* SHOTS = "Shots";
inline constexpr const char* DEFAULT = "Default";
inline constexpr const char* PIG = "Pig";
inline constexpr const char* SEA = "Sea";
inline constexpr const char* FOREGROUND = "Foreground";
inline constexpr const char* UI = "UI";
inline constexpr const char* OVERLAY = "Overlay";
}  // namespace Layers
void RegisterSortingLayers();

Object& MakeChild(World& world, Object* parent, std::string name, Vec3 localPosition = {});
SpriteRenderer& AddSprite(Object& object, SpriteRef sprite, const char* layer, int order, Color tint = Color::White());

/// What the scene's particle effects vary; designated initialisers name the ones that differ.
struct EmitterLook {
    bool loop = true;
    bool playOnAwake = false;
    float duration = 1.0f;
    float rate = 10.0f;  // particles per second while emitting
    int burst = 0;       // particles at once when it starts
    float lifetime = 1.0f;
    float speedMin = 0.5f;
    float speedMax = 1.0f;
    float sizeMin = 0.2f;
    float sizeMax = 0.4f;
    float spread = 360.0f;  // degrees around direction
    Vec2 direction{0.0f, 1.0f};
    float radius = 0.0f;    // emission from a disc
    float gravity = 0.0f;
    Color start = Color::White();
    Color end = Color::White().WithAlpha(0.0f);
    const char* layer = Layers::DEFAULT;
    int order = 0;
};
ParticleSystem& AddEmitter(Object& object, const EmitterLook& look, SpriteRef sprite);
/// The look's settings on any effect, a world one or one in a canvas (whose units are canvas units).
void ApplyEmitterLook(ParticleEmitter& effect, const EmitterLook& look, SpriteRef sprite);

/// A screen-space canvas on a layer, filling the screen.
Object& MakeCanvas(World& world, std::string name, const char* layer, int order);
/// A UI element: anchors, pivot, anchored position and size in canvas units.
Object& MakeUi(World& world, Object& parent, std::string name, Vec2 anchorMin, Vec2 anchorMax, Vec2 pivot,
               Vec2 position, Vec2 size);
/// A UI element anchored at one point (anchor = pivot).
Object& MakeUiAt(World& world, Object& parent, std::string name, Vec2 anchor, Vec2 position, Vec2 size);
Text& AddText(Object& object, std::string text, float fontSize, Color colour, TextAlign align = TextAlign::Center,
              Color outline = Color::Clear());
Image& AddImage(Object& object, SpriteRef sprite, Color tint = Color::White());
/// A button: an image, an optional label and the action on click.
Button& MakeButton(World& world, Object& parent, std::string name, Vec2 anchor, Vec2 position, Vec2 size,
                   SpriteRef sprite, std::function<void()> onClick);

}  // namespace oink
