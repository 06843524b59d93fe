// The in-run score: the number of pig bounces, shown as up to four digit slots that appear as the
// score grows and bounce when their digit changes.
#pragma once

#include <array>
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/wiring/ReferenceCheck.h"

namespace oink {

class Animator;
class Text;

class Score : public Component, public WiredComponent {
public:
    static constexpr int SLOTS = 4;

    // Set with the scene: four entries each, index 0 the leftmost slot.
    Ref<Animator> parentAnimator;
    std::array<Ref<Object>, SLOTS> digit;
    std::array<Ref<Animator>, SLOTS> animator;
    std::array<Ref<Text>, SLOTS> text;
    Ref<Text> gameOverScoreText;

    [[nodiscard]] int GetScore() const { return score; }
    void AddPoint();
    void Reset();
    void SetGameOverScore();

    void ListEmptyReferences(ReferenceList& out) const override;

protected:
    void Awake() override;

private:
    void Bounce(int slot, bool stretch);
    void Show(int slot, char character);

    int score = 0;
    int previousScore = 0;
    std::string scoreString = "0";
    std::string previousScoreString = "0";
};

}  // namespace oink
