// Pool building and the draw.
#include "piggybank/GachaManager.h"

#include <string>

#include "platform/core/Singleton.h"
#include "platform/core/World.h"
#include "platform/io/Log.h"
#include "platform/math/Random.h"
#include "play/Pig.h"
#include "save/SaveManager.h"

namespace oink {

// Sorts the catalogue's pigs into three pools by rarity and draws from them in two steps, first a
// pool, then a pig within it. The pools are filled by Start, or earlier by the first RollForPig or
// Odds call that finds them unbuilt. The draw and the displayed odds use the same two thresholds,
// so a change to one of these moves both. Until the save records a gacha win, the pool step is
// skipped and Common is used.
std::string_view GachaPoolName(GachaPool pool) {
    switch (pool) {
        case GachaPool::Common: return "Common";
        case GachaPool::Uncommon: return "Uncommon";
        case GachaPool::Rare: return "Rare";
    }
    return "Common";
}

std::string_view GachaPoolDescription(GachaPool pool) {
    switch (pool) {
        case GachaPool::Common: return "common pool (rarity Common)";
        case GachaPool::Uncommon: return "uncommon pool (rarity Uncommon or NoRanks)";
        case GachaPool::Rare: return "rare pool (rarity Rare)";
    }
    return "common pool (rarity Common)";
}

GachaManager& GachaManager::Instance() { return FindOrCreateSingleton<GachaManager>("GachaManager"); }

std::optional<GachaPool> GachaManager::PoolOf(Rarity rarity) {
    switch (rarity) {
        case Rarity::Common: return GachaPool::Common;
        case Rarity::Uncommon:
        case Rarity::NoRanks: return GachaPool::Uncommon;
        case Rarity::Rare: return GachaPool::Rare;
        case Rarity::PurchaseOnly:
        case Rarity::Base: return std::nullopt;
    }
    return std::nullopt;
}

// The higher threshold is tested first, because a rare draw also passes the uncommon test: 0.95 is
// rare, 0.7 and 0.89 are uncommon, 0.69 is common.
GachaPool GachaManager::PoolOfDraw(float r) {
    if (r >= RARE_THRESHOLD) return GachaPool::Rare;
    if (r >= UNCOMMON_THRESHOLD) return GachaPool::Uncommon;
    return GachaPool::Common;
}

float GachaManager::Chance(GachaPool pool) {
    switch (pool) {
        case GachaPool::Common: return UNCOMMON_THRESHOLD;
        // The width of the band between the thresholds, 0.9 - 0.7 = 0.2. With 0.7 below it and 0.1
        // above, the three shares add up to 1.
        case GachaPool::Uncommon: return RARE_THRESHOLD - UNCOMMON_THRESHOLD;
        case GachaPool::Rare: return 1.0f - RARE_THRESHOLD;
    }
    return 0.0f;
}

void GachaManager::Start() { BuildPools(); }

void GachaManager::BuildPools() {
    // Clearing first lets Start build again after an early roll without listing a pig twice.
    for (auto& pool : pools) pool.clear();
    if (Pigs)
        for (const Ref<Pig>& pig : Pigs->PigList)
            if (pig)
                if (const auto pool = PoolOf(pig->Rarity())) pools[static_cast<std::size_t>(*pool)].push_back(pig);
    poolsBuilt = true;
}

Pig* GachaManager::RollForPig() {
    // A roll asked for before the roller's first frame still sees the catalogue.
    if (!poolsBuilt) BuildPools();
    Random& random = GetWorld().GetRandom();
    // The uniform number is drawn only after a first win, so a first roll takes one random number
    // and later ones take two.
    const GachaPool pool = SaveManager::Instance().CurrentSaveFile().hasWonPigOnGacha
                               ? PoolOfDraw(random.Value())
                               : GachaPool::Common;
    const std::vector<Ref<Pig>>& pigs = Pool(pool);
    if (pigs.empty()) return nullptr;
    // The upper bound is exclusive: three pigs give an index from 0 to 2. The empty pool has to be
    // ruled out before this.
    const int i = random.Range(0, static_cast<int>(pigs.size()));
    return pigs[static_cast<std::size_t>(i)].Get();
}

std::array<TierOdds, 3> GachaManager::Odds() {
    if (!poolsBuilt) BuildPools();
    const SaveManager& save = SaveManager::Instance();
    std::array<TierOdds, 3> odds{};
    for (std::size_t i = 0; i < GACHA_POOLS.size(); ++i) {
        TierOdds& tier = odds[i];
        tier.pool = GACHA_POOLS[i];
        tier.chance = Chance(tier.pool);
        // Empty references are left out of both counts. A pool of 10 pigs with 4 unlocked reports
        // 10 pigs and 6 locked.
        for (const Ref<Pig>& pig : Pool(tier.pool)) {
            if (!pig) continue;
            ++tier.pigs;
            if (!save.IsPigUnlocked(pig->PigID())) ++tier.locked;
        }
    }
    return odds;
}

bool GachaManager::NextRollIsCommon() { return !SaveManager::Instance().CurrentSaveFile().hasWonPigOnGacha; }

void GachaManager::OnPiggyBankClicked() {
    const Pig* pig = RollForPig();
    if (pig == nullptr) return;
    // The result only picks the message: false is read as a pig already owned, and no coins are
    // added here.
    if (SaveManager::Instance().UnlockPig(pig->PigID())) {
        Log::Line("You unlocked " + pig->PigName() + "!!");
    } else {
        Log::Line("You already have " + pig->PigName() + ", you gained some amount of coinks based on " +
                  std::string(RarityName(pig->Rarity())) + " pigs worth.");
    }
}

}  // namespace oink
