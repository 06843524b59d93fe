// The score display on a display of its own: which digit slots bounce, when the display
// stretches, which slots show, and what they read.
#include <gtest/gtest.h>

#include <array>
#include <set>
#include <string>

#include "flow/Score.h"
#include "platform/animation/Animator.h"
#include "platform/core/World.h"
#include "platform/ui/Graphic.h"

namespace oink {
namespace {

// Tests Score on a small world of its own, without the game scene. Display builds a root with the
// Score and its stretching Animator, plus one child per slot with a Text and a bouncing Animator,
// and wires them into the Score by hand. Tests bring the score to a starting value, then run one
// action inside Watch, which reports the bounces and the stretch that this action alone caused.
struct Display {
    Display() {
        World::BuildScope build(world);
        Object& root = world.CreateObject("Score");
        score = &root.AddComponent<Score>();
        parent = &root.AddComponent<Animator>();
        score->parentAnimator = parent;
        for (std::size_t i = 0; i < Score::SLOTS; ++i) {
            Object& slot = world.CreateObject("Digit" + std::to_string(i), &root.GetTransform());
            digits[i] = &slot;
            texts[i] = &slot.AddComponent<Text>();
            texts[i]->text = "0";
            bounces[i] = &slot.AddComponent<Animator>();
            score->digit[i] = &slot;
            score->text[i] = texts[i];
            score->animator[i] = bounces[i];
        }
    }
    // Climbs through AddPoint one point at a time, as no score is set directly; a score already at
    // or above target is left as it is.
    void PointsTo(int target) {
        while (score->GetScore() < target) score->AddPoint();
    }
    /// The slots that bounced and whether the display stretched during fn.
    template <class Fn>
    std::pair<std::set<int>, bool> Watch(Fn fn) {
        // Trigger counts are running totals, so the earlier bounces from PointsTo are taken off by
        // comparing with a copy made before fn.
        std::array<int, Score::SLOTS> before{};
        for (std::size_t i = 0; i < Score::SLOTS; ++i) before[i] = bounces[i]->TriggerCount("Bounce_01");
        const int stretches = parent->TriggerCount("Stretch");
        fn();
        std::set<int> bounced;
        for (std::size_t i = 0; i < Score::SLOTS; ++i)
            if (bounces[i]->TriggerCount("Bounce_01") != before[i]) bounced.insert(static_cast<int>(i));
        return {bounced, parent->TriggerCount("Stretch") != stretches};
    }
    /// The characters of the shown slots, left to right.
    [[nodiscard]] std::string Shown() const {
        // Slot 0 holds the leading digit, so joining the shown slots in index order gives the
        // number as it is read.
        std::string s;
        for (std::size_t i = 0; i < Score::SLOTS; ++i)
            if (digits[i]->ActiveSelf()) s += texts[i]->text;
        return s;
    }

    World world;
    Score* score = nullptr;
    Animator* parent = nullptr;
    std::array<Object*, Score::SLOTS> digits{};
    std::array<Text*, Score::SLOTS> texts{};
    std::array<Animator*, Score::SLOTS> bounces{};
};

struct PointCase {
    int from;
    std::set<int> bounced;
    bool stretched;
    const char* shown;  // after the point
};

// From 9 to 10, slot 0 changes from 9 to 1 and slot 1 appears, so both bounce, and the new score
// divides by ten, so the display stretches. From 10 to 11 only slot 1 changes. From 99 to 100 slot
// 3 is expected to bounce too, although only three slots show.
const PointCase POINTS[] = {
    {0, {0}, false, "1"},
    {8, {0}, false, "9"},
    {9, {0, 1}, true, "10"},
    {10, {1}, false, "11"},
    {19, {0, 1}, true, "20"},
    {99, {0, 1, 2, 3}, true, "100"},
    {109, {1, 2}, true, "110"},
    {998, {2}, false, "999"},
    {999, {0, 1, 2, 3}, true, "1000"},
    {1234, {3}, false, "1235"},
};

TEST(Score, APointBouncesTheSlotsWhoseDigitChangedAndStretchesOnTens) {
    for (const PointCase& c : POINTS) {
        SCOPED_TRACE("from " + std::to_string(c.from));
        // A new display for each row keeps the counts and digits of one row out of the next.
        Display d;
        d.PointsTo(c.from);
        const auto [bounced, stretched] = d.Watch([&] { d.score->AddPoint(); });
        EXPECT_EQ(bounced, c.bounced);
        EXPECT_EQ(stretched, c.stretched);
        EXPECT_EQ(d.Shown(), c.shown);
        EXPECT_EQ(d.score->GetScore(), c.from + 1);
    }
}

TEST(Score, ResetShowsASingleZeroAndTheNextPointStartsAgainInTheFirstSlot) {
    Display d;
    EXPECT_EQ(d.Shown(), "0") << "a new display shows one slot";
    d.PointsTo(123);
    ASSERT_EQ(d.Shown(), "123");
    const auto [resetBounced, resetStretched] = d.Watch([&] { d.score->Reset(); });
    // Of the three digits that 123 showed, only the first slot bounces on the reset.
    EXPECT_EQ(resetBounced, std::set<int>{0});
    EXPECT_FALSE(resetStretched);
    EXPECT_EQ(d.Shown(), "0");
    EXPECT_EQ(d.score->GetScore(), 0);
    // Hidden slots are checked as well, so no digit of the old 123 is left behind in them.
    for (std::size_t i = 0; i < Score::SLOTS; ++i) EXPECT_EQ(d.texts[i]->text, "0") << "slot " << i;

    const auto [bounced, stretched] = d.Watch([&] { d.score->AddPoint(); });
    EXPECT_EQ(bounced, std::set<int>{0});
    EXPECT_FALSE(stretched);
    EXPECT_EQ(d.Shown(), "1");
}

}  // namespace
}  // namespace oink
