// A built-in pilot that plays like a person: it sees the pig and the falling melons and crates a
// reaction time late, foresees where the pig comes down (the knocks off the objects it watches
// included), steers there with a finger no faster than a person's, and now and then looks away.
// It makes the start gesture and plays again at game over. It only touches the screen and taps
// controls, through the same input a player uses; all its chance is seeded.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

#include "platform/math/Random.h"
#include "platform/math/Vector.h"

namespace oink {

class Session;
class World;

class Autopilot {
public:
    /// skill 0..1: lower skill means later reactions, a slower finger, a rougher judgement of the
    /// landing, fewer objects watched and more moments of looking away.
    Autopilot(std::uint64_t seed, float skill);

    /// Decides this frame's input; call before every frame.
    void Step(Session& session);
    /// Whether to press play again at game over (the runner turns it off after the last run).
    void SetPlayAgain(bool value) { playAgain = value; }
    [[nodiscard]] bool Holding() const { return holding; }
    /// Where the pilot last wanted the boat (world x).
    [[nodiscard]] float Target() const { return target; }
    /// Where it last foresaw the pig coming down to the deck (world x), before its own misjudgement.
    [[nodiscard]] float ForeseenLanding() const { return foreseenLanding; }
    /// True while the pilot is looking away: its finger stays as it was.
    [[nodiscard]] bool LookingAway() const { return lapseFrames > 0; }

    /// The most objects one look takes in, nearest the pig first.
    static constexpr std::size_t MAX_SEEN = 24;

private:
    struct SeenBody {
        Vec2 position;
        Vec2 velocity;
        float gravity = 0.0f;  // its fall's acceleration, world units per second squared
        float cap = 0.0f;      // its speed cap in force
        int type = 0;          // a PhysicsBodyType
    };
    /// What the pilot saw in one frame.
    struct Sight {
        Vec2 pigPosition;
        Vec2 pigVelocity;
        float pigGravity = 0.0f;
        float pigCap = 0.0f;  // the pig's speed cap in force
        std::array<SeenBody, MAX_SEEN> bodies{};
        std::size_t count = 0;
        bool valid = false;
    };
    /// How one kind of body moves and knocks, as a practised player knows it (from the content).
    struct Kind {
        float radius = 0.5f;        // a crate counts as a circle between its inner and outer one
        float deckBounce = 0.0f;    // its speed off the deck
        float boatCap = 0.0f;       // its speed cap after bouncing off the deck
        float knockCap = 0.0f;      // the pig's speed cap after bouncing off this kind
        bool crate = false;
    };
    struct Forecast {
        float x = 0.0f;     // where the pig comes down to the deck
        float time = 0.0f;  // seconds from the sight it was made from
        bool knocked = false;
    };

    void SetHolding(World& world, bool hold);
    /// Taps the UI control named `name` if it is shown; true when a tap was made.
    bool Tap(World& world, const std::string& name);
    void LearnRules(const Session& session);
    void Look(Session& session, Sight& sight) const;
    /// Plays the seen moment forward: the pig's fall, the watched bodies' falls and deck bounces,
    /// and the pig's knocks off them, until the pig is down to the deck.
    [[nodiscard]] Forecast Foresee(const Sight& sight, float boatX, Vec2 boatUp) const;
    void Steer(Session& session);
    void NewAim();

    Random random;
    float skill;
    int reactionFrames;
    int fingerFrames;       // the least time the finger stays down or up
    float aimSpread;        // the misjudgement of a landing at the start of a flight
    std::size_t watched;    // bodies followed besides the pig
    float lapsesPerSecond;
    float lapseLongest;     // seconds

    std::array<Kind, 5> kinds{};
    float pigRadius = 0.5f;
    float pigBounce = 0.0f;  // the pig's impulse per unit of the knock direction, over its mass
    float deckTop = 0.4f;
    float deckHalf = 1.25f;
    float wallX = 4.6f;
    bool rulesLearned = false;

    std::array<Sight, 32> history{};  // longer than the slowest reaction, 24 frames
    std::size_t head = 0;
    float aimError = 0.0f;
    float target = 0.0f;
    float foreseenLanding = 0.0f;
    float lastVy = 0.0f;
    int lapseFrames = 0;
    int framesSinceChange = 0;
    double waitUntil = 0.0;  // unscaled clock time before which the pilot takes no UI action
    int pendingRelease = 0;  // frames until the finger of a tap lifts
    Vec2 tapPosition{};
    bool holding = false;
    bool playAgain = true;
};

}  // namespace oink
