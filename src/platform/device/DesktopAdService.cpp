// The house ad's clock and its reports. Results wait in a queue for Advance, so a listener never
// runs inside Show or Skip, where its caller may not expect it.
#include "platform/device/DesktopAdService.h"

#include <cstddef>
#include <utility>

#include "platform/device/Network.h"
#include "platform/io/Log.h"

namespace oink {

namespace {
// Real frame times arrive as floats; 300 frames of 1/60 s must make 5 s.
constexpr double TIME_EPSILON = 1e-6;
}  // namespace

DesktopAdService::DesktopAdService(const Network* net, double seconds)
    : network(net), showSeconds(seconds > 0.0 ? seconds : DEFAULT_SHOW_SECONDS) {
    outcomes.reserve(4);
}

void DesktopAdService::Initialize(std::string_view /*gameId*/, bool /*testMode*/) { initialized = true; }

bool DesktopAdService::IsReady(std::string_view /*placement*/) const {
    return initialized && !showing && (network == nullptr || network->IsReachable());
}

void DesktopAdService::Show(std::string_view where) {
    if (showing) {
        Log::Line("Ad show ignored: another show is running");
        return;
    }
    if (!initialized || (network != nullptr && !network->IsReachable())) {
        outcomes.push_back({std::string(where), ShowResult::Failed});
        return;
    }
    placement = where;
    elapsed = 0.0;
    showing = true;
    announced = false;
}

void DesktopAdService::Advance(double realDt) {
    // A listener may Show again from its callback: that show's outcome lands behind the ones
    // taken now and is delivered on the next Advance.
    const std::size_t due = outcomes.size();
    for (std::size_t i = 0; i < due; ++i) {
        Outcome outcome = std::move(outcomes[i]);
        if (listener != nullptr) listener->OnAdFinished(outcome.placement, outcome.result);
    }
    outcomes.erase(outcomes.begin(), outcomes.begin() + static_cast<std::ptrdiff_t>(due));

    if (!showing) return;
    if (!announced) {
        announced = true;
        if (listener != nullptr) listener->OnAdStarted(placement);
        return;
    }
    if (realDt > 0.0) elapsed += realDt;
    if (elapsed + TIME_EPSILON < showSeconds) return;
    showing = false;
    const std::string finished = std::move(placement);
    placement.clear();
    if (listener != nullptr) listener->OnAdFinished(finished, ShowResult::Finished);
}

double DesktopAdService::RemainingSeconds() const {
    if (!showing) return 0.0;
    return elapsed >= showSeconds ? 0.0 : showSeconds - elapsed;
}

bool DesktopAdService::CanSkip() const { return showing && elapsed + TIME_EPSILON >= SKIP_AFTER_SECONDS; }

bool DesktopAdService::Skip() {
    if (!CanSkip()) return false;
    showing = false;
    outcomes.push_back({std::move(placement), ShowResult::Skipped});
    placement.clear();
    return true;
}

}  // namespace oink
