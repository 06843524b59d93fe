// The persistent progress of the game: one SaveFile record holding the options, the statistics
// and a PigSaveData record per owned pig. Plain data; the save manager owns the one live copy.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace oink {

/// Rewarded-ad pacing, stored in the file as its integer value.
enum class ShowAdState : std::int32_t { Normal = 0, AdSkipped = 1, WatchedAd = 2 };

/// The fields SaveManager::SetSaveField can set; the value type each takes is noted.
enum class SaveFields : std::int32_t {
    COINKS_VALUE = 0,    ///< int
    HIGH_SCORE = 1,      ///< int
    CURRENT_PIG = 2,     ///< string
    PIGS_UNLOCKED = 3,   ///< PigSaveData, appended without a duplicate check
    LAST_VERSION = 4,    ///< string
    MUSIC_ON = 5,        ///< bool
    SFX_ON = 6,          ///< bool
    SCREENSHAKE_ON = 7,  ///< bool
    VIBRATION_ON = 8,    ///< bool
};

/// One owned pig and its progress. Field order is the order of the keys in the file.
struct PigSaveData {
    std::string PigID = "pig";
    std::int32_t PigLevel = 1;  ///< rank; the save layer sets no upper bound
    std::int32_t NumGamesPlayed = 0;
    std::int32_t NumTotalBounces = 0;
    std::int32_t HighestScore = 0;
    bool oinkOn = true;
    bool trailOn = true;

    bool operator==(const PigSaveData&) const = default;
};

/// The pigs every new record owns, in this order.
inline constexpr std::array<const char*, 4> STARTING_PIGS{"pig", "pridepig", "phillypride", "prideinclusive"};
/// The version a record carries until it has been loaded by a running game.
inline constexpr const char* NEW_SAVE_VERSION = "1.0";

/// All persistent state. Field order is the order of the keys in the file.
struct SaveFile {
    /// A new record: every default below plus the four STARTING_PIGS at their defaults.
    SaveFile();

    std::int32_t coinksValue = 0;
    std::int32_t HighScore = 0;
    std::int32_t TotalBounces = 0;  ///< sum of the scores of all finished runs
    std::int32_t TotalGamesPlayed = 0;
    std::int32_t TotalCratesSmashed = 0;
    std::int32_t TotalMelonsSmashed = 0;
    std::string CurrentPig = "pig";
    std::vector<PigSaveData> pigsUnlocked;
    std::string lastSavedVersion = NEW_SAVE_VERSION;
    bool MusicOn = true;
    bool SFXOn = true;
    bool ScreenShakeOn = true;
    bool VibrationOn = true;
    bool newGame = true;  ///< true until the how-to-play window is first closed
    ShowAdState showAdState = ShowAdState::Normal;
    std::int32_t gamesSinceAdShown = 0;
    bool hasWonPigOnGacha = false;
    bool hasUpgradedPig = false;
    /// The coins of a watched ad that the player has not collected yet: stored with the ad's
    /// state in one write, so a game that dies before "Collect" offers them at the next start.
    /// In the file only while above 0, so a save without one reads and writes as it always has.
    std::int32_t adRewardCoinks = 0;

    bool operator==(const SaveFile&) const = default;
};

}  // namespace oink
