#pragma once

#include <map>

#include "frame/patterns/Singletion.h"
#include "net/transport/NetTypes.h"
#include "rooms/table/GameBase.h"

struct CMD_GP_S_RequestJoinGame;

namespace Kestova {
class UIMessageBox;
}

/// The client of a game server. It logs on, seats the player, hands the table to the game that is played there, and
/// gets back to it after a lost connection.
class GameRoom : public MKBasic::Common::Singletion<GameRoom> {
public:
    enum class State { Reconnecting, Playing, Closed, Joining, Kicked, Starting };

    /// The client that has the game server's messages: `Instance`, unless a developer's test client is at a table.
    static GameRoom& Current() { return current ? *current : Instance(); }

    /// Table 0 is the one that the server keeps for this user. Does nothing for a server that is not in the list.
    void HandleJionGame(uint16_t serverId, uint16_t table, uint16_t chair);
    /// False for a kind that has no game.
    bool SetGame(uint16_t kind);
    void JoinInRoom(const tagGameServer& server, uint16_t table, uint16_t chair);
    /// Does nothing before the server has reported the own player.
    void ExitGame(bool standup);
    /// Tells the table that the own player leaves his chair.
    void StandUp() const;
    void CloseRoom();
    /// Closes the room, and leaves the player somewhere that he can go on from.
    void GiveUp(const std::string& reason = {});

    void OnUpdate();

    State CurState() const { return curState; }
    bool HasGame() const { return curGame; }
    int OwnChair() const { return curSelfChairID; }

    /// Until then the send gate lets only the logon through.
    bool IsGameLoginState = false;

protected:
    void Init() override;
    virtual void OnSystemMessage(const CMD_CM_SystemMessage& notice);

private:
    using Position = std::pair<uint16_t, uint16_t>;

    /// The game server's messages. Each has one handler, so this takes them from any other client.
    void RegisterTableRequests();
    void GoState(State next);
    void InnerGoLogin();
    void OnConnected(int result);
    void SendLogin();
    void OnSocketError(MKBasic::Net::enSocketType socket, int code);
    void AskToGoOn();
    void ClearData();

    void OnJoinGameResult(const CMD_GP_S_RequestJoinGame& result);
    void OnLogonFailure(const CMD_GR_LogonFailure& failure);
    void OnRequestFailure(const CMD_GR_RequestFailure& failure);
    /// True when it has ended a join.
    bool OnRefused(const std::string& description);
    void OnLogonFinish();
    void OnChangeTable(const CMD_GR_S_ChangeTable& result);
    void OnUserEnter(const tagMobileUserInfoHead& user);
    void OnUserScore(const CMD_GR_UserScore& update);
    void OnUserStatus(const CMD_GR_UserStatus& update);

    void OnStatusChange(std::shared_ptr<PlayerBase> player, Position old);
    void OnSeated(const std::shared_ptr<PlayerBase>& player);
    void OnStoodUp(PlayerBase& player, Position old);
    void SelfChangeTable();
    void ResetGame();
    void OnGameStarted();

    static inline Ref<GameRoom> current;

    State curState = State::Closed;
    std::optional<tagGameServer> curGS;
    /// As asked for, and later as the server confirms them.
    uint16_t curSelfTableID = GameRoomDefine::INVALID_TABLE;
    uint16_t curSelfChairID = GameRoomDefine::INVALID_CHAIR;
    Ref<GameBase> curGame;
    uint16_t _SetGameKind = 0;  // NOLINT(bugprone-reserved-identifier): the name that the tables use

    std::shared_ptr<PlayerBase> my;
    std::map<uint32_t, std::shared_ptr<PlayerBase>> ID2Player;
    /// By table and chair.
    std::map<Position, std::shared_ptr<PlayerBase>> pos2Player;

    /// The next start of the game follows a reconnect.
    bool isResetGame = false;
    /// The real time of the next try.
    double _timer = 0;
    int connectCount = 0;
    Ref<Kestova::UIMessageBox> _reconnectbox;
};
