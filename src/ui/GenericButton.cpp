// Pressed, shine, selected and flashing looks of a menu button.
#include "ui/GenericButton.h"

#include "model/AnimatorParameters.h"
#include "platform/core/Time.h"
#include "platform/animation/Animator.h"
#include "platform/math/MathHelpers.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Selectable.h"

namespace oink {

// Records where the label group and mask rest in the scene layout. PointerUp returns them to these
// spots and PointerDown measures the sink from them, so a later move of either one is lost at the
// next release.
void GenericButton::Awake() {
    buttonTransform = GetComponent<RectTransform>();
    if (RectTransform* group = buttonInfoGroup.Get())
        baseInfoPosition = {group->anchoredPosition.x, group->anchoredPosition.y, 0.0f};
    if (RectTransform* mask = buttonMask.Get())
        baseButtonMaskPosition = {mask->anchoredPosition.x, mask->anchoredPosition.y, 0.0f};
    const float width = buttonTransform ? buttonTransform->sizeDelta.x : 0.0f;
    // A button 200 units wide sweeps from -100 - 90 = -190 to 190. Without a RectTransform the
    // width counts as 0 and the ends are -90 and 90.
    shineXPosA = -0.5f * width - SHINE_OFFSET;
    shineXPosB = 0.5f * width + SHINE_OFFSET;
    if (Animator* a = animator.Get()) a->SetBool(AnimParams::BOUNCE, showShine);
}

void GenericButton::OnEnable() {
    // Looked at again each time it is shown: a button with neither a stripe nor flashing rests.
    WakeUpdates();
    shineTimer = 0.0f;
    if (RectTransform* shine = shineTransform.Get()) shine->anchoredPosition.x = shineXPosA;
    if (Button* button = GetComponent<Button>()) {
        // The handlers capture this, so the tokens are kept for OnDisable to detach them.
        downToken = button->onPointerDown.Subscribe([this] { PointerDown(); });
        upToken = button->onPointerUp.Subscribe([this] { PointerUp(); });
    }
}

void GenericButton::OnDisable() {
    if (Button* button = GetComponent<Button>()) {
        button->onPointerDown.Unsubscribe(downToken);
        button->onPointerUp.Unsubscribe(upToken);
    }
}

void GenericButton::Update() {
    // Both conditions are read only while updates run: setting flashingButton on a resting button
    // shows no effect until the next OnEnable.
    if (!shineTransform && !flashingButton) {
        RestUpdates();
        return;
    }
    const float dt = GetTime().DeltaTime();
    if (shineTransform) {
        shineTimer += dt;
        // The running check keeps two sweeps from moving one stripe. With a 3 second loop and a 1
        // second sweep, starts lie about 4 seconds apart.
        if (showShine && shineTimer >= shineLoopTime && !sweep.IsRunning()) sweep = StartRoutine(Sweep());
    }
    if (flashingButton) {
        flashTick += dt;
        if (flashTick >= flashRate) {
            // Reset to zero, not reduced by flashRate, so one long frame causes a single flip. At
            // 0.5 a full on and off cycle takes about a second.
            flashTick = 0.0f;
            isFlashed = !isFlashed;
            if (isFlashed) {
                ShowFace(isPressed ? flashingButtonDownSprite : flashingButtonUpSprite);
            } else {
                ShowFace(isPressed ? buttonDownSprite : buttonUpSprite);
            }
        }
    }
}

Routine GenericButton::Sweep() {
    float f = 0.0f;
    for (;;) {
        if (RectTransform* shine = shineTransform.Get())
            shine->anchoredPosition.x = SmoothStep(shineXPosA, shineXPosB, f);
        // Held at 0 while sweeping, so the next sweep waits a whole loop after this one ends.
        shineTimer = 0.0f;
        f += GetTime().DeltaTime() / shineLengthInSeconds;
        // Returns before drawing the end position, so the stripe waits just short of shineXPosB
        // until the next sweep or OnEnable.
        if (f >= 1.0f) co_return;
        co_await WaitForFrame();
    }
}

void GenericButton::ShowFace(const SpriteRef& sprite) {
    if (Image* face = selectButtonFill.Get()) face->sprite = sprite;
}

const SpriteRef& GenericButton::UpSprite() const {
    return flashingButton && isFlashed ? flashingButtonUpSprite : buttonUpSprite;
}

void GenericButton::PointerDown() {
    // A selected button keeps its face and label in place, but the press is still recorded below.
    if (!isSelected) {
        ShowFace(flashingButton && isFlashed ? flashingButtonDownSprite : buttonDownSprite);
        if (RectTransform* group = buttonInfoGroup.Get())
            group->anchoredPosition = {buttonPushedInfoPosition.x, buttonPushedInfoPosition.y};
        // The mask drops as far as the label does: with the label resting at 4 and pushed to -6,
        // it goes 10 units lower.
        if (RectTransform* mask = buttonMask.Get())
            mask->anchoredPosition.y = baseButtonMaskPosition.y - (baseInfoPosition.y - buttonPushedInfoPosition.y);
    }
    isPressed = true;
}

void GenericButton::PointerUp() {
    ShowFace(isSelected ? buttonSelectedSprite : UpSprite());
    if (RectTransform* group = buttonInfoGroup.Get())
        group->anchoredPosition = {baseInfoPosition.x, baseInfoPosition.y};
    if (RectTransform* mask = buttonMask.Get())
        mask->anchoredPosition = {baseButtonMaskPosition.x, baseButtonMaskPosition.y};
    isPressed = false;
}

// Leaves the label and mask where they are; if the button is selected while held, PointerUp brings
// them back.
void GenericButton::SetSelected(bool selected) {
    isSelected = selected;
    ShowFace(selected ? buttonSelectedSprite : buttonUpSprite);
    if (Object* text = buttonText.Get()) text->SetActive(!selected);
    if (Object* image = selectedImage.Get()) image->SetActive(selected);
}

void GenericButton::EnableAnimator() {
    if (Animator* a = animator.Get()) a->SetEnabled(true);
}

void GenericButton::DisableAnimator() {
    if (Animator* a = animator.Get()) a->SetEnabled(false);
}

void GenericButton::ListEmptyReferences(ReferenceList& out) const {
    out.Need(selectButtonFill, "selectButtonFill");
    out.Need(buttonUpSprite, "buttonUpSprite");
    out.Need(buttonDownSprite, "buttonDownSprite");
    out.Need(buttonInfoGroup, "buttonInfoGroup");
    out.Need(buttonText, "buttonText");
    // The selected sprite is required only where a selected image is wired, and the flashing pair
    // only on a flashing button.
    if (selectedImage) out.Need(buttonSelectedSprite, "buttonSelectedSprite");
    if (flashingButton) {
        out.Need(flashingButtonUpSprite, "flashingButtonUpSprite");
        out.Need(flashingButtonDownSprite, "flashingButtonDownSprite");
    }
}

}  // namespace oink
