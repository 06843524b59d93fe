// A particle effect: emits over its duration (looping or once), each particle living its start
// lifetime. "Playing" lasts from Play until Stop, or until a one-shot effect's duration is over
// and its last particle has died. Particles live in a fixed-capacity array: no allocation in play.
// Particles move in world space from where they were born; the object's scale (the mean of its
// x and y) scales their size, speed and the emission disc.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/math/Color.h"
#include "platform/math/Vector.h"
#include "platform/render/Sprite.h"

namespace oink {

struct Particle {
    Vec3 position{};  // world space
    Vec2 velocity{};
    float age = 0.0f;
    float lifetime = 1.0f;
    float size = 0.2f;
    float rotation = 0.0f;
};

class ParticleSystem : public Component {
public:
    // Main settings.
    float duration = 1.0f;        // seconds of emission per cycle
    bool loop = false;
    bool playOnAwake = false;
    float startLifetime = 1.0f;   // seconds
    float startSpeedMin = 1.0f;
    float startSpeedMax = 2.0f;
    float startSizeMin = 0.2f;
    float startSizeMax = 0.4f;
    Color startColor = Color::White();
    Color endColor = Color::White().WithAlpha(0.0f);
    float gravity = 0.0f;          // world units per second squared, downwards
    float rateOverTime = 10.0f;    // particles per second while emitting
    int burstCount = 0;            // particles emitted at once when playing starts
    float spreadDegrees = 360.0f;  // cone around `direction`
    Vec2 direction{0.0f, 1.0f};
    float shapeRadius = 0.0f;      // emission from a disc of this radius
    bool useUnscaledTime = false;
    int maxParticles = 128;        // capacity, fixed when the component wakes (or first plays)
    SpriteRef sprite;              // drawn per particle; a soft dot when empty
    Material material = Material::Normal;
    std::string sortingLayer = "Default";
    int sortingOrder = 0;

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
    void Awake() override;
    void Update() override;

private:
    void Emit(int n);
    void Reserve();
    void StartCycle();
    std::vector<Particle> particles;  // sized to maxParticles once
    int count = 0;
    double cycleTime = 0.0;  // doubles: sums of frame times must land on the cycle's end
    double emitDebt = 0.0;
    int playCount = 0;
    bool playing = false;
    bool emitting = false;
};

}  // namespace oink
