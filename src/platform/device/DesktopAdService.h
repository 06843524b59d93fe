// The built-in house ad on desktop: a timed full-screen show that the UI draws as a panel with a
// countdown and a skip button. Everything is counted in real seconds given to Advance.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/device/AdService.h"

namespace oink {

class Network;

class DesktopAdService final : public AdService {
public:
    static constexpr double DEFAULT_SHOW_SECONDS = 5.0;
    /// A show can be skipped once it has run this long.
    static constexpr double SKIP_AFTER_SECONDS = 1.0;

    /// network (may be null: always reachable) is asked at every Show; it must outlive the service.
    explicit DesktopAdService(const Network* network = nullptr, double showSeconds = DEFAULT_SHOW_SECONDS);

    void SetListener(AdListener* l) override { listener = l; }
    /// Marks the service ready; there is nothing to fetch for a house ad.
    void Initialize(std::string_view gameId, bool testMode) override;
    [[nodiscard]] bool IsInitialized() const override { return initialized; }
    /// Initialised, the network reachable and no show running.
    [[nodiscard]] bool IsReady(std::string_view placement) const override;
    /// Starts a show. Without initialisation or network the show fails instead; a Show while
    /// another runs is ignored (logged). Every outcome reaches the listener from Advance.
    void Show(std::string_view placement) override;
    [[nodiscard]] bool IsShowing() const override { return showing; }
    /// Delivers pending results, then runs the countdown. The Advance after Show announces the
    /// start (OnAdStarted); the countdown runs over the Advances after that one.
    void Advance(double realDt) override;

    [[nodiscard]] double RemainingSeconds() const override;
    /// After SKIP_AFTER_SECONDS of a running show.
    [[nodiscard]] bool CanSkip() const override;
    bool Skip() override;

    [[nodiscard]] double ShowSeconds() const { return showSeconds; }
    /// The placement of the running show; empty when none runs.
    [[nodiscard]] const std::string& Placement() const { return placement; }

private:
    struct Outcome {
        std::string placement;
        ShowResult result;
    };

    const Network* network;
    AdListener* listener = nullptr;
    double showSeconds;
    double elapsed = 0.0;
    std::string placement;
    std::vector<Outcome> outcomes;  // waiting for the next Advance
    bool initialized = false;
    bool showing = false;
    bool announced = false;
};

}  // namespace oink
