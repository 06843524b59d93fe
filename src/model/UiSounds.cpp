// The shared interface sounds, named once for the wiring check.
#include "model/UiSounds.h"

#include "model/SoundPlayer.h"

namespace oink {

void UiSounds::Play(UiSound sound) const { player->Play(Clip(sound)); }

void UiSounds::ListEmptyReferences(ReferenceList& out) const {
    out.Need(player, "player");
    static constexpr const char* NAMES[UI_SOUND_COUNT] = {"gameStart", "closeMenu", "openMenu",
                                                          "select",    "optionBlip", "launch"};
    for (std::size_t i = 0; i < UI_SOUND_COUNT; ++i) out.Need(clips[i], NAMES[i]);
}

}  // namespace oink
