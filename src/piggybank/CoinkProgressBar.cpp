// The bar's two width rules and its fill after a run. The balance is read afresh at every use:
// a coin can land while the bar waits.
#include "piggybank/CoinkProgressBar.h"

#include <algorithm>

#include "flow/Manager.h"
#include "model/AnimatorParameters.h"
#include "model/Wallet.h"
#include "platform/animation/Animator.h"
#include "platform/core/World.h"
#include "platform/math/MathHelpers.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"

namespace oink {

// Shows the wallet's balance as a fill width, a label and the pig's Full flag. Menu changes arrive
// through BalanceChanged and show at once; during a run or a fill they are ignored, and
// UpdateCoinks starts Fill to animate the gain. Fill measures that gain from lastCoinkAmount,
// which Initialize seeds and the immediate refreshes leave alone.
float CoinkProgressBar::RefreshWidth(int balance, int price) {
    // At least 1, so a price of 1 does not divide by zero. At a price of 100, 99 coinks give 99 /
    // 99 and a width of 760, where RollWidth gives 20 + 740 * 0.99 = 752.6.
    const float full = static_cast<float>(std::max(price - 1, 1));
    return COINK_BAR_MIN + (COINK_BAR_MAX - COINK_BAR_MIN) * Clamp01(static_cast<float>(balance) / full);
}

float CoinkProgressBar::RollWidth(int balance, int price) {
    if (balance >= price) return COINK_BAR_MAX;
    const float share = Clamp01(static_cast<float>(balance) / static_cast<float>(price));
    return COINK_BAR_MIN + (COINK_BAR_MAX - COINK_BAR_MIN) * share;
}

std::string CoinkProgressBar::Label(int balance, int price) {
    return std::to_string(balance) + " / " + std::to_string(price);
}

int CoinkProgressBar::Balance() const { return wallet->Balance(); }

int CoinkProgressBar::Price() const { return wallet->Prices().rollPrice; }

float CoinkProgressBar::Width() const {
    const RectTransform* fill = coinkFillBar.Get();
    return fill != nullptr ? fill->sizeDelta.x : 0.0f;
}

void CoinkProgressBar::SetWidth(float width) {
    if (RectTransform* fill = coinkFillBar.Get()) fill->sizeDelta.x = width;
}

void CoinkProgressBar::SetLabel(const std::string& text) {
    if (Text* label = currentCoinks.Get()) label->text = text;
}

void CoinkProgressBar::SetLabel(int balance) {
    SetLabel(Label(balance, Price()));
    labelled = balance;
}

void CoinkProgressBar::SetFull(bool full) {
    if (Animator* pig = coinkFillBarPigAnimator.Get()) pig->SetBool(AnimParams::FULL, full);
}

void CoinkProgressBar::OnEnable() {
    balance.Listen(*wallet, [this] { BalanceChanged(); });
    // Changes made while the page was away are shown now.
    if (labelled != Balance()) BalanceChanged();
}

void CoinkProgressBar::OnDisable() { balance.Stop(); }

void CoinkProgressBar::BalanceChanged() {
    // A run's coins reach the bar with the fill after it, and a fill under way reads the balance
    // itself at every step.
    if (Filling() || Manager::Instance().GameIsRunning()) return;
    Follow();
}

void CoinkProgressBar::Follow() {
    RefreshCoinkBar();
    SetFull(Balance() >= Price() && !Manager::Instance().AreAllPigsUnlocked());
}

void CoinkProgressBar::Initialize() {
    lastCoinkAmount = Balance();
    RefreshCoinkBar();
}

void CoinkProgressBar::RefreshCoinkBar() {
    const int balance = Balance();
    SetWidth(RefreshWidth(balance, Price()));
    SetLabel(balance);
}

bool CoinkProgressBar::RollRefresh() {
    const int balance = Balance();
    SetWidth(RollWidth(balance, Price()));
    SetLabel(balance);
    const bool full = balance >= Price();
    // Unlike Follow, this does not ask whether a pig is left to win.
    SetFull(full);
    return full;
}

void CoinkProgressBar::SetCoinkBarPigOn() { SetFull(true); }

void CoinkProgressBar::UpdateCoinks() {
    // A fill still under way is stopped first, so two routines never write the width and label in
    // turn.
    StopRoutine(fillRoutine);
    fillRoutine = StartRoutine(Fill());
}

Routine CoinkProgressBar::Fill() {
    const int price = Price();
    if (Balance() < price) {
        SetFull(false);
    } else {
        if (!Manager::Instance().AreAllPigsUnlocked()) SetFull(true);
        // The bar had already settled above the price, so there is no gain to animate and the wait
        // is skipped.
        if (lastCoinkAmount > price) {
            SetWidth(COINK_BAR_MAX);
            SetLabel(Balance());
            fillRoutine.Clear();
            co_return;
        }
    }
    co_await WaitForSecondsRealtime(1.0);
    // Compared only after the wait, so coins landing in that second count. A balance that has not
    // grown is shown directly.
    if (Balance() <= lastCoinkAmount) {
        SetWidth(RollWidth(Balance(), price));
        SetLabel(Balance());
        lastCoinkAmount = Balance();
        fillRoutine.Clear();
        co_return;
    }
    if (lastCoinkAmount >= price) {
        lastCoinkAmount = Balance();
        fillRoutine.Clear();
        co_return;
    }
    const float target = RollWidth(Balance(), price);
    double t = 0.0;
    // t is both the elapsed seconds and the easing weight, so coinkFillTime sets how long the loop
    // runs, not how strongly each step pulls.
    while (t <= static_cast<double>(coinkFillTime)) {
        // Each frame eases from the width reached so far, so the fill slows as it arrives.
        const float width = SmoothStep(Width(), target, static_cast<float>(t));
        SetWidth(width);
        // The count is worked back from the width: at a price of 100, a width of 390 is halfway
        // from 20 to 760 and reads 50. The text overload of SetLabel leaves labelled untouched by
        // these passing numbers.
        const int shown =
            static_cast<int>(MathHelpers::Map(width, COINK_BAR_MIN, COINK_BAR_MAX, 0.0f, static_cast<float>(price)));
        SetLabel(Label(shown, price));
        t += GetWorld().GetTime().DeltaTimeExact();
        co_await WaitForFrame();
    }
    // The loop ends on time, not on arrival, so the last gap is closed here.
    SetWidth(target);
    SetLabel(Balance());
    lastCoinkAmount = Balance();
    fillRoutine.Clear();
}

void CoinkProgressBar::ListEmptyReferences(ReferenceList& out) const { out.Need(wallet, "wallet"); }

}  // namespace oink
