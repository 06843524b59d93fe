// sounds.json to clips.
#include "scene/content/SoundLibrary.h"

#include <algorithm>
#include <utility>

#include "platform/core/BackgroundWorker.h"
#include "scene/art/BankSounds.h"
#include "scene/content/ContentReader.h"
#include "scene/content/ContentText.h"

namespace oink {

namespace {
// The same rate goes into the clip and into SynthesizeSound, so playback and samples agree. Mono
// float samples take 44100 * 4 = 176400 bytes a second.
constexpr int SAMPLE_RATE = 44100;
}  // namespace

// SoundLibrary::Read holds sounds.json against this list, so a constant added to SoundNames must
// be entered here too, or its absence from the file goes unnoticed at load. SPLASHES and
// BankSoundNames::ALL are appended whole and need no such step.
const std::vector<std::string>& PlayedSoundNames() {
    using namespace SoundNames;
    static const std::vector<std::string> names = [] {
        std::vector<std::string> n{
            GAME_START,        CLOSE_MENU,   OPEN_MENU,   SELECT,         OPTION_BLIP,   LAUNCH,
            NEW_HIGH_SCORE,    APPLAUSE,     MUSIC,       AMBIENCE,       PAUSE,         UNPAUSE,
            COUNTDOWN_BEEP,    SEAGULL,      BOAR_ROAR,   BOAR_ROAR_PEEK, BOAR_ROAR_BIG, BREACH_SPLASH,
            SPLASHING_SPLASH,  MELON_SMASH,  CRATE_SMASH, COIN_COLLECT,   PHONE_CHIME,  NOTIFICATION,  SPLOSHE,
            XYLOPHONE_STINGER, GLASS_TINKLE, ZOOM,        MUSIC_STINGER,  AUDIENCE_CHEER, CREDITS_OINK, CREDITS_BELL};
        n.insert(n.end(), SPLASHES.begin(), SPLASHES.end());
        n.insert(n.end(), BankSoundNames::ALL.begin(), BankSoundNames::ALL.end());
        return n;
    }();
    return names;
}

// One pass checks each sound and builds its clip, then the played names are checked, and the
// worker starts last. A faulty file therefore throws before any background work has begun.
SoundLibrary SoundLibrary::Read(const ContentNode& root, bool synthesize, bool gameSounds) {
    // OneOf takes a single list, so the two arrays of voices are joined once and kept for later
    // calls.
    static const std::vector<std::string> synths = [] {
        std::vector<std::string> all(SYNTHS.begin(), SYNTHS.end());
        all.insert(all.end(), BANK_SYNTHS.begin(), BANK_SYNTHS.end());
        return all;
    }();
    SoundLibrary library;
    std::vector<std::pair<float, std::shared_ptr<const PendingSamples>>> toMake;
    root.OnlyKeys({"sounds"});
    const ContentNode sounds = root["sounds"];
    sounds.AtMost(ContentLimits::SOUNDS, "sounds");
    double seconds = 0.0;
    for (const std::string& name : sounds.Keys()) {
        const ContentNode n = sounds[name];
        n.OnlyKeys({"synth", "length", "pitch"});
        SoundRecipe recipe;
        recipe.name = name;
        recipe.synth = n["synth"].OneOf(synths);
        recipe.length = n["length"].Number(0.01f, MAX_SOUND_SECONDS);
        recipe.pitch = n["pitch"].Number(0.1f, 10.0f);
        // Every sound is made at start-up and kept: their lengths together are what they cost.
        seconds += recipe.length;
        // Tested after adding, so the error names the sound that crosses the limit; a sum exactly
        // at the limit passes.
        if (seconds > ContentLimits::SOUND_SECONDS)
            n["length"].Fail("brings the sounds to more than " + NumberText(static_cast<float>(ContentLimits::SOUND_SECONDS)) +
                             " seconds together");
        AudioClip clip;
        clip.name = name;
        if (synthesize) {
            // A sound played before the worker has made it is made there and then by the
            // player's thread (SynthesizeSound gives mono clips).
            clip.sampleRate = SAMPLE_RATE;
            clip.channels = 1;
            // The recipe is captured by value because the loop's own copy is gone by the time the
            // samples are made.
            clip.pending = std::make_shared<const PendingSamples>(
                [recipe] { return SynthesizeSound(recipe, SAMPLE_RATE).samples; });
            // The clip and the work list share one pending object, so the worker and a player ask
            // for the same samples.
            toMake.emplace_back(recipe.length, clip.pending);
        } else {
            // Nothing is put into toMake on this path, so no worker is started below.
            clip.declaredLength = recipe.length;
        }
        // The clip is const from here on; its fields must all be set before this line.
        library.clips[name] = std::make_shared<const AudioClip>(std::move(clip));
    }
    // Runs without samples make this check too, so a missing sound shows up there as well.
    for (const std::string& name : PlayedSoundNames())
        if (gameSounds && !library.clips.contains(name))
            sounds.Fail("the sound \"" + name + "\" that the game plays is missing");
    // Lengths 0.2, 12 and 3 are posted as 12, 3, 0.2; sounds of equal length keep the order they
    // were read in.
    if (!toMake.empty()) {
        // The longest first: a game closed at once then waits only for a short one to finish.
        std::stable_sort(toMake.begin(), toMake.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
        library.worker = std::make_shared<BackgroundWorker>();
        for (auto& [length, pending] : toMake) library.worker->Post([p = std::move(pending)] { (void)p->Get(); });
    }
    return library;
}

// The map's std::less<> lets a string_view be looked up without building a string.
AudioClipRef SoundLibrary::Find(std::string_view name) const {
    auto it = clips.find(name);
    return it == clips.end() ? nullptr : it->second;
}

// Here `where` is the node that refers to the sound, so the error points at the wrong reference
// and not at sounds.json.
AudioClipRef SoundLibrary::Get(std::string_view name, const ContentNode& where) const {
    if (AudioClipRef clip = Find(name)) return clip;
    where.Fail("unknown sound \"" + std::string(name) + "\" (not in sounds.json)");
}

}  // namespace oink
