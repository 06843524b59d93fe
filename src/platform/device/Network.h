// Whether any network is reachable. On desktop this is a setting (--offline turns it off).
#pragma once

namespace oink {

class Network {
public:
    virtual ~Network() = default;
    [[nodiscard]] virtual bool IsReachable() const = 0;
};

class SettingNetwork final : public Network {
public:
    explicit SettingNetwork(bool reachable) : reachable(reachable) {}
    [[nodiscard]] bool IsReachable() const override { return reachable; }
    void SetReachable(bool value) { reachable = value; }

private:
    bool reachable;
};

}  // namespace oink
