// Rarity names as content files spell them.
#include "model/Rarity.h"

#include <array>
#include <utility>

namespace oink {

namespace {
// One table serves both directions, so a name written by RarityName reads back as the same rarity.
constexpr std::array<std::pair<Rarity, std::string_view>, 6> NAMES{{
    {Rarity::Common, "Common"},
    {Rarity::Uncommon, "Uncommon"},
    {Rarity::Rare, "Rare"},
    {Rarity::PurchaseOnly, "PurchaseOnly"},
    {Rarity::Base, "Base"},
    {Rarity::NoRanks, "NoRanks"},
}};
}  // namespace

std::string_view RarityName(Rarity r) {
    for (const auto& [rarity, name] : NAMES)
        if (rarity == r) return name;
    // Reached only by a value outside the table, such as a stray integer cast to Rarity.
    return "Common";
}

std::optional<Rarity> RarityFromName(std::string_view name) {
    for (const auto& [rarity, n] : NAMES)
        if (n == name) return rarity;
    return std::nullopt;
}

}  // namespace oink
