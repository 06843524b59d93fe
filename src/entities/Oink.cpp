// Picking one oink of a set.
#include "entities/Oink.h"

#include "model/SoundPlayer.h"
#include "platform/core/World.h"
#include "platform/math/Random.h"

namespace oink {

void Oink::MakeOink() const {
    Random& random = World::Current().GetRandom();
    AudioClipRef sound;
    if (oinkWeight != 0) {
        // The last value of the draw picks the rare group: one oink in oinkWeight.
        const int r = random.Range(0, oinkWeight);
        const auto& group = r == oinkWeight - 1 ? rareOinks : commonOinks;
        if (!group.empty()) sound = group[static_cast<std::size_t>(random.Range(0, static_cast<int>(group.size())))];
    } else if (oinks.size() < 2) {
        if (!oinks.empty()) sound = oinks[0];
    } else {
        sound = oinks[static_cast<std::size_t>(random.Range(0, static_cast<int>(oinks.size())))];
    }
    if (SoundPlayer* sounds = SoundPlayer::Instance()) sounds->PlaySFX(sound, true, minCustomPitchRange, maxCustomPitchRange);
}

}  // namespace oink
