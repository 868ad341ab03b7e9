#pragma once

#include "engine/Engine.h"
#include "frame/entry/DataCenter.h"
#include "frame/entry/GameCenter.h"

class NetCenter;

namespace MKBasic::Net {
class NetMgr;
}
namespace MKBasic::Common {
class NetMgr;
}

namespace Tonnel::Main {

/// The entry object of the first scene. It makes the services that last for the whole run, pumps them every frame,
/// keeps the application's state, and switches to the game.
class TNMain final : public Component {
public:
    enum class GameState { FirstLogin, Login, Hall, LocalGame, NetGame };

    void Fields(auto& field) { field("canChangeAccount", canChangeAccount); }

    GameState curGameState() const { return gameState; }
    void SetCurGameState(GameState state);

    static inline Ref<TNMain> Instance;
    /// The profile lives on the server, behind a login. The host sets this before the first scene.
    static inline bool isOnlineGame = true;

    /// Whether the login and settings windows offer accounts.
    bool canChangeAccount = false;
    /// Run once, by the next frame.
    Action DelayActin;
    /// With the previous state and the new one.
    Callback<GameState, GameState> OnGameStateChange;
    /// With the previous state and `Login`, when the login takes the player back to it, before it lets go of the
    /// account. For the run.
    static Event<GameState, GameState>& OnBackLogine();

    std::unique_ptr<Core::GameCenter> GameCenter;
    std::unique_ptr<Core::DataCenter> DataCenter;
    std::shared_ptr<MKBasic::Net::NetMgr> NetMgr;
    std::shared_ptr<MKBasic::Common::NetMgr> HallNetMgr;
    std::shared_ptr<::NetCenter> NetCenter;

    /// What makes, pumps and ends the services above: the sockets, the login, the web channel and the rooms. Those
    /// live in higher folders, so the app fills this in before the first scene.
    struct Services {
        /// Once the centres are made, before the game is switched to.
        std::function<void(TNMain&)> start;
        /// Each frame, before the delayed action.
        std::function<void(TNMain&)> update;
        std::function<void(TNMain&)> quit;
    };
    static inline Services services;

private:
    void OnCreate() override;
    void OnFrame() override;
    void OnQuit() override;

    GameState gameState = GameState::FirstLogin;
    GameState oriGameState = GameState::FirstLogin;
};

}  // namespace Tonnel::Main
