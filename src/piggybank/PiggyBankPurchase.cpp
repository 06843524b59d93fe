// The roll's one write.
#include "piggybank/PiggyBankPurchase.h"

#include <string>

#include "piggybank/GachaManager.h"
#include "platform/io/Log.h"
#include "play/Pig.h"
#include "save/SaveManager.h"

namespace oink::PiggyBankPurchase {

RollOutcome BuyRoll(GachaManager& gacha, SaveManager& save) {
    RollOutcome outcome;
    const int balance = save.Coinks();
    if (balance < PRICE) {
        Log::Line("Piggy bank roll refused: " + std::to_string(balance) + " coinks, a roll costs " +
                  std::to_string(PRICE) + ".");
        return outcome;
    }
    Pig* pig = gacha.RollForPig();
    if (pig == nullptr) {
        Log::Line("Piggy bank roll refused: the pool drawn has no pig.");
        return outcome;
    }
    // Checked above, with nothing between: the price is there to take.
    if (!save.TrySpendCoinks(PRICE)) return outcome;
    outcome.pig = pig;
    outcome.duplicate = save.IsPigUnlocked(pig->PigID());
    // Price, then the pig or the refund, all in memory; the file sees them together or not at all.
    if (outcome.duplicate) {
        save.AddCoinks(DUPLICATE_REFUND);
    } else {
        PigSaveData record;
        record.PigID = pig->PigID();
        save.SetSaveField(SaveFields::PIGS_UNLOCKED, record, false);
    }
    outcome.written = save.SaveGame();
    return outcome;
}

}  // namespace oink::PiggyBankPurchase
