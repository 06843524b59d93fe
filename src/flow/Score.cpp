// Digit slots: slot i always shows the i-th character of the score; a slot bounces when its
// character changes, and the whole display stretches on multiples of ten.
#include "flow/Score.h"

#include "model/AnimatorParameters.h"
#include "platform/animation/Animator.h"
#include "platform/core/World.h"
#include "platform/ui/Graphic.h"

namespace oink {

// Slot 0 is never hidden, so a score of 0 still shows one digit; the other slots wait until the
// score is long enough to need them.
void Score::Awake() {
    if (Text* t = text[0].Get()) t->text = "0";
    scoreString = std::to_string(score);
    previousScoreString = std::to_string(previousScore);
    for (int i = 1; i < SLOTS; ++i)
        if (Object* d = digit[static_cast<std::size_t>(i)].Get()) d->SetActive(false);
}

void Score::Bounce(int slot, bool stretch) {
    if (stretch)
        if (Animator* p = parentAnimator.Get()) p->SetTrigger(AnimParams::STRETCH);
    if (Animator* a = animator[static_cast<std::size_t>(slot)].Get()) a->SetTrigger(AnimParams::BOUNCE_01);
}

void Score::Show(int slot, char character) {
    if (Text* t = text[static_cast<std::size_t>(slot)].Get()) t->text = std::string(1, character);
}

void Score::AddPoint() {
    ++score;
    scoreString = std::to_string(score);
    // previousScore still holds the value from before this point, so the two strings are the old
    // and new digits to compare.
    previousScoreString = std::to_string(previousScore);
    const bool tens = score % 10 == 0;
    auto showSlot = [this](int i) {
        if (Object* d = digit[static_cast<std::size_t>(i)].Get()) d->SetActive(true);
    };
    if (score >= 1 && score <= 9) {
        Bounce(0, false);
        Show(0, scoreString[0]);
    } else if (score == 10 || score == 100 || score == 1000) {
        // A new slot appears: every slot bounces (the hidden ones too) and the display stretches.
        const int shown = score == 10 ? 2 : SLOTS;
        // The new slot's index is the length minus one: 10 turns on slot 1, 100 slot 2, 1000 slot
        // 3.
        showSlot(static_cast<int>(scoreString.size()) - 1);
        for (int i = 0; i < shown; ++i) Bounce(i, true);
        for (std::size_t i = 0; i < scoreString.size(); ++i) Show(static_cast<int>(i), scoreString[i]);
    } else {
        // From 19 to 20 both characters differ, so both slots bounce and the display stretches;
        // from 20 to 21 only slot 1 bounces. The SLOTS bound keeps a longer score inside the
        // four-entry arrays.
        for (std::size_t i = 0; i < scoreString.size() && i < SLOTS; ++i) {
            const char previous = i < previousScoreString.size() ? previousScoreString[i] : '\0';
            if (scoreString[i] == previous) continue;
            Bounce(static_cast<int>(i), tens);
            Show(static_cast<int>(i), scoreString[i]);
        }
    }
    // Must come last: updated earlier, the comparison above would find no change.
    previousScore = score;
}

void Score::Reset() {
    for (int i = 0; i < SLOTS; ++i) Show(i, '0');
    Bounce(0, false);
    for (int i = 1; i < SLOTS; ++i)
        if (Object* d = digit[static_cast<std::size_t>(i)].Get()) d->SetActive(false);
    // The two strings may stay stale, because AddPoint rebuilds them from these numbers before
    // reading them.
    score = 0;
    previousScore = 0;
}

// Reads the live score, so it has to run before Reset sets that to zero.
void Score::SetGameOverScore() {
    if (Text* t = gameOverScoreText.Get()) t->text = std::to_string(score);
}

void Score::ListEmptyReferences(ReferenceList& out) const {
    out.Need(parentAnimator, "parentAnimator");
    out.NeedEach(digit, "digit");
    out.NeedEach(animator, "animator");
    out.NeedEach(text, "text");
    out.Need(gameOverScoreText, "gameOverScoreText");
}

}  // namespace oink
