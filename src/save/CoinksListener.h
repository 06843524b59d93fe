// A view's hold on the balance's change event: Listen when the view is enabled, Stop when it is
// disabled. It never outlives its subscription: a save manager destroyed first takes its event
// with it, and Stop then has nothing left to undo.
#pragma once

#include <functional>
#include <utility>

#include "platform/core/Event.h"
#include "platform/core/Ref.h"
#include "save/SaveManager.h"

namespace oink {

class CoinksListener {
public:
    CoinksListener() = default;
    CoinksListener(const CoinksListener&) = delete;
    CoinksListener& operator=(const CoinksListener&) = delete;
    ~CoinksListener() { Stop(); }

    /// Calls onChange after every change of the balance until Stop; a second Listen replaces the first.
    void Listen(std::function<void()> onChange) {
        Stop();
        SaveManager& save = SaveManager::Instance();
        owner = &save;
        token = save.CoinksChanged.Subscribe(std::move(onChange));
    }
    void Stop() {
        if (SaveManager* save = owner.Get()) save->CoinksChanged.Unsubscribe(token);
        owner = nullptr;
        token = 0;
    }

private:
    Ref<SaveManager> owner;
    Event::Token token = 0;
};

}  // namespace oink
