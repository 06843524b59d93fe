// The key-value preference store with integer entries. A missing key reads as its default.
#pragma once

#include <map>
#include <string>
#include <string_view>

namespace oink {

class Preferences {
public:
    virtual ~Preferences() = default;
    [[nodiscard]] virtual int GetInt(std::string_view key, int fallback = 0) const = 0;
    virtual void SetInt(std::string_view key, int value) = 0;
    [[nodiscard]] virtual bool HasKey(std::string_view key) const = 0;
    /// Makes the entries durable; returns false if they could not be stored.
    virtual bool Save() = 0;
};

/// Entries in memory only, for tests.
class MemoryPreferences : public Preferences {
public:
    [[nodiscard]] int GetInt(std::string_view key, int fallback = 0) const override {
        auto it = entries.find(std::string(key));
        return it == entries.end() ? fallback : it->second;
    }
    void SetInt(std::string_view key, int value) override { entries[std::string(key)] = value; }
    [[nodiscard]] bool HasKey(std::string_view key) const override { return entries.count(std::string(key)) > 0; }
    bool Save() override { return true; }

protected:
    std::map<std::string, int, std::less<>> entries;
};

}  // namespace oink
