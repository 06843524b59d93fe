// The wallet: the coink balance and every price. The balance changes only here, within 0 and the
// most a save holds, and each change is announced; the save's owner keeps the number in its
// record and writes it with whatever else must last, so no operation here writes a file.
#pragma once

#include <cstdint>
#include <limits>

#include "model/Economy.h"
#include "platform/core/Event.h"
#include "platform/core/Ref.h"

namespace oink {

class Wallet : public Trackable {
public:
    /// The most a balance holds: the save stores a 32-bit integer.
    static constexpr int MAX_COINKS = std::numeric_limits<std::int32_t>::max();

    /// A wallet over the record's balance field, which outlives it.
    explicit Wallet(std::int32_t& balance) : balance(&balance) {}

    [[nodiscard]] int Balance() const { return *balance; }
    /// The balance holds the whole price.
    [[nodiscard]] bool CanAfford(int price) const { return *balance >= price; }
    /// Adds coins (a pick-up, a reward, a refund, a gift); a sum past MAX_COINKS stops there. A
    /// negative amount changes nothing and is logged: spending goes through TrySpend.
    void Add(int amount);
    /// Takes the whole price if the balance holds it: true when taken; otherwise false and nothing
    /// changes. A negative price is refused and logged.
    [[nodiscard]] bool TrySpend(int price);
    /// Sets the balance (a take-over, a debug value); a value below 0 is 0, logged.
    void Set(int value);
    /// For the save's owner, once it has replaced the record under the balance (a load, a reset):
    /// every view takes the balance afresh.
    void Announce() { Changed.Raise(); }

    /// Raised after every change of the balance and after Announce: the views of the balance
    /// listen here instead of being refreshed by whoever changed it.
    Event<> Changed;

    /// The prices and rewards, as the content gives them.
    [[nodiscard]] const Economy& Prices() const { return economy; }
    /// The scene builder's, once, from the content.
    void SetPrices(const Economy& prices) { economy = prices; }

private:
    /// The balance moved from `before`: Changed, if it really did.
    void MovedFrom(int before);

    std::int32_t* balance;
    Economy economy;
};

}  // namespace oink
