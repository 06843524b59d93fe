// The game state: where the game is between the splash, the menu, a run and its end. Every floor
// reads it; only the run sequence (the game controller) moves it, and each move is announced.
#pragma once

#include "platform/core/Component.h"
#include "platform/core/Event.h"

namespace oink {

enum class GameState { Menu = 0, WarmingUp = 1, GameStarted = 2, GameOver = 3, SplashScreen = 4 };

class Manager;

class RunState final : public Component {
public:
    [[nodiscard]] GameState State() const { return state; }
    /// Warming up or started: a run is on, whether or not its pig is in play yet.
    [[nodiscard]] bool GameIsRunning() const {
        return state == GameState::WarmingUp || state == GameState::GameStarted;
    }

    /// Raised after each move to another state, with the new one (which State() already reads).
    Event<GameState> Changed;

private:
    // The run sequence's alone: a state set from anywhere else is a second owner.
    friend class Manager;
    void Set(GameState next) {
        if (next == state) return;
        state = next;
        Changed.Raise(next);
    }

    GameState state = GameState::SplashScreen;
};

}  // namespace oink
