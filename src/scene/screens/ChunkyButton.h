// The chunky menu button, built in one call: its face, the engine's Button that takes the taps,
// the GenericButton that gives it its feel (ui/), and the group of label, icon or mark that sinks
// while it is pressed. Every chunky button of the screens is built here, whole; the plain buttons
// that only take taps are MenuKit's MakeIconButton and SceneParts' MakeButton.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "platform/math/Vector.h"
#include "platform/render/Sprite.h"
#include "scene/SceneParts.h"

namespace oink {

class Animator;
class ArtLibrary;
class Button;
class GenericButton;

/// The faces of a chunky button: up, down, and the optional selected and flashing ones.
struct ButtonFaces {
    SpriteRef up, down, selected, flashUp, flashDown;
};
/// The wide orange button's faces at a size, and its selected (green) face.
ButtonFaces WideButtonFaces(ArtLibrary& art, Vec2 size);
/// The round orange button's faces.
ButtonFaces RoundButtonFaces(ArtLibrary& art, Vec2 size);

/// What a selected button shows instead of its label, hidden until then: a tick and a word (the
/// equip buttons' "Equipped"). Positions from the face's centre, canvas units.
struct SelectedMark {
    std::string text{};
    float fontSize = 52.0f;
    Vec2 textAt{};
    Vec2 tickAt{};
    Vec2 tick{};
};

struct ChunkyButton {
    Button* button = nullptr;
    GenericButton* look = nullptr;
    Object* info = nullptr;      // the group that sinks while pressed
    Text* label = nullptr;       // may be null for icon buttons
    Animator* bounce = nullptr;  // with withBounce
};
struct ChunkyOptions {
    std::string text{};  // empty: no label (an icon button, or the caller adds to info)
    float fontSize = 64.0f;
    std::string icon{};  // a picture of art/ on the face, iconSize canvas units
    Vec2 iconSize{};
    std::optional<SelectedMark> selected{};
    bool withShine = false;       // a masked stripe that can sweep across the face
    bool shineFromStart = false;  // it sweeps from the start; else when a component sets showShine
    bool withBounce = false;      // the "Bounce" animation (generic_button.json)
};
/// A menu button: face image, Button, GenericButton and the sinking group with its label, icon or
/// selected mark.
ChunkyButton MakeChunkyButton(SceneContext& ctx, Object& parent, std::string name, Vec2 anchor, Vec2 position,
                              Vec2 size, const ButtonFaces& faces, const ChunkyOptions& options,
                              std::function<void()> onClick);

}  // namespace oink
