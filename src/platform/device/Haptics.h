// Device haptics: one pulse of a kind. The game decides whether to fire (its vibration option).
#pragma once

#include <vector>

namespace oink {

enum class HapticKind { Selection, Success, Warning, Failure, LightImpact, MediumImpact, HeavyImpact };

class Haptics {
public:
    virtual ~Haptics() = default;
    virtual void Fire(HapticKind kind) = 0;
};

/// Desktops have no vibration motor: pulses are dropped.
class DesktopHaptics final : public Haptics {
public:
    void Fire(HapticKind /*kind*/) override {}
};

/// Keeps every pulse, in order, for tests.
class RecordingHaptics final : public Haptics {
public:
    void Fire(HapticKind kind) override { fired.push_back(kind); }
    [[nodiscard]] const std::vector<HapticKind>& Fired() const { return fired; }
    void Clear() { fired.clear(); }

private:
    std::vector<HapticKind> fired;
};

}  // namespace oink
