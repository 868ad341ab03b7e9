#pragma once

#include "engine/Engine.h"
#include "rooms/table/PlayerBase.h"
#include "rooms/wire/ServerListRecords.h"

/// A game that is played at a table. `GameRoom` picks it by the server's kind, and calls it in this order:
/// `RegisterRequest`, `SetGS`, `CreatPlayer` for each user, and `StartGame` once the own player sits. When the game has
/// answered with `OnStartGameOver` come `SetSelf`, `AddPlayer` and `OnInitGamePlayersOver`; at the end
/// `UnRegisterRequest` and `CloseGame`. A reconnect starts it again between `OnResetGameStart` and `OnResetGameOver`.
class GameBase : public Component {
public:
    static constexpr uint16_t LanKind = 3501;

    /// Reaches the game of a kind.
    using Maker = std::function<Ref<GameBase>()>;

    /// None for a kind that is not known.
    static Ref<GameBase> GetGameBase(uint16_t kind);
    /// The games are above the table, so they are named to it. Once is enough for all runs.
    static void AddGameBase(uint16_t kind, Maker game);

    virtual std::shared_ptr<PlayerBase> CreatPlayer() = 0;
    virtual void RegisterRequest() {}
    virtual void UnRegisterRequest() {}
    virtual void SetSelf(PlayerBase& /*player*/) {}
    virtual void AddPlayer(PlayerBase& player) { player.OnEnterGame(); }
    virtual void OnNoticeInfo(uint16_t /*type*/, const std::string& /*content*/) {}
    virtual void PlayNoticeCache() {}
    virtual void OnUpdateUserScore(const CMD_GR_UserScore& /*update*/) {}
    virtual void OnInitGamePlayersOver() {}
    virtual void RemovePlayer(PlayerBase& player) { player.OnLeaveGame(); }
    virtual void StartGame(Action startOver) { OnStartOver = std::move(startOver); }
    virtual void OnStartGameOver();
    virtual void CloseGame();
    virtual void OnResetGameStart() { isResetGame = true; }
    virtual void OnResetGameOver() { isResetGame = false; }

    void SetGS(const tagGameServer& server) { curGS = server; }
    /// It has finished starting.
    bool IsOpen() const { return isOpen; }
    /// 0 without a server.
    uint16_t GameKind() const { return curGS ? curGS->wKindID : 0; }

protected:
    /// This start follows a reconnect.
    bool isResetGame = false;

private:
    Action OnStartOver;
    bool isOpen = false;
    std::optional<tagGameServer> curGS;
};
