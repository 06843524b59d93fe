// What one piggy-bank roll does to the save: the price charged, the rolled pig recorded (or the
// duplicate's refund credited) in memory, then one write, so a crash can never keep the coins
// and lose the pig.
#pragma once

#include "platform/core/Ref.h"

namespace oink {

class GachaManager;
class SaveManager;
class Pig;

struct RollOutcome {
    Ref<Pig> pig;            ///< empty when the roll was refused
    bool duplicate = false;  ///< the pig was owned: DUPLICATE_REFUND came back
    bool written = false;    ///< the save file holds the outcome
};

namespace PiggyBankPurchase {
/// The coins a roll costs (the game manager's PurchaseAmount).
inline constexpr int PRICE = 100;
/// The coins a duplicate gives back, so it costs 80 net.
inline constexpr int DUPLICATE_REFUND = 20;

/// Rolls one pig and pays for it. Refused (nothing changes, nothing is written) when the balance
/// is below PRICE or the pool drawn is empty.
RollOutcome BuyRoll(GachaManager& gacha, SaveManager& save);
}  // namespace PiggyBankPurchase

}  // namespace oink
