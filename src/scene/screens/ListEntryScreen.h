// The template of one pig-select plank: built once per catalogue pig by the list builder.
#pragma once

#include <memory>

#include "platform/core/Prefab.h"
#include "platform/core/Ref.h"
#include "platform/render/Sprite.h"

namespace oink {

class Object;

struct AnimatorStateMachine;
class Button;
class UIListEntry;
class UiSounds;
struct SceneContext;

/// What a plank is made of, looked up once when the scene is built.
struct ListEntryArt {
    SpriteRef plank, overlay, backing, magnifier, circle, check, lock, notchSlot, notch, badge;
    std::shared_ptr<const AnimatorStateMachine> animation;
    Ref<UiSounds> sounds;  // its taps' blips
};
ListEntryArt LoadListEntryArt(SceneContext& ctx);

/// The references one plank made; its UIListEntry is wired from them.
struct ListEntryScreen {
    Ref<UIListEntry> entry;
    Ref<Button> plank;
    Ref<Button> inspect;
};
/// Builds a plank under root (the template's root object).
ListEntryScreen BuildListEntry(Object& root, const ListEntryArt& art);
/// The template the list builder instantiates.
Prefab ListEntryTemplate(ListEntryArt art);

}  // namespace oink
