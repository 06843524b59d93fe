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
    // Lookups take the string_view as is (std::less<>): reading or updating a key allocates nothing.
    [[nodiscard]] int GetInt(std::string_view key, int fallback = 0) const override {
        auto it = entries.find(key);
        return it == entries.end() ? fallback : it->second;
    }
    void SetInt(std::string_view key, int value) override {
        if (auto it = entries.find(key); it != entries.end()) {
            it->second = value;
        } else {
            entries.emplace(key, value);
        }
    }
    [[nodiscard]] bool HasKey(std::string_view key) const override { return entries.find(key) != entries.end(); }
    bool Save() override { return true; }

protected:
    std::map<std::string, int, std::less<>> entries;
};

}  // namespace oink
