// A built-in pilot that plays like a person: it makes the start gesture, steers under the pig
// with a reaction delay and a small aim error (both seeded), and plays again at game over.
// It only touches the screen and taps controls, through the same input a player uses.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "platform/math/Random.h"
#include "platform/math/Vector.h"

namespace oink {

class Session;
class World;

class Autopilot {
public:
    /// skill 0..1: lower skill means later reactions, wider aim and more lapses.
    Autopilot(std::uint64_t seed, float skill);

    /// Decides this frame's input; call before every frame.
    void Step(Session& session);
    /// Whether to press play again at game over (the runner turns it off after the last run).
    void SetPlayAgain(bool value) { playAgain = value; }
    [[nodiscard]] bool Holding() const { return holding; }
    [[nodiscard]] float AimError() const { return aimError; }

private:
    struct Observation {
        Vec2 position;
        Vec2 velocity;
        float gravityScale = 1.0f;
        bool valid = false;
    };

    void SetHolding(World& world, bool hold);
    /// Taps the UI control named `name` if it is shown; true when a tap was made.
    bool Tap(World& world, const std::string& name);
    void Steer(Session& session);
    void NewAim();

    Random random;
    float skill;
    int reactionFrames;
    std::array<Observation, 64> history{};
    std::size_t head = 0;
    float aimError = 0.0f;
    float lastVy = 0.0f;
    double waitUntil = 0.0;  // unscaled clock time before which the pilot takes no UI action
    int pendingRelease = 0;  // frames until the finger of a tap lifts
    Vec2 tapPosition{};
    bool holding = false;
    bool playAgain = true;
};

}  // namespace oink
