// Frame and physics time. Advanced only by World::Frame from the frame time it is given,
// so a headless run at fixed frames is reproducible; nothing here reads the wall clock.
#pragma once

#include <cstdint>

namespace oink {

class Time {
public:
    /// Longest real frame the engine accepts, in seconds; longer frames are cut to it.
    static constexpr double MAX_FRAME = 1.0 / 3.0;
    /// Physics step length in seconds.
    static constexpr double FIXED_STEP = 1.0 / 60.0;

    /// Scaled duration of the current frame, in seconds (0 while the time scale is 0).
    [[nodiscard]] float DeltaTime() const { return static_cast<float>(deltaTime); }
    /// Real duration of the current frame, capped at MAX_FRAME.
    [[nodiscard]] float UnscaledDeltaTime() const { return static_cast<float>(unscaledDeltaTime); }
    /// The scaled frame duration at full precision, for accumulators.
    [[nodiscard]] double DeltaTimeExact() const { return deltaTime; }
    /// Physics step length in seconds (1/60).
    [[nodiscard]] float FixedDeltaTime() const { return static_cast<float>(FIXED_STEP); }
    /// Scaled seconds since the world began.
    [[nodiscard]] double Elapsed() const { return elapsed; }
    /// Real seconds since the world began (the engine's own clock).
    [[nodiscard]] double UnscaledElapsed() const { return unscaledElapsed; }
    /// Frames run so far; the first frame is number 1.
    [[nodiscard]] std::uint64_t FrameCount() const { return frameCount; }

    [[nodiscard]] float TimeScale() const { return timeScale; }
    /// 0 stops physics and scaled waits; negative values are treated as 0.
    void SetTimeScale(float scale) { timeScale = scale < 0.0f ? 0.0f : scale; }

    [[nodiscard]] int TargetFrameRate() const { return targetFrameRate; }
    void SetTargetFrameRate(int fps) { targetFrameRate = fps; }

    /// Called by the world at the start of a frame.
    void BeginFrame(double realDt) {
        if (realDt < 0.0) realDt = 0.0;
        if (realDt > MAX_FRAME) realDt = MAX_FRAME;
        unscaledDeltaTime = realDt;
        deltaTime = realDt * timeScale;
        unscaledElapsed += unscaledDeltaTime;
        elapsed += deltaTime;
        ++frameCount;
    }

private:
    double deltaTime = 0.0;
    double unscaledDeltaTime = 0.0;
    double elapsed = 0.0;
    double unscaledElapsed = 0.0;
    std::uint64_t frameCount = 0;
    float timeScale = 1.0f;
    int targetFrameRate = 60;
};

}  // namespace oink
