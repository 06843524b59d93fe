// The two conventions every part uses: a haptic pulse only while vibration is on, and a sound
// played once at normal pitch through the sound player.
#pragma once

#include "platform/audio/AudioClip.h"
#include "platform/device/Haptics.h"

namespace oink {

/// One pulse of the kind, fired only while the save file's VibrationOn is true.
void FireHaptic(HapticKind kind);
/// The sound player's PlaySFX(sound, false, 0.8, 1.2): one shot at pitch 1.
void PlaySound(const AudioClipRef& sound);

}  // namespace oink
