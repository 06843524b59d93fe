// The roll's one write.
#include "piggybank/PiggyBankPurchase.h"

#include <string>

#include "model/Wallet.h"
#include "piggybank/GachaManager.h"
#include "platform/io/Log.h"
#include "play/Pig.h"
#include "save/SaveManager.h"

namespace oink::PiggyBankPurchase {

RollOutcome BuyRoll(GachaManager& gacha, SaveManager& save) {
    RollOutcome outcome;
    Wallet& wallet = save.GetWallet();
    const Economy& economy = wallet.Prices();
    const int balance = wallet.Balance();
    if (balance < economy.rollPrice) {
        Log::Line("Piggy bank roll refused: " + std::to_string(balance) + " coinks, a roll costs " +
                  std::to_string(economy.rollPrice) + ".");
        return outcome;
    }
    Pig* pig = gacha.RollForPig();
    if (pig == nullptr) {
        Log::Line("Piggy bank roll refused: the pool drawn has no pig.");
        return outcome;
    }
    // Checked above, with nothing between: the price is there to take.
    if (!wallet.TrySpend(economy.rollPrice)) return outcome;
    outcome.pig = pig;
    outcome.duplicate = save.IsPigUnlocked(pig->PigID());
    // Price, then the pig or the refund, all in memory; the file sees them together or not at all.
    if (outcome.duplicate) {
        wallet.Add(economy.duplicateRefund);
    } else {
        PigSaveData record;
        record.PigID = pig->PigID();
        save.SetSaveField(SaveFields::PIGS_UNLOCKED, record, false);
    }
    outcome.written = save.SaveGame();
    return outcome;
}

}  // namespace oink::PiggyBankPurchase
