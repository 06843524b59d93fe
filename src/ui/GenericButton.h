// The feel of the game's chunky menu buttons: while pressed the face shows its down sprite and
// the label group sinks; a shine stripe sweeps across the face every few seconds while the
// button wants attention; a selected button shows another sprite and an image instead of its
// text; a flashing button alternates between two sets of sprites. Sits next to the Button whose
// pointer events it follows. Lengths are canvas units, times seconds of scaled time. A button
// without a stripe that does not flash has nothing to do each frame and rests until shown again.
#pragma once

#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/Ref.h"
#include "platform/math/Vector.h"
#include "platform/render/Sprite.h"
#include "platform/wiring/ReferenceCheck.h"

namespace oink {

class Animator;
class Button;
class Image;
class RectTransform;

class GenericButton : public Component, public WiredComponent {
public:
    /// Units beyond the button's half-width where a sweep starts and ends.
    static constexpr float SHINE_OFFSET = 90.0f;

    // Set with the scene.
    Ref<Image> selectButtonFill;
    SpriteRef buttonUpSprite, buttonDownSprite, buttonSelectedSprite;
    SpriteRef flashingButtonUpSprite, flashingButtonDownSprite;
    Ref<RectTransform> buttonInfoGroup;
    Vec3 buttonPushedInfoPosition{0.0f, -6.0f, 0.0f};
    Ref<RectTransform> buttonMask;  // optional: sinks with the label group
    Ref<Object> buttonText;
    Ref<Object> selectedImage;          // optional: buttons that are never selected have none
    Ref<RectTransform> shineTransform;  // optional stripe
    bool showShine = false;
    float shineLengthInSeconds = 1.0f;
    float shineLoopTime = 3.0f;
    Ref<Animator> animator;  // optional, bool "Bounce"
    bool flashingButton = false;
    float flashRate = 0.5f;

    void PointerDown();
    void PointerUp();
    void SetSelected(bool selected);
    void EnableAnimator();
    void DisableAnimator();

    [[nodiscard]] bool IsSelected() const { return isSelected; }
    [[nodiscard]] bool IsPressed() const { return isPressed; }
    [[nodiscard]] bool IsFlashed() const { return isFlashed; }
    [[nodiscard]] float ShineXPosA() const { return shineXPosA; }
    [[nodiscard]] float ShineXPosB() const { return shineXPosB; }

    void ListEmptyReferences(ReferenceList& out) const override;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    Routine Sweep();
    void ShowFace(const SpriteRef& sprite);
    [[nodiscard]] const SpriteRef& UpSprite() const;

    Ref<RectTransform> buttonTransform;
    Vec3 baseInfoPosition{};
    Vec3 baseButtonMaskPosition{};
    float shineTimer = 0.0f;
    float shineXPosA = 0.0f;
    float shineXPosB = 0.0f;
    float flashTick = 0.0f;
    bool isSelected = false;
    bool isPressed = false;
    bool isFlashed = false;
    RoutineHandle sweep;
    EventToken downToken = 0;
    EventToken upToken = 0;
};

}  // namespace oink
