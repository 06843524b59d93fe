// The pig catalogue as data/pigs.json gives it: every pig's id, texts, rarity, shape, shake,
// trail colours and look (body, snout, pattern and accessory), checked at load.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "model/Rarity.h"
#include "platform/math/Color.h"

namespace oink {

class ContentNode;

struct PigLook {
    Color body;
    Color snout;
    bool gold = false;
    std::string pattern = "none";
    std::vector<Color> patternColours;  // one colour, or a flag's stripes
    std::string accessory = "none";
    Color accessoryColour = Color::Black();
};

struct PigEntry {
    std::string id;
    std::string name;
    std::string description;
    Rarity rarity = Rarity::Common;
    bool round = false;
    float shakeLength = 0.15f;
    std::optional<std::vector<Color>> trailColours;  // nullopt: no unique trail
    PigLook look;
};

/// The ids the game itself names; the catalogue must hold each of them.
inline const std::vector<std::string>& NamedPigIds() {
    static const std::vector<std::string> ids{"pig", "pridepig", "phillypride", "prideinclusive", "capitalistpig"};
    return ids;
}

/// Reads and checks the catalogue: unique ids, known rarities, the named ids present.
std::vector<PigEntry> ReadPigCatalogue(const ContentNode& root);

}  // namespace oink
