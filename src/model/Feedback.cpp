// Haptics and one-shot sounds behind the options: the sound player gates on SFXOn itself.
#include "model/Feedback.h"

#include "model/SoundPlayer.h"
#include "platform/core/World.h"
#include "save/SaveManager.h"

namespace oink {

void FireHaptic(HapticKind kind) {
    if (SaveManager::Instance().CurrentSaveFile().VibrationOn) World::Current().GetHaptics().Fire(kind);
}

void PlaySound(const AudioClipRef& sound) {
    if (SoundPlayer* sounds = SoundPlayer::Instance()) sounds->PlaySFX(sound, false, 0.8f, 1.2f);
}

}  // namespace oink
