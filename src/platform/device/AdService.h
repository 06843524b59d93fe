// The rewarded-video ad service: register a listener, initialise with the game's id, show a
// placement; the end of a show is reported to the listener as finished, skipped or failed.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace oink {

enum class ShowResult { Finished, Skipped, Failed };

class AdListener {
public:
    virtual ~AdListener() = default;
    virtual void OnAdReady(std::string_view /*placement*/) {}
    virtual void OnAdStarted(std::string_view /*placement*/) {}
    virtual void OnAdFinished(std::string_view placement, ShowResult result) = 0;
};

class AdService {
public:
    virtual ~AdService() = default;
    /// The listener must outlive the service or be removed with nullptr.
    virtual void SetListener(AdListener* listener) = 0;
    virtual void Initialize(std::string_view gameId, bool testMode) = 0;
    [[nodiscard]] virtual bool IsInitialized() const = 0;
    [[nodiscard]] virtual bool IsReady(std::string_view placement) const = 0;
    /// Starts a show; its end reaches the listener later (never from inside this call).
    virtual void Show(std::string_view placement) = 0;
    [[nodiscard]] virtual bool IsShowing() const = 0;
    /// Called by the world once a frame with the real frame time.
    virtual void Advance(double /*realDt*/) {}

    // What a full-screen panel needs while a show runs; services that draw nothing keep these.
    /// Real seconds left in the running show; 0 when none runs.
    [[nodiscard]] virtual double RemainingSeconds() const { return 0.0; }
    /// Whether the running show may be skipped now.
    [[nodiscard]] virtual bool CanSkip() const { return false; }
    /// Ends the running show as Skipped (reported on the next Advance); false if not allowed now.
    virtual bool Skip() { return false; }
};

/// A scriptable service for tests: every show ends on the next Advance with the scripted result.
class FakeAdService final : public AdService {
public:
    void SetListener(AdListener* l) override { listener = l; }
    void Initialize(std::string_view id, bool test) override {
        gameId = id;
        testMode = test;
        initialized = true;
    }
    [[nodiscard]] bool IsInitialized() const override { return initialized; }
    [[nodiscard]] bool IsReady(std::string_view /*placement*/) const override { return initialized && ready; }
    void Show(std::string_view placement) override {
        shown.emplace_back(placement);
        pending = true;
        pendingPlacement = placement;
    }
    [[nodiscard]] bool IsShowing() const override { return pending; }
    void Advance(double /*realDt*/) override {
        if (!pending) return;
        pending = false;
        if (listener != nullptr) listener->OnAdFinished(pendingPlacement, result);
    }

    void SetReady(bool value) { ready = value; }
    void SetResult(ShowResult r) { result = r; }
    [[nodiscard]] const std::vector<std::string>& Shown() const { return shown; }
    [[nodiscard]] const std::string& GameId() const { return gameId; }
    [[nodiscard]] bool TestMode() const { return testMode; }

private:
    AdListener* listener = nullptr;
    std::string gameId;
    std::string pendingPlacement;
    std::vector<std::string> shown;
    ShowResult result = ShowResult::Finished;
    bool initialized = false;
    bool testMode = false;
    bool ready = true;
    bool pending = false;
};

}  // namespace oink
