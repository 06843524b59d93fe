// All of the game's content, read and checked before anything is built: tuning.json, pigs.json,
// oinks.json, sounds.json, the scenario scripts in scenarios/, the text lists in text/, the
// animations in animations/ and the drawings in art/ from the content folder. A bad file stops
// start-up with one message.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "entities/Oink.h"
#include "model/StringList.h"
#include "scene/content/AnimationLibrary.h"
#include "scene/content/PigCatalogueFile.h"
#include "scene/content/ScenarioFile.h"
#include "scene/content/SoundLibrary.h"
#include "scene/content/Tuning.h"
#include "ui/Credits.h"
#include "ui/LeaderboardNameContainer.h"

namespace oink {

struct ContentOptions {
    std::string folder;         // holds tuning.json, pigs.json, ... and art/
    bool synthesizeSounds = false;
};

class ContentNode;

/// Reads oinks.json: the oink sets, each naming pigs of the catalogue and sounds of the library.
/// A fault throws ContentError.
[[nodiscard]] std::shared_ptr<OinkList> ReadOinkSets(const ContentNode& root, const SoundLibrary& sounds,
                                                     const std::vector<PigEntry>& pigs);

struct Content {
    std::string folder;
    Tuning tuning;
    std::vector<PigEntry> pigs;
    SoundLibrary sounds;
    std::shared_ptr<OinkList> oinks;
    StringListRef tips;  // the pause screen's, text/tips.txt
    StringListRef pigThoughts;    // the game-over thought bubble's, text/thoughts.txt
    StringListRef unlockStrings;  // the piggy bank's last tap prompt, text/unlock.txt
    LeaderboardNamesRef leaderboardNames;  // text/leaderboard_*.txt
    CreditsRef credits;                    // text/credits.json
    ScenarioSet scenarios;
    AnimationLibrary animations;

    /// Reads every file and checks every drawing (a parse, in every mode: nothing is rasterised
    /// here); on failure returns nullopt with a message naming the file, the key or line, and the
    /// reason.
    [[nodiscard]] static std::optional<Content> Load(const ContentOptions& options, std::string& error);
    /// Where the content is when no --content-dir is given: $OINKAHOY_CONTENT if set, else the
    /// installed content beside the running program (../share/oinkahoy from its bin/, when it
    /// holds tuning.json), else the folder the game was built from (the repository's data/).
    [[nodiscard]] static std::string DefaultFolder();
    /// The same, for a program in executableFolder (with or without a trailing '/').
    [[nodiscard]] static std::string DefaultFolder(const std::string& executableFolder);
};

}  // namespace oink
