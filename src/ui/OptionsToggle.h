// One on/off switch of the options page, bound to one flag of the save file: music, sound
// effects, screen shake or vibration. Flipping it stores the flag at once and changes its look
// (coloured with its active icon when on, greyed with its inactive icon when off).
#pragma once

#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/Ref.h"
#include "platform/core/Required.h"
#include "platform/render/Sprite.h"
#include "platform/wiring/ReferenceCheck.h"
#include "save/SaveFile.h"

namespace oink {

class Toggle;
class Image;
class RunState;
class UiSounds;

class OptionsToggle : public Component, public WiredComponent {
public:
    // Set with the scene.
    Required<UiSounds> sounds;
    Required<RunState> runState;  ///< the splash screen's switches make no sound
    /// MUSIC_ON, SFX_ON, SCREENSHAKE_ON or VIBRATION_ON.
    SaveFields fieldToToggle = SaveFields::MUSIC_ON;
    /// Each may be absent.
    Ref<Image> buttonImage;
    Material desaturationMaterial = Material::Desaturated;
    Ref<Object> activeIcon;
    Ref<Object> inactiveIcon;

    /// The toggle's change handler: stores the value, then the select sound (not during the
    /// splash screen) and a Selection haptic.
    void ToggleOptionsFieldButton(bool newValue);
    /// Stores and shows a value without sound or haptic; for SFX_ON also starts or stops the
    /// ambient loop.
    void ToggleOptionsField(bool newValue);
    /// The on/off toggle on this object, found at creation (listened to while enabled).
    [[nodiscard]] Toggle* ToggleButton() const { return toggleButton.Get(); }
    /// The flag's value in the save file.
    [[nodiscard]] bool StoredValue() const;

    void ListEmptyReferences(ReferenceList& out) const override;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;

private:
    void ApplyLook(bool on);
    void Listen();
    Routine VibrationShutOff();

    Ref<Toggle> toggleButton;
    EventToken changed = 0;
};

}  // namespace oink
