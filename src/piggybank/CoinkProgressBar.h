// The coin progress bar: how far the balance has come towards the price of one piggy-bank roll,
// with a small pig that turns "Full" when a roll can be paid. It follows every change of the
// balance made on the menu; the coins of a run arrive after it, the bar filling smoothly from the
// balance it last settled on. Widths are canvas units.
#pragma once

#include <string>

#include "model/CoinksListener.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/Required.h"
#include "platform/wiring/ReferenceCheck.h"

namespace oink {

class Animator;
class RectTransform;
class Text;
class Wallet;

class CoinkProgressBar : public Component, public WiredComponent {
public:
    static constexpr float COINK_BAR_MIN = 20.0f;   ///< the fill's width at 0 coins
    static constexpr float COINK_BAR_MAX = 760.0f;  ///< the fill's width when full

    // Set with the scene.
    Required<Wallet> wallet;             ///< the balance, and the price of a roll the bar fills towards
    Ref<RectTransform> coinkFillBar;     ///< only its width changes
    Ref<Text> currentCoinks;             ///< the label
    Ref<Animator> coinkFillBarPigAnimator;  ///< bool "Full"
    float coinkFillTime = 1.0f;          ///< seconds of the fill animation's window

    /// Refresh form: full width already one coin short of the price (at 99 of 100).
    [[nodiscard]] static float RefreshWidth(int balance, int price);
    /// Roll form: full (COINK_BAR_MAX) at the price or more.
    [[nodiscard]] static float RollWidth(int balance, int price);
    /// The label for a balance: "37 / 100" for a price of 100.
    [[nodiscard]] static std::string Label(int balance, int price);

    /// Start-up, once the pig list is built: settles on the balance in the refresh form.
    void Initialize();
    /// Refresh form and label at once (after a coin gift or an ad reward).
    void RefreshCoinkBar();
    /// After a roll: roll form and label at once, "Full" set; returns whether the bar is full.
    bool RollRefresh();
    /// "Full" on (the ad reward's bubble refresh).
    void SetCoinkBarPigOn();
    /// The fill after a run, when the game-over screen comes up.
    void UpdateCoinks();

    [[nodiscard]] int LastCoinkAmount() const { return lastCoinkAmount; }
    [[nodiscard]] float Width() const;
    [[nodiscard]] bool Filling() const { return fillRoutine.IsRunning(); }

    void ListEmptyReferences(ReferenceList& out) const override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Routine Fill();
    /// The balance in the refresh form, with "Full" exactly when a roll can be paid and a pig is
    /// left to win: what a change of the balance on the menu shows.
    void Follow();
    void BalanceChanged();
    void SetWidth(float width);
    void SetLabel(const std::string& text);
    void SetLabel(int balance);
    void SetFull(bool full);
    [[nodiscard]] int Balance() const;
    [[nodiscard]] int Price() const;

    int lastCoinkAmount = 0;
    int labelled = 0;  // the balance the label shows (the fill's counting frames aside)
    RoutineHandle fillRoutine;
    CoinksListener balance;
};

}  // namespace oink
