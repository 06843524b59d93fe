// The options' switches. Start-up shows the stored values without raising the toggles' change
// events: raising them would write the save file once per switch and fire a haptic each time.
#include "ui/OptionsToggle.h"

#include "model/Feedback.h"
#include "model/RunState.h"
#include "model/SoundPlayer.h"
#include "model/UiSounds.h"
#include "platform/audio/AudioSource.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Selectable.h"
#include "save/SaveManager.h"

namespace oink {

namespace {
void SetShown(const Ref<Object>& o, bool shown) {
    if (Object* obj = o.Get()) obj->SetActive(shown);
}
}  // namespace

// Any field other than the four switches reads as off.
bool OptionsToggle::StoredValue() const {
    const SaveFile& save = SaveManager::Instance().CurrentSaveFile();
    switch (fieldToToggle) {
        case SaveFields::MUSIC_ON: return save.MusicOn;
        case SaveFields::SFX_ON: return save.SFXOn;
        case SaveFields::SCREENSHAKE_ON: return save.ScreenShakeOn;
        case SaveFields::VIBRATION_ON: return save.VibrationOn;
        default: return false;
    }
}

void OptionsToggle::Awake() { toggleButton = GetObject().GetComponent<Toggle>(); }

void OptionsToggle::Start() {
    if (fieldToToggle == SaveFields::VIBRATION_ON) StartRoutine(VibrationShutOff());
    // Looks again in case Awake found no toggle; without one, Listen does nothing.
    if (!toggleButton) toggleButton = GetObject().GetComponent<Toggle>();
    const bool on = StoredValue();
    // OnEnable may already have subscribed, so an ordinary set here could run the change handler.
    if (Toggle* t = toggleButton.Get()) t->SetIsOnWithoutNotify(on);
    ApplyLook(on);
    Listen();
}

void OptionsToggle::OnEnable() { Listen(); }

void OptionsToggle::OnDisable() {
    if (Toggle* t = toggleButton.Get()) t->onValueChanged.Unsubscribe(changed);
    // Zero marks the switch as not subscribed; without this reset, Listen would return early at
    // the next enable.
    changed = 0;
}

void OptionsToggle::Listen() {
    Toggle* t = toggleButton.Get();
    // Start and OnEnable both come through here, and a second subscription would handle each flip
    // twice.
    if (t == nullptr || changed != 0) return;
    changed = t->onValueChanged.Subscribe([this] {
        if (Toggle* toggle = toggleButton.Get()) ToggleOptionsFieldButton(toggle->IsOn());
    });
}

// Haptics stay off from the first time the options start, and their switch is never offered.
Routine OptionsToggle::VibrationShutOff() {
    co_await WaitForFrame();
    co_await WaitForFrame();
    // Written straight to the save data, past the toggle, so neither the select sound nor a haptic
    // follows.
    SaveManager::Instance().MutableSaveFile().VibrationOn = false;  // stored with the next save
    GetObject().SetActive(false);
}

void OptionsToggle::ToggleOptionsFieldButton(bool newValue) {
    ToggleOptionsField(newValue);
    if (runState->State() != GameState::SplashScreen) sounds->Play(UiSound::Select);
    FireHaptic(HapticKind::Selection);
}

// Can be called directly to change a setting silently; ToggleOptionsFieldButton adds the feedback
// on top.
void OptionsToggle::ToggleOptionsField(bool newValue) {
    SaveManager::Instance().SetSaveField(fieldToToggle, newValue, true);
    ApplyLook(newValue);
    if (fieldToToggle != SaveFields::SFX_ON) return;
    // This local hides the member of the same name: here it is the SoundPlayer that owns the
    // ambience, not the UiSounds used for clicks.
    SoundPlayer* sounds = SoundPlayer::Instance();
    AudioSource* ambience = sounds != nullptr ? sounds->Ambience() : nullptr;
    if (ambience == nullptr) return;
    // Storing true again leaves an ambience that is already playing alone.
    if (newValue && !ambience->IsPlaying()) ambience->Play();
    if (!newValue) ambience->Stop();
}

void OptionsToggle::ApplyLook(bool on) {
    if (Image* image = buttonImage.Get()) image->material = on ? Material::Normal : desaturationMaterial;
    SetShown(activeIcon, on);
    SetShown(inactiveIcon, !on);
}

// Only these two are dereferenced without a check; the image and icons may be missing, and
// ApplyLook then skips them.
void OptionsToggle::ListEmptyReferences(ReferenceList& out) const {
    out.NeedAll(sounds, "sounds", runState, "runState");
}

}  // namespace oink
