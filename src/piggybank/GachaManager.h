// The piggy bank's roller: the catalogue's pigs sorted into three rarity pools, and the draw of
// one pig from them. It looks at nothing of the save but whether a pig has been won before.
#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string_view>
#include <vector>

#include "model/Rarity.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "play/PigIDList.h"

namespace oink {

class Pig;

/// The three pools a roll draws from.
enum class GachaPool { Common = 0, Uncommon = 1, Rare = 2 };
inline constexpr std::array<GachaPool, 3> GACHA_POOLS{GachaPool::Common, GachaPool::Uncommon, GachaPool::Rare};
/// "Common", "Uncommon", "Rare": the tier as the player reads it.
[[nodiscard]] std::string_view GachaPoolName(GachaPool pool);
/// The pool and the rarities it takes, for messages: "rare pool (rarity Rare)".
[[nodiscard]] std::string_view GachaPoolDescription(GachaPool pool);

/// What the player is told about one tier before paying: its chance and how many of its pigs
/// are still to be won.
struct TierOdds {
    GachaPool pool = GachaPool::Common;
    float chance = 0.0f;  ///< 0..1, once the first pig has been won
    int pigs = 0;         ///< pigs in the pool
    int locked = 0;       ///< of them, not owned yet
};

class GachaManager : public Component {
public:
    /// A draw at or above this is rare; at or above UNCOMMON_THRESHOLD uncommon; else common.
    static constexpr float RARE_THRESHOLD = 0.9f;
    static constexpr float UNCOMMON_THRESHOLD = 0.7f;

    /// The catalogue, set with the scene.
    PigIDListRef Pigs;

    /// The one roller: the cached one, else the first live one, else a new object "GachaManager".
    [[nodiscard]] static GachaManager& Instance();

    /// The pool a rarity is rolled from: NoRanks pigs count as uncommon; PurchaseOnly and Base
    /// pigs are never rolled (nullopt).
    [[nodiscard]] static std::optional<GachaPool> PoolOf(Rarity rarity);
    /// The pool of a uniform draw r in [0, 1] (both ends possible).
    [[nodiscard]] static GachaPool PoolOfDraw(float r);
    /// The share of rolls each pool gets once the first pig has been won.
    [[nodiscard]] static float Chance(GachaPool pool);

    /// One pig: from the common pool while the save has never won a pig on the gacha, else from
    /// the pool of a uniform draw; every pig of the pool equally likely, owned or not. Changes
    /// nothing. nullptr only when the pool is empty (content loading refuses such a catalogue).
    [[nodiscard]] Pig* RollForPig();
    /// The odds of each tier, common first, with the locked pigs counted from the save.
    [[nodiscard]] std::array<TierOdds, 3> Odds();
    /// The next roll comes from the common pool whatever the draw (no pig won on the gacha yet).
    [[nodiscard]] static bool NextRollIsCommon();

    /// A debug control's roll: unlocks the pig (written) and logs the result; charges nothing.
    void OnPiggyBankClicked();

    /// The pigs of a pool in catalogue order; filled on the roller's first frame.
    [[nodiscard]] const std::vector<Ref<Pig>>& Pool(GachaPool pool) const {
        return pools[static_cast<std::size_t>(pool)];
    }

protected:
    void Start() override;

private:
    void BuildPools();

    std::array<std::vector<Ref<Pig>>, 3> pools;  // commonPigs, uncommonPigs, rarePigs
    bool poolsBuilt = false;
};

}  // namespace oink
