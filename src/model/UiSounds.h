// The interface sounds several screens share (a menu opening or closing, a selection, a switch's
// blip, the start of a run, a volley's launch), played through the sound player at pitch 1 and
// only while sound effects are on. A component names the sound; it never fetches the clip.
//
//   sounds->Play(UiSound::OpenMenu);
#pragma once

#include <array>
#include <cstddef>
#include <utility>

#include "platform/audio/AudioClip.h"
#include "platform/core/Component.h"
#include "platform/core/Required.h"
#include "platform/wiring/ReferenceCheck.h"

namespace oink {

class SoundPlayer;

enum class UiSound { GameStart, CloseMenu, OpenMenu, Select, OptionBlip, Launch };
inline constexpr std::size_t UI_SOUND_COUNT = 6;

class UiSounds final : public Component, public WiredComponent {
public:
    // Set with the scene.
    Required<SoundPlayer> player;

    /// Sets the clip of one sound.
    void SetClip(UiSound sound, AudioClipRef clip) { clips[Index(sound)] = std::move(clip); }
    [[nodiscard]] const AudioClipRef& Clip(UiSound sound) const { return clips[Index(sound)]; }
    /// One shot at pitch 1, or nothing while sound effects are off.
    void Play(UiSound sound) const;

    void ListEmptyReferences(ReferenceList& out) const override;

private:
    [[nodiscard]] static std::size_t Index(UiSound sound) { return static_cast<std::size_t>(sound); }

    std::array<AudioClipRef, UI_SOUND_COUNT> clips;
};

}  // namespace oink
