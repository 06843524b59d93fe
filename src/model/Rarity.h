// The rarity tiers of pigs: which piggy-bank pool a pig is in and whether it has ranks.
#pragma once

#include <optional>
#include <string_view>

namespace oink {

enum class Rarity { Common = 0, Uncommon = 1, Rare = 2, PurchaseOnly = 3, Base = 4, NoRanks = 5 };

/// Common, Uncommon and Rare pigs have ranks 1 to 3 and the rank meter.
[[nodiscard]] constexpr bool HasRanks(Rarity r) {
    return r == Rarity::Common || r == Rarity::Uncommon || r == Rarity::Rare;
}

[[nodiscard]] std::string_view RarityName(Rarity r);
/// The rarity named exactly as RarityName gives it, or nullopt.
[[nodiscard]] std::optional<Rarity> RarityFromName(std::string_view name);

}  // namespace oink
