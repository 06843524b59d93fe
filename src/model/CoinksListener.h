// A view's hold on the wallet's change event: Listen when the view is enabled, Stop when it is
// disabled. It never outlives its subscription: a wallet destroyed first (with the save's owner
// that keeps it) takes its event with it, and Stop then has nothing left to undo.
#pragma once

#include <functional>
#include <utility>

#include "model/Wallet.h"
#include "platform/core/Event.h"
#include "platform/core/Ref.h"

namespace oink {

class CoinksListener {
public:
    CoinksListener() = default;
    CoinksListener(const CoinksListener&) = delete;
    CoinksListener& operator=(const CoinksListener&) = delete;
    ~CoinksListener() { Stop(); }

    /// Calls onChange after every change of the balance until Stop; a second Listen replaces the first.
    void Listen(Wallet& wallet, std::function<void()> onChange) {
        Stop();
        owner = &wallet;
        token = wallet.Changed.Subscribe(std::move(onChange));
    }
    void Stop() {
        if (Wallet* wallet = owner.Get()) wallet->Changed.Unsubscribe(token);
        owner = nullptr;
        token = 0;
    }

private:
    Ref<Wallet> owner;
    EventToken token = 0;
};

}  // namespace oink
