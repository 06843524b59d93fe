// Particle simulation. Dead particles are swapped out with the last live one, so the live ones
// stay packed at the front of the array and nothing is allocated after the first play.
#include "platform/particles/ParticleEmitter.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/core/World.h"
#include "platform/math/FloatBits.h"
#include "platform/math/Random.h"

namespace oink {

namespace {
constexpr float DEG_TO_RAD = std::numbers::pi_v<float> / 180.0f;
// A long frame must not make a looping effect spin through thousands of cycles.
constexpr int MAX_CYCLES_PER_FRAME = 8;
// Frame times summed in binary fall a hair short of round numbers (20 x 0.05 < 1).
constexpr double TIME_EPSILON = 1e-6;
}  // namespace

void ParticleEmitter::Awake() {
    Reserve();
    if (playOnAwake) Play();
}

void ParticleEmitter::Reserve() {
    if (particles.empty() && maxParticles > 0) particles.resize(static_cast<std::size_t>(maxParticles));
}

void ParticleEmitter::StartCycle() {
    cycleTime = 0.0;
    emitDebt = 0.0;
    Emit(burstCount);
}

void ParticleEmitter::Play() {
    ++playCount;
    WakeUpdates();
    Reserve();
    if (emitting) return;
    playing = true;
    emitting = true;
    StartCycle();
}

void ParticleEmitter::Stop(bool clear) {
    playing = false;
    emitting = false;
    if (clear) Clear();
}

void ParticleEmitter::Clear() { count = 0; }

bool ParticleEmitter::IsPlaying() const { return playing && (emitting || count > 0); }

Color ParticleEmitter::ParticleColor(const Particle& p) const {
    const float t = p.lifetime > 0.0f ? std::clamp(p.age / p.lifetime, 0.0f, 1.0f) : 1.0f;
    return {startColor.r + (endColor.r - startColor.r) * t, startColor.g + (endColor.g - startColor.g) * t,
            startColor.b + (endColor.b - startColor.b) * t, startColor.a + (endColor.a - startColor.a) * t};
}

float ParticleEmitter::DirectionAngle() {
    if (!directionAngleKnown || !SameBits(direction, angleDirection)) {
        angleDirection = direction;
        directionAngle = std::atan2(direction.y, direction.x);
        directionAngleKnown = true;
    }
    return directionAngle;
}

void ParticleEmitter::Emit(int n) {
    const int capacity = static_cast<int>(particles.size());
    n = std::min(n, capacity - count);
    if (n <= 0) return;
    Random& random = GetWorld().GetRandom();
    const EmitFrame frame = EmissionFrame();
    const Vec3 origin = frame.origin;
    const float scale = frame.scale;
    const float baseAngle = DirectionAngle() + frame.rotation * DEG_TO_RAD;
    const float halfSpread = 0.5f * spreadDegrees * DEG_TO_RAD;
    for (int i = 0; i < n; ++i) {
        Particle& p = particles[static_cast<std::size_t>(count++)];
        Vec2 offset{};
        if (shapeRadius > 0.0f) {
            // Uniform over the disc: the radius goes with the square root of a uniform draw.
            const float r = shapeRadius * scale * std::sqrt(random.Value());
            const float a = random.Range(0.0f, 2.0f * std::numbers::pi_v<float>);
            offset = {r * std::cos(a), r * std::sin(a)};
        }
        const float angle = baseAngle + random.Range(-halfSpread, halfSpread);
        const float speed = random.Range(startSpeedMin, startSpeedMax) * scale;
        p.position = {origin.x + offset.x, origin.y + offset.y, origin.z};
        p.velocity = {std::cos(angle) * speed, std::sin(angle) * speed};
        p.age = 0.0f;
        p.lifetime = startLifetime;
        p.size = random.Range(startSizeMin, startSizeMax) * scale;
        p.rotation = 0.0f;
    }
}

void ParticleEmitter::Step(float dt) {
    // Every particle ages and moves first, in one pass without branches; then the dead are swapped
    // out in index order. A particle that dies is never seen again, so moving it too changes
    // nothing, and the survivors end in the same places and order as when each was checked in turn.
    Particle* const ps = particles.data();
    const int live = count;
    const float fall = gravity * dt;
    bool anyDead = false;
    for (int i = 0; i < live; ++i) {
        Particle& p = ps[i];
        p.age += dt;
        anyDead |= p.age >= p.lifetime;
        p.velocity.y -= fall;
        p.position.x += p.velocity.x * dt;
        p.position.y += p.velocity.y * dt;
    }
    if (!anyDead) return;
    for (int i = 0; i < count;) {
        if (ps[i].age >= ps[i].lifetime) {
            ps[i] = ps[--count];
            continue;
        }
        ++i;
    }
}

void ParticleEmitter::Update() {
    if (clock == nullptr) clock = &GetTime();
    const float dt = useUnscaledTime ? clock->UnscaledDeltaTime() : clock->DeltaTime();
    if (!emitting && count == 0) {
        RestUpdates();
        return;
    }
    if (dt <= 0.0f) return;
    if (count > 0) Step(dt);

    if (!emitting) return;
    // Emission follows the cycle clock; a frame that crosses the end of a cycle emits only up
    // to it, then (looping) carries on in the next cycle after its burst.
    double left = dt;
    for (int cycles = 0; left > 0.0 && emitting && cycles < MAX_CYCLES_PER_FRAME; ++cycles) {
        const double span = std::min(left, std::max(0.0, static_cast<double>(duration) - cycleTime));
        emitDebt += static_cast<double>(rateOverTime) * span;
        const int n = static_cast<int>(emitDebt + TIME_EPSILON);
        emitDebt = std::max(0.0, emitDebt - n);
        if (n > 0) Emit(n);
        cycleTime += span;
        left -= span;
        if (cycleTime + TIME_EPSILON < duration) break;
        if (loop && duration > 0.0f) {
            StartCycle();
        } else {
            emitting = false;
        }
    }
    if (!emitting && count == 0) {
        playing = false;
        RestUpdates();  // nothing moves until the next Play
    }
}

}  // namespace oink
