// Builders for scene objects.
#include "scene/SceneParts.h"

#include "platform/particles/ParticleSystem.h"
#include "platform/render/SortingLayers.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Selectable.h"

namespace oink {

// Creates scene objects through the world, attaches their components and returns references, so
// that a caller can go on adjusting what it got. The helpers build on each other: MakeButton uses
// MakeUiAt and AddImage, MakeUiAt uses MakeUi, and AddEmitter uses ApplyEmitterLook.
// RegisterSortingLayers lists the layers back to front, so a new layer needs a place in that list
// as well as a name in Layers.
void RegisterSortingLayers() {
    SortingLayers::Set({Layers::SKY, Layers::BACKGROUND, Layers::ENEMY, Layers::SHOTS, Layers::DEFAULT, Layers::PIG,
                        Layers::SEA, Layers::FOREGROUND, Layers::UI, Layers::OVERLAY});
}

// A null parent makes a top-level object, whose local position is then its world position.
Object& MakeChild(World& world, Object* parent, std::string name, Vec3 localPosition) {
    Object& o = world.CreateObject(std::move(name), parent != nullptr ? &parent->GetTransform() : nullptr);
    o.GetTransform().SetLocalPosition(localPosition);
    return o;
}

SpriteRenderer& AddSprite(Object& object, SpriteRef sprite, const char* layer, int order, Color tint) {
    SpriteRenderer& r = object.AddComponent<SpriteRenderer>(std::move(sprite));
    r.sortingLayer = layer;
    r.sortingOrder = order;
    r.color = tint;
    return r;
}

// Copies field by field, so a setting added to EmitterLook has no effect until it is copied here.
// Layer and order are left out; AddEmitter sets them on the world particle system.
void ApplyEmitterLook(ParticleEmitter& effect, const EmitterLook& look, SpriteRef sprite) {
    effect.loop = look.loop;
    effect.playOnAwake = look.playOnAwake;
    effect.duration = look.duration;
    effect.rateOverTime = look.rate;
    effect.burstCount = look.burst;
    effect.startLifetime = look.lifetime;
    effect.startSpeedMin = look.speedMin;
    effect.startSpeedMax = look.speedMax;
    effect.startSizeMin = look.sizeMin;
    effect.startSizeMax = look.sizeMax;
    effect.spreadDegrees = look.spread;
    effect.direction = look.direction;
    effect.shapeRadius = look.radius;
    effect.gravity = look.gravity;
    effect.startColor = look.start;
    effect.endColor = look.end;
    effect.sprite = std::move(sprite);
}

ParticleSystem& AddEmitter(Object& object, const EmitterLook& look, SpriteRef sprite) {
    ParticleSystem& ps = object.AddComponent<ParticleSystem>();
    ApplyEmitterLook(ps, look, std::move(sprite));
    ps.sortingLayer = look.layer;
    ps.sortingOrder = look.order;
    return ps;
}

Object& MakeCanvas(World& world, std::string name, const char* layer, int order) {
    Object& o = world.CreateObject(std::move(name));
    Canvas& c = o.AddComponent<Canvas>();
    c.sortingLayer = layer;
    c.sortingOrder = order;
    return o;
}

Object& MakeUi(World& world, Object& parent, std::string name, Vec2 anchorMin, Vec2 anchorMax, Vec2 pivot,
               Vec2 position, Vec2 size) {
    Object& o = world.CreateObject(std::move(name), &parent.GetTransform());
    o.AddComponent<RectTransform>().Set(anchorMin, anchorMax, pivot, position, size);
    return o;
}

// One point serves as both anchors and the pivot. With a bottom-centre anchor, a y of 230 puts the
// element's bottom edge 230 units above its parent's.
Object& MakeUiAt(World& world, Object& parent, std::string name, Vec2 anchor, Vec2 position, Vec2 size) {
    return MakeUi(world, parent, std::move(name), anchor, anchor, anchor, position, size);
}

Text& AddText(Object& object, std::string text, float fontSize, Color colour, TextAlign align, Color outline) {
    Text& t = object.AddComponent<Text>();
    t.text = std::move(text);
    t.fontSize = fontSize;
    t.color = colour;
    t.alignment = align;
    t.outline = outline;
    // Text lets taps through, so a label over a button does not block it.
    t.raycastTarget = false;
    return t;
}

// The raycast setting is left alone here, so a caller whose image must take taps sets it on the
// returned reference.
Image& AddImage(Object& object, SpriteRef sprite, Color tint) {
    Image& i = object.AddComponent<Image>();
    i.sprite = std::move(sprite);
    i.color = tint;
    return i;
}

Button& MakeButton(World& world, Object& parent, std::string name, Vec2 anchor, Vec2 position, Vec2 size,
                   SpriteRef sprite, std::function<void()> onClick) {
    Object& o = MakeUiAt(world, parent, std::move(name), anchor, position, size);
    // The image is what a tap hits, so the button depends on this flag.
    AddImage(o, std::move(sprite)).raycastTarget = true;
    Button& b = o.AddComponent<Button>();
    // An empty function is not subscribed, since calling one throws. The button then exists
    // without an action, and handlers can still be added to onClick later.
    if (onClick) b.onClick.Subscribe(std::move(onClick));
    return b;
}

}  // namespace oink
