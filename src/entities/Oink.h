// Oink sets: the sounds a pig makes when it bounces, with their pitch range; a weighted set picks
// a rare sound once in `oinkWeight` oinks on average. OinkList entry 0 is the default set.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/audio/AudioClip.h"

namespace oink {

struct Oink {
    std::vector<std::string> pigIDs;  // pigs that use this set as their own
    std::vector<AudioClipRef> oinks;  // used when oinkWeight is 0; entry 0 represents the set
    int oinkWeight = 0;
    std::vector<AudioClipRef> commonOinks;
    std::vector<AudioClipRef> rareOinks;
    float minCustomPitchRange = 0.8f;
    float maxCustomPitchRange = 1.2f;

    /// Plays one oink of the set through the sound player, at a random pitch in the set's range.
    void MakeOink() const;
};

using OinkRef = std::shared_ptr<Oink>;

struct OinkList {
    std::vector<OinkRef> oinks;
};

}  // namespace oink
