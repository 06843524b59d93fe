// Multicast callbacks, with what happened as their arguments (Event<const Bounce&>) or without
// (Event<>). Subscribers attach when enabled, detach when disabled; raising while a subscriber
// detaches (or attaches) is safe.
#pragma once

#include <cstdint>
#include <functional>
#include <utility>
#include <deque>

namespace oink {

/// What Subscribe hands back, to Unsubscribe with; never 0.
using EventToken = std::uint32_t;

template <class... Args>
class Event {
public:
    using Token = EventToken;

    /// Adds a callback; keep the token to remove it. Tokens are never 0.
    Token Subscribe(std::function<void(Args...)> callback) {
        const Token token = ++lastToken;
        entries.push_back({token, std::move(callback)});
        return token;
    }

    /// Removes the callback; a token of 0 or one already removed is ignored.
    void Unsubscribe(Token& token) {
        for (auto& e : entries) {
            if (e.token == token && token != 0) {
                e.token = 0;
                dirty = true;
            }
        }
        token = 0;
        if (depth == 0) Compact();
    }

    /// Calls every subscriber in subscription order with the arguments. Subscribers added during
    /// the call wait for the next one.
    void Raise(Args... args) {
        ++depth;
        const std::size_t count = entries.size();
        for (std::size_t i = 0; i < count; ++i) {
            if (entries[i].token != 0) {
                // A deque keeps this element in place if the callback subscribes more.
                const auto& fn = entries[i].callback;
                if (fn) fn(args...);
            }
        }
        --depth;
        if (depth == 0) Compact();
    }

    [[nodiscard]] std::size_t Count() const {
        std::size_t n = 0;
        for (const auto& e : entries) n += e.token != 0 ? 1 : 0;
        return n;
    }

private:
    struct Entry {
        Token token;
        std::function<void(Args...)> callback;
    };
    void Compact() {
        if (!dirty) return;
        std::erase_if(entries, [](const Entry& e) { return e.token == 0; });
        dirty = false;
    }

    std::deque<Entry> entries;
    Token lastToken = 0;
    int depth = 0;
    bool dirty = false;
};

}  // namespace oink
