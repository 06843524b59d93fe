// Loading and cross-checking the content files.
#include "scene/content/Content.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <set>

#include "piggybank/GachaManager.h"
#include "platform/device/Application.h"
#include "platform/io/Files.h"
#include "scene/content/ArtCheck.h"
#include "scene/content/ContentReader.h"
#include "scene/content/ContentText.h"
#include "scene/content/CreditsFile.h"
#include "scene/content/TextListFile.h"

#ifndef OINK_CONTENT_DIR
// Finds the content folder, reads its files into one Content and refuses sets of data that do not
// fit together. Load runs the readers in turn: pigs and sounds come before the oink sets, which
// are checked against both, and the drawings come last. Readers report faults by throwing
// ContentError, which Load alone turns into a message and an empty result. DefaultFolder picks the
// folder from the environment, the installed place or the built-in path, in that order.
#define OINK_CONTENT_DIR "data"
#endif
#ifndef OINK_INSTALLED_CONTENT
// Joined to the executable's folder in DefaultFolder, so it has to be a relative path.
#define OINK_INSTALLED_CONTENT ""
#endif

namespace oink {

namespace {
// Keeps the order and any repeats of the list, so a name given twice yields two entries. An empty
// list gives an empty vector; whether that is allowed is the caller's decision.
std::vector<AudioClipRef> ReadClips(const ContentNode& list, const SoundLibrary& sounds) {
    std::vector<AudioClipRef> clips;
    for (std::size_t i = 0; i < list.Size(); ++i) clips.push_back(sounds.Get(list.At(i).String(), list.At(i)));
    return clips;
}
}  // namespace

// Works in two passes: each set is checked by itself, then the finished list is checked against
// the catalogue. The result is complete or an exception has been thrown.
std::shared_ptr<OinkList> ReadOinkSets(const ContentNode& root, const SoundLibrary& sounds,
                                       const std::vector<PigEntry>& pigs) {
    std::set<std::string, std::less<>> ids;
    // Gathered once, so each pigIDs entry is a set lookup and not a search through the catalogue.
    for (const PigEntry& p : pigs) ids.insert(p.id);
    auto list = std::make_shared<OinkList>();
    root.OnlyKeys({"sets"});
    const ContentNode sets = root["sets"];
    if (sets.Size() == 0) sets.Fail("needs at least the default set");
    sets.AtMost(ContentLimits::OINK_SETS, "sets");
    for (std::size_t i = 0; i < sets.Size(); ++i) {
        const ContentNode n = sets.At(i);
        auto set = std::make_shared<Oink>();
        n.OnlyKeys({"pigIDs", "oinks", "oinkWeight", "commonOinks", "rareOinks", "minCustomPitchRange",
                    "maxCustomPitchRange"});
        const ContentNode pigIds = n["pigIDs"];
        for (std::size_t j = 0; j < pigIds.Size(); ++j) {
            std::string id = pigIds.At(j).String();
            // Fails on the entry itself, so the message carries a path such as
            // "sets[2].pigIDs[0]".
            if (!ids.contains(id)) pigIds.At(j).Fail("unknown pig \"" + id + "\" (not in pigs.json)");
            set->pigIDs.push_back(std::move(id));
        }
        set->oinks = ReadClips(n["oinks"], sounds);
        if (set->oinks.empty()) n["oinks"].Fail("needs at least one sound");
        set->oinkWeight = n["oinkWeight"].Integer(0, 1000);
        set->commonOinks = ReadClips(n["commonOinks"], sounds);
        set->rareOinks = ReadClips(n["rareOinks"], sounds);
        // With weight 0 both lists may be empty, but their keys must still be present, because the
        // lookups above fail on a missing key.
        if (set->oinkWeight > 0 && (set->commonOinks.empty() || set->rareOinks.empty()))
            n.Fail("a weighted set needs common and rare oinks");
        set->minCustomPitchRange = n["minCustomPitchRange"].Number(0.05f, 10.0f);
        set->maxCustomPitchRange = n["maxCustomPitchRange"].Number(0.05f, 10.0f);
        // Equal bounds are accepted and leave a single pitch.
        if (set->maxCustomPitchRange < set->minCustomPitchRange) n["maxCustomPitchRange"].Fail("is below the minimum");
        list->oinks.push_back(std::move(set));
    }
    // The piggy bank's reveal plays the rolled pig's own oink: every pig it can give needs a set.
    for (const PigEntry& pig : pigs) {
        // Pigs whose rarity has no pool are skipped, so they may be left out of every set.
        if (!GachaManager::PoolOf(pig.rarity)) continue;
        const bool listed = std::any_of(list->oinks.begin(), list->oinks.end(), [&](const OinkRef& set) {
            return std::find(set->pigIDs.begin(), set->pigIDs.end(), pig.id) != set->pigIDs.end();
        });
        // Reported on the whole "sets" list, since no single set is at fault.
        if (!listed) sets.Fail("the pig \"" + pig.id + "\" can come out of the piggy bank but is in no set's pigIDs");
    }
    return list;
}

namespace {
// The leaderboard's name parts: first and last names need two entries (the last is never drawn),
// titles and additions one; a player name fits its column.
LeaderboardNamesRef ReadLeaderboardNames(const std::string& folder) {
    auto names = std::make_shared<LeaderboardNameContainer>();
    const auto list = [&](const char* file, std::size_t minEntries) {
        return ReadTextList(folder, file, {.minEntries = minEntries, .maxLength = 20, .allowDoubleQuotes = false})
            .stringArray;
    };
    names->firstNames = list("text/leaderboard_first_names.txt", 2);
    names->lastNames = list("text/leaderboard_last_names.txt", 2);
    names->prefixes = list("text/leaderboard_prefixes.txt", 1);
    names->suffixes = list("text/leaderboard_suffixes.txt", 1);
    return names;
}
}  // namespace

std::string Content::DefaultFolder() { return DefaultFolder(Application::ExecutableFolder()); }

// An environment variable that is set but empty counts as unset. A value found there is returned
// as it is, without testing that the folder exists, so a wrong one shows up as a file error in
// Load.
std::string Content::DefaultFolder(const std::string& executableFolder) {
    if (const char* env = std::getenv("OINKAHOY_CONTENT"); env != nullptr && *env != '\0') return env;
    const std::string installed = OINK_INSTALLED_CONTENT;
    if (!installed.empty() && !executableFolder.empty()) {
        std::string folder = executableFolder;
        // With or without the trailing slash the join comes out the same: "/usr/bin" and
        // "../share/oinkahoy" make "/usr/bin/../share/oinkahoy", which normalises to
        // "/usr/share/oinkahoy". That step works on the text alone and follows no links.
        if (folder.back() != '/') folder += '/';
        folder += installed;
        // Only a folder that holds the content: a build folder's bin/ has no share/ beside it.
        if (Files::Exists(folder + "/tuning.json")) return std::filesystem::path(folder).lexically_normal().string();
    }
    return OINK_CONTENT_DIR;
}

// Fills a local Content, so a failure part way leaves the caller nothing half read. The first
// fault ends the load and later files are not looked at; error is written only in that case.
std::optional<Content> Content::Load(const ContentOptions& options, std::string& error) {
    try {
        Content c;
        c.folder = options.folder;
        c.tuning = Tuning::Read(ContentNode::LoadFile(options.folder, "tuning.json"));
        c.pigs = ReadPigCatalogue(ContentNode::LoadFile(options.folder, "pigs.json"));
        c.sounds = SoundLibrary::Read(ContentNode::LoadFile(options.folder, "sounds.json"), options.synthesizeSounds);
        // Needs c.sounds and c.pigs already filled: moved above them, it would test every name
        // against empty lists.
        c.oinks = ReadOinkSets(ContentNode::LoadFile(options.folder, "oinks.json"), c.sounds, c.pigs);
        c.tips = std::make_shared<const StringList>(ReadTextList(
            options.folder, "text/tips.txt", {.minEntries = 1, .maxLength = 120, .allowDoubleQuotes = false}));
        // The thought bubble holds three short lines; the prompt one big one.
        c.pigThoughts = std::make_shared<const StringList>(
            ReadTextList(options.folder, "text/thoughts.txt", {.minEntries = 1, .maxLength = 60}));
        c.unlockStrings = std::make_shared<const StringList>(
            ReadTextList(options.folder, "text/unlock.txt", {.minEntries = 1, .maxLength = 16}));
        c.leaderboardNames = ReadLeaderboardNames(options.folder);
        c.credits = std::make_shared<const Credits>(ReadCredits(ContentNode::LoadFile(options.folder, "text/credits.json")));
        c.scenarios = ReadScenarios(options.folder);
        c.animations = AnimationLibrary::Read(options.folder);
        CheckArtFolder(options.folder);
        return c;
    } catch (const ContentError& e) {
        error = e.what();
        return std::nullopt;
    }
}

}  // namespace oink
