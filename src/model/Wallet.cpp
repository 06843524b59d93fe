// The balance's one clamped path.
#include "model/Wallet.h"

#include <algorithm>
#include <string>

#include "platform/io/Log.h"

namespace oink {

// Add, TrySpend and Set each keep the old balance, write the new one, then pass the old one to
// MovedFrom, which raises Changed only if the number differs. Listeners therefore run after the
// write and read the new balance.
void Wallet::MovedFrom(int before) {
    if (*balance != before) Changed.Raise();
}

void Wallet::Add(int amount) {
    if (amount < 0) {
        Log::Line("Coinks not added: " + std::to_string(amount) + " is below 0 (a spend is all or nothing).");
        return;
    }
    const int before = *balance;
    // In 64 bits, so a large balance stops at the most it holds instead of wrapping below 0.
    const std::int64_t sum = static_cast<std::int64_t>(before) + amount;
    *balance = static_cast<std::int32_t>(std::min<std::int64_t>(sum, MAX_COINKS));
    MovedFrom(before);
}

bool Wallet::TrySpend(int price) {
    if (price < 0) {
        Log::Line("Coinks not spent: a price of " + std::to_string(price) + " is below 0.");
        return false;
    }
    const int before = *balance;
    // A price equal to the balance passes: 100 coinks at a price of 100 leave 0, while 99 are
    // refused.
    if (before < price) return false;
    *balance = before - price;
    MovedFrom(before);
    return true;
}

void Wallet::Set(int value) {
    if (value < 0) Log::Line("Coinks set to 0 instead of " + std::to_string(value) + ": a balance is never below 0.");
    const int before = *balance;
    *balance = std::max(value, 0);
    MovedFrom(before);
}

}  // namespace oink
