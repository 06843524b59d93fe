// The scenery's clock. Three lanes of rocks drift from right to left at their own speeds (far
// background, horizon, foreground); the foreground rocks only come during a run above the Baby
// level, and more often as the level rises. Seagulls call now and then, sometimes twice in a row,
// and a gull flies past as it calls. Every clock runs on scaled time: a paused game's sea stands
// still.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/math/Vector.h"
#include "platform/wiring/ReferenceCheck.h"

namespace oink {

enum class ScenarioDifficulty;
class PlainRoots;
class Transform;

class EnvironmentManager : public Component, public WiredComponent {
public:
    /// Where a rock waits to come in, and the x at which a rock that has gone past is recycled.
    static constexpr float DEFAULT_ROCK_XPOS = 20.0f;
    static constexpr float ROCK_EXIT_XPOS = -20.0f;
    /// A flying gull rises and dips this far (world units) about its height, this often a second.
    static constexpr float SEAGULL_BOB = 0.25f;
    static constexpr float SEAGULL_BOB_RATE = 0.7f;
    /// Where a gull waits between flights, at its own height: out of sight however wide the world
    /// is drawn. A flight sets off this far past the right edge of the view at least.
    static constexpr float SEAGULL_WAIT_XPOS = 20.0f;
    static constexpr float SEAGULL_CLEARANCE = 1.0f;

    enum class Lane { Background = 0, Horizon = 1, Foreground = 2 };

    /// The registered manager, or nullptr.
    [[nodiscard]] static EnvironmentManager* Instance();

    // Set with the scene: the lanes' rocks (each waiting at x = DEFAULT_ROCK_XPOS at its own
    // height; the lists are taken at Awake and not changed after), speeds in world units per
    // second, and interval bounds in seconds.
    std::vector<Ref<Object>> backgroundRocks, horizonRocks, foregroundRocks;
    float backgroundRockSpeed = 0.5f;
    float horizonRockSpeed = 1.0f;
    float foregroundRockSpeed = 3.0f;
    float minimumBackgroundRockTime = 0.0f, maximumBackgroundRockTime = 30.0f;
    float minimumHorizonRockTime = 5.0f, maximumHorizonRockTime = 30.0f;
    float minimumForegroundRockTimeEasy = 12.0f, maximumForegroundRockTimeEasy = 20.0f;
    float minimumForegroundRockTimeMedium = 9.0f, maximumForegroundRockTimeMedium = 16.0f;
    float minimumForegroundRockTimeHard = 6.0f, maximumForegroundRockTimeHard = 12.0f;
    float minimumForegroundRockTimeHogwild = 4.0f, maximumForegroundRockTimeHogwild = 8.0f;
    AudioClipRef seagullCall;
    float seagullMinimum = 7.0f;
    float seagullMaximum = 20.0f;
    /// Gulls, each placed where its flight sets off, just off the right edge of the screen (or
    /// further out when the world is drawn past the screen's sides); between flights they wait at
    /// SEAGULL_WAIT_XPOS. Each call sends a free one across, to the mirror of its start on the
    /// left, and back to waiting. A gull's Animator, if it has one, has "Fly" set while it flies.
    std::vector<Ref<Object>> seagulls;
    float seagullSpeed = 3.5f;

    // Read back by tests and tools.
    [[nodiscard]] int RocksInUse(Lane lane) const;
    /// Rock runs started on the lane since the scene began.
    [[nodiscard]] int RockRuns(Lane lane) const { return runs[Index(lane)]; }
    [[nodiscard]] float RockTime(Lane lane) const { return time[Index(lane)]; }
    [[nodiscard]] float RockTick(Lane lane) const { return tick[Index(lane)]; }
    [[nodiscard]] float SeagullTime() const { return seagullTime; }
    [[nodiscard]] float SeagullTick() const { return seagullTick; }
    [[nodiscard]] const std::vector<Ref<Object>>& Rocks(Lane lane) const;

    void ListEmptyReferences(ReferenceList& out) const override;

protected:
    void Awake() override;
    void Update() override;

private:
    static constexpr std::size_t Index(Lane lane) { return static_cast<std::size_t>(lane); }
    /// Where a rock is on its trip. A run taken in a frame starts moving on the next one.
    enum class RockState : std::uint8_t { Waiting, Leaving, Drifting };

    /// A free rock of the lane, now marked as leaving, or -1 when every rock is running.
    int GetRock(Lane lane);
    /// One rock of a lane: where it is on its trip, and its transform (nullptr once the rock is
    /// gone) as last looked up through the lane's Ref.
    struct Rock {
        Transform* transform = nullptr;
        RockState state = RockState::Waiting;
    };

    /// The lane's rocks, in the order of its list.
    [[nodiscard]] Rock* LaneBegin(Lane lane) { return rocks.data() + laneStart[Index(lane)]; }
    [[nodiscard]] Rock* LaneEnd(Lane lane) { return rocks.data() + laneStart[Index(lane) + 1]; }
    /// Looks the rocks' transforms up again if the hierarchy changed since they were last looked
    /// up: a Ref goes empty only when its object is destroyed, which changes the hierarchy, so
    /// until then the rocks' anchors and objects need not be read.
    void FindRocks();
    /// Moves every drifting rock one frame along. Runs after the lanes have taken their rocks for
    /// the frame, so a rock back in this frame is free from the next one.
    void DriftRocks(float dt);
    /// One frame of a rock's trip: a rock taken this frame starts on the next; a drifting one moves
    /// by -step, or once gone past goes back to waiting at its place on the right.
    static void AnimateBackgroundRock(Rock& rock, Vec3 step, PlainRoots& roots);
    Routine DoubleSeagull();
    Routine FlyPast(int gull);
    /// The x of the right edge of what the camera shows, the world past the screen's sides too.
    [[nodiscard]] float ViewRightEdge() const;
    void Call();
    void StartRockRunWhenFree(Lane lane, float nextMinimum, float nextMaximum);
    [[nodiscard]] bool ForegroundRocksCome() const;
    void ForegroundBounds(ScenarioDifficulty level, float& lo, float& hi) const;

    // Run state per lane (the speed vectors are (speed, 0, 0)).
    std::array<Vec3, 3> speedVector{};
    std::vector<Rock> rocks;                    // every lane's, lane after lane
    std::array<std::size_t, 4> laneStart{};     // lane i's rocks are [laneStart[i], laneStart[i + 1])
    std::uint64_t rocksFoundAt = 0;             // the hierarchy version FindRocks last saw
    bool rocksFound = false;
    std::array<float, 3> time{};
    std::array<float, 3> tick{};
    std::array<int, 3> runs{};
    float seagullTime = 0.0f;
    float seagullTick = 0.0f;
    std::vector<bool> seagullsInUse;
    std::vector<Vec3> seagullRest;  // where each gull's flight sets off while the view is the screen
};

}  // namespace oink
