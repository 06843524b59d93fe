// What every particle effect shares: its settings, the simulation and the play / stop clock.
// ParticleSystem is the effect in the world (world units, drawn by sorting layer); a UI particle
// element (UiParticleSystem) runs the same simulation in canvas units inside a canvas. Code that
// only plays, stops and asks an effect works with either through this class.
//
// An effect emits over its duration (looping or once), each particle living its start lifetime.
// "Playing" lasts from Play until Stop, or until a one-shot effect's duration is over and its
// last particle has died. Particles live in a fixed-capacity array: no allocation in play.
#pragma once

#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Time.h"
#include "platform/math/Color.h"
#include "platform/math/Vector.h"
#include "platform/render/Sprite.h"

namespace oink {

struct Particle {
    Vec3 position{};  // the effect's simulation space (world units, or canvas units in the UI)
    Vec2 velocity{};
    float age = 0.0f;
    float lifetime = 1.0f;
    float size = 0.2f;
    float rotation = 0.0f;
};

class ParticleEmitter : public Component {
    // What every frame's call reads, declared first so that it sits next to the component's own
    // fields: an effect is called from cold memory, and each cache line it touches costs a miss.
    const Time* clock = nullptr;      // the world's, taken at the first Update
    std::vector<Particle> particles;  // sized to maxParticles once
    int count = 0;
    bool playing = false;
    bool emitting = false;
    double cycleTime = 0.0;  // doubles: sums of frame times must land on the cycle's end
    double emitDebt = 0.0;

public:
    // Main settings. Lengths and speeds are in the effect's units (see the derived class).
    float duration = 1.0f;        // seconds of emission per cycle
    bool loop = false;
    bool useUnscaledTime = false;
    float gravity = 0.0f;          // units per second squared, downwards
    float rateOverTime = 10.0f;    // particles per second while emitting
    bool playOnAwake = false;
    float startLifetime = 1.0f;   // seconds
    float startSpeedMin = 1.0f;
    float startSpeedMax = 2.0f;
    float startSizeMin = 0.2f;
    float startSizeMax = 0.4f;
    Color startColor = Color::White();
    Color endColor = Color::White().WithAlpha(0.0f);
    int burstCount = 0;            // particles emitted at once when playing starts
    float spreadDegrees = 360.0f;  // cone around `direction`
    Vec2 direction{0.0f, 1.0f};
    float shapeRadius = 0.0f;      // emission from a disc of this radius
    int maxParticles = 128;        // capacity, fixed when the component wakes (or first plays)
    SpriteRef sprite;              // drawn per particle; a soft dot when empty
    Material material = Material::Normal;

    /// Starts a cycle: the burst, then emission by rate. While already emitting it only counts the call.
    void Play();
    /// Stops emitting; live particles play out. With clear, they vanish too.
    void Stop(bool clear = false);
    /// Removes every live particle.
    void Clear();
    [[nodiscard]] bool IsPlaying() const;
    [[nodiscard]] bool IsEmitting() const { return emitting; }
    [[nodiscard]] int ParticleCount() const { return count; }
    [[nodiscard]] const Particle* Particles() const { return particles.data(); }
    /// Colour of a live particle: startColor to endColor over its life.
    [[nodiscard]] Color ParticleColor(const Particle& p) const;
    /// Seconds into the current cycle.
    [[nodiscard]] float CycleTime() const { return static_cast<float>(cycleTime); }
    /// How many times Play has been called (for tests).
    [[nodiscard]] int PlayCount() const { return playCount; }

protected:
    /// Where new particles are born in the simulation space: the origin, a size factor for
    /// sizes, speeds and the disc, and a turn (degrees) of the emission direction.
    struct EmitFrame {
        Vec3 origin{};
        float scale = 1.0f;
        float rotation = 0.0f;
    };
    [[nodiscard]] virtual EmitFrame EmissionFrame() const = 0;

    void Awake() override;
    void Update() override;

private:
    void Emit(int n);
    /// Ages and moves the live particles by dt, then drops the dead ones.
    void Step(float dt);
    /// atan2 of `direction`, worked out again only when the direction changes.
    float DirectionAngle();
    void Reserve();
    void StartCycle();
    int playCount = 0;
    bool directionAngleKnown = false;
    Vec2 angleDirection{};  // the direction directionAngle belongs to
    float directionAngle = 0.0f;
};

}  // namespace oink
