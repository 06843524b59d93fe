// The piggy bank's and the ad reward's voices: a ceramic knock, a rattle of coins, a burst and a
// shatter, falling glass, coins pouring, and the two-note, new-pig and duplicate jingles.
#pragma once

#include <array>

#include "platform/audio/AudioClip.h"

namespace oink {

struct SoundRecipe;

/// The sounds of the piggy bank and the ad reward, played by name; sounds.json must define each.
namespace BankSoundNames {
inline constexpr const char* TAP_PIG = "bankTap";
inline constexpr const char* SHAKE = "bankShake";
inline constexpr const char* PIGSPLODE = "pigsplode";
inline constexpr const char* PIGSHATTER = "pigshatter";
inline constexpr const char* GLASS_TINKLE = "bankTinkle";
inline constexpr const char* BASIC_IMPACT = "bankThud";
inline constexpr const char* TWO_NOTE = "twoNote";
inline constexpr const char* NEW_PIG = "newPig";
inline constexpr const char* DUPE_PIG = "dupePig";
inline constexpr const char* COIN_JINGLE = "coinJingle";
inline constexpr const char* COIN_SPLOSION = "coinSplosion";
inline constexpr const char* MUSIC_STINGER = "rewardStinger";
inline constexpr std::array<const char*, 12> ALL{TAP_PIG,  SHAKE,   PIGSPLODE, PIGSHATTER,  GLASS_TINKLE, BASIC_IMPACT,
                                                 TWO_NOTE, NEW_PIG, DUPE_PIG,  COIN_JINGLE, COIN_SPLOSION, MUSIC_STINGER};
}  // namespace BankSoundNames

inline constexpr std::array<const char*, 9> BANK_SYNTHS{"knock", "rattle", "burst",   "shatter", "tinkle",
                                                         "jingle", "twonote", "arpeggio", "womp"};

/// Fills clip with the voice when the recipe names one of BANK_SYNTHS; false otherwise.
bool SynthesizeBankVoice(const SoundRecipe& recipe, int sampleRate, AudioClip& clip);

}  // namespace oink
