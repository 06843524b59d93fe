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
    bool duplicate = false;  ///< the pig was owned: the duplicate refund came back
    bool written = false;    ///< the save file holds the outcome
};

namespace PiggyBankPurchase {
/// Rolls one pig and pays for it at the wallet's prices (the roll's price, less the duplicate
/// refund for a pig already owned). Refused (nothing changes, nothing is written) when the balance
/// is below the roll's price or the pool drawn is empty.
RollOutcome BuyRoll(GachaManager& gacha, SaveManager& save);
}  // namespace PiggyBankPurchase

}  // namespace oink
