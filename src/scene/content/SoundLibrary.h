// The game's sounds as data/sounds.json describes them: each is synthesised from a few parameters,
// so the repository holds no recorded audio. Headless runs make clips of the right length only.
#pragma once

#include <array>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/audio/AudioClip.h"

namespace oink {

class BackgroundWorker;
class ContentNode;

/// The names of the sounds the scene plays by name; sounds.json must define each of them.
namespace SoundNames {
inline constexpr const char* GAME_START = "gameStart";
inline constexpr const char* CLOSE_MENU = "closeMenu";
inline constexpr const char* OPEN_MENU = "openMenu";
inline constexpr const char* SELECT = "select";
inline constexpr const char* OPTION_BLIP = "optionBlip";
inline constexpr const char* LAUNCH = "launch";
inline constexpr const char* NEW_HIGH_SCORE = "newHighScore";
inline constexpr const char* APPLAUSE = "applause";
inline constexpr const char* MUSIC = "music";
inline constexpr const char* AMBIENCE = "ambience";
inline constexpr const char* PAUSE = "pause";
inline constexpr const char* UNPAUSE = "unpause";
inline constexpr const char* COUNTDOWN_BEEP = "countdownBeep";
inline constexpr const char* SEAGULL = "seagull";
inline constexpr const char* BOAR_ROAR = "boarRoar";
inline constexpr const char* BOAR_ROAR_PEEK = "boarRoar2";
inline constexpr const char* BOAR_ROAR_BIG = "boarRoar3";
inline constexpr const char* BREACH_SPLASH = "breachSplash";
inline constexpr const char* SPLASHING_SPLASH = "splashingSplash";
inline constexpr const char* MELON_SMASH = "melonSmash";
inline constexpr const char* CRATE_SMASH = "crateSmash";
inline constexpr const char* COIN_COLLECT = "coinCollect";
inline constexpr const char* PHONE_CHIME = "phoneChime";
inline constexpr const char* NOTIFICATION = "notification";
inline constexpr const char* SPLOSHE = "sploshe";
inline constexpr const char* XYLOPHONE_STINGER = "xylophoneStinger";
inline constexpr const char* GLASS_TINKLE = "glassTinkle";
inline constexpr const char* ZOOM = "zoomSound";
inline constexpr const char* MUSIC_STINGER = "musicStinger";
inline constexpr const char* AUDIENCE_CHEER = "audienceCheer";
inline constexpr const char* CREDITS_OINK = "creditsOink";    // the credits' pig button
inline constexpr const char* CREDITS_BELL = "creditsBell";    // the credits' ship's bell
inline constexpr std::array<const char*, 3> SPLASHES{"splash1", "splash2", "splash3"};
}  // namespace SoundNames

/// Every sound the scene plays by name.
[[nodiscard]] const std::vector<std::string>& PlayedSoundNames();

/// The voices SynthesizeSound knows.
inline constexpr std::array<const char*, 21> SYNTHS{
    "oink", "squeal", "robot", "chime", "fanfare", "blip",   "thump",   "splash", "noise", "waves", "gull",
    "beep", "drop",   "music", "tone",  "roar",    "breach", "splashing", "squelch", "crack", "coin"};
/// The longest sound: a clip costs 176 KB a second once synthesised.
inline constexpr float MAX_SOUND_SECONDS = 30.0f;

struct SoundRecipe {
    std::string name;
    std::string synth;  // the voice: "oink", "chime", "blip", "splash", "music", ...
    float length = 0.2f;
    float pitch = 1.0f;
};

class SoundLibrary {
public:
    /// Reads the file; with synthesize false the clips carry their length but no samples, with
    /// it their samples are made in the background (and by whoever needs one first). Every
    /// sound needs a known synth, a length up to MAX_SOUND_SECONDS and a pitch; every name of
    /// PlayedSoundNames must be there (unless gameSounds is false, for tools that look at any set
    /// of sounds). A fault throws ContentError naming the sound.
    static SoundLibrary Read(const ContentNode& root, bool synthesize, bool gameSounds = true);

    /// The clip with this name; an unknown name throws ContentError naming `where`.
    [[nodiscard]] AudioClipRef Get(std::string_view name, const ContentNode& where) const;
    /// The clip, or nullptr if there is none with this name.
    [[nodiscard]] AudioClipRef Find(std::string_view name) const;
    [[nodiscard]] std::size_t Size() const { return clips.size(); }

private:
    std::map<std::string, AudioClipRef, std::less<>> clips;
    // Shared by copies of the library; the last one lets the sound being made finish and joins.
    std::shared_ptr<BackgroundWorker> worker;
};

/// Samples for a sound (mono float PCM at sampleRate). Content code: the game's own voices.
[[nodiscard]] AudioClip SynthesizeSound(const SoundRecipe& recipe, int sampleRate);

}  // namespace oink
