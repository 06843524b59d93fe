// The counter's number: the balance, as plain decimal digits (1234, never 1,234).
#include "coins/CoinkCounter.h"

#include <string>

#include "model/AnimatorParameters.h"
#include "model/Wallet.h"
#include "platform/animation/Animator.h"
#include "platform/ui/Graphic.h"

namespace oink {

void CoinkCounter::OnEnable() {
    balance.Listen(*wallet, [this] { BalanceChanged(); });
    // Changes made while it was away are shown now.
    BalanceChanged();
}

void CoinkCounter::OnDisable() { balance.Stop(); }

void CoinkCounter::BalanceChanged() {
    if (coinsOnTheirWay == 0) ShowBalance();
}

void CoinkCounter::ShowBalance() { ShowNumber(wallet->Balance()); }

void CoinkCounter::ShowNumber(int coinks) {
    if (Text* t = label.Get()) t->text = std::to_string(coinks);
}

void CoinkCounter::Pulse() {
    if (Animator* a = animator.Get()) a->SetTrigger(AnimParams::INCREASE);
}

void CoinkCounter::HoldForCoin() { ++coinsOnTheirWay; }

void CoinkCounter::ReleaseCoin() {
    if (coinsOnTheirWay == 0) return;
    --coinsOnTheirWay;
    BalanceChanged();
}

}  // namespace oink
