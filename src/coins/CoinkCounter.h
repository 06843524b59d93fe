// The coin counter in the corner of the screen: it shows the balance and follows every change of
// it. Two things hold it back on purpose. A collected coin is counted at once but shown when it
// lands, so while coins are on their way the counter keeps its number; and the bank's payment and
// the reward's count-up show numbers of their own, until the balance moves or ShowBalance.
#pragma once

#include "model/CoinksListener.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/Required.h"
#include "platform/wiring/ReferenceCheck.h"

namespace oink {

class Animator;
class Text;
class Wallet;

class CoinkCounter : public Component, public WiredComponent {
public:
    // Set with the scene.
    Required<Wallet> wallet;
    Ref<Text> label;
    Ref<Animator> animator;  ///< trigger "Increase"

    /// The balance now, whatever is still on its way or was shown instead.
    void ShowBalance();
    /// A number that is not the balance (a count-up or a count-down), until the balance changes.
    void ShowNumber(int coinks);
    /// The little jump of a coin arriving.
    void Pulse();
    /// A collected coin has set off towards the counter: changes wait for it.
    void HoldForCoin();
    /// That coin landed or was taken back; with none left on the way, the balance shows.
    void ReleaseCoin();
    [[nodiscard]] int CoinsOnTheirWay() const { return coinsOnTheirWay; }

    void ListEmptyReferences(ReferenceList& out) const override {
        out.NeedAll(wallet, "wallet", label, "label", animator, "animator");
    }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void BalanceChanged();

    CoinksListener balance;
    int coinsOnTheirWay = 0;
};

}  // namespace oink
