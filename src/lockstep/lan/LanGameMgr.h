#pragma once

#include "lockstep/lan/LanPlayer.h"
#include "lockstep/match/FramePlayer.h"
#include "lockstep/match/IMatchHost.h"
#include "rooms/table/GameBase.h"

/// Runs a match on the local network, for the host and the joiner alike: it hands in the player's card, keeps the seats
/// for the lobby, and then plays the host's frames as a match online plays a server's.
class LanGameMgr final : public GameBase, public Kestova::IMatchHost {
public:
    /// Made on first use. None while the run ends.
    static Ref<LanGameMgr> Instance();

    void UILanCreate();
    // The lobby is told if either of these two fails.
    void GoLanGameServer(const std::string& str);
    void GoLanGameClient(const std::string& address);
    void SendPlayerReady();

    std::shared_ptr<PlayerBase> CreatPlayer() override { return std::make_shared<Kestova::LanPlayer>(); }
    void RegisterRequest() override;
    void UnRegisterRequest() override;
    void StartGame(Action startOver) override;
    /// Leaves the local network, and gives the `Game` socket back to the game servers.
    void CloseGame() override;

    void SendFrameUpdate(uint8_t KeyStatus, uint8_t SkillStatus) override;
    void SendRoundGameEnd(OnlineGame::Define::WinType verdict) override;
    void ExitGame(bool isForce) override;
    /// Notes keys on the own player without sending or playing them.
    void ClientFrameUpdate(uint8_t KeyStatus, uint8_t SkillStatus) const;

    const Kestova::LanPlayer* GetPlayerByChairId(uint8_t chair) const;
    bool GetPlayerReadyState(uint8_t chair) const { return HasSeat(chair) && LanPlayerDic.at(chair).readyState; }
    void SetPlayerReadyState(uint8_t chair, bool state);

    bool IsInMatch() const { return ConnectState == ERoomState::Game; }

    // What the lobby shows. It listens while it is there.
    /// The seats, the chair of the room's owner, and this device's chair if it has one.
    Engine::Event<const Kestova::LanPlayers&, uint8_t, std::optional<uint8_t>> OnRoomPlayers;
    Engine::Event<const Kestova::LanPlayers&> OnReadyStates;
    /// A connection could not be opened, with the reason.
    Engine::Event<const std::string&> OnHint;
    /// The connection has ended, with the reason.
    Engine::Event<const std::string&> OnFailed;

private:
    enum class ERoomState { Ready, Game };

    void OnCreate() override;
    void OnFrame() override { frames.OnFrame(); }

    void Open(const std::function<void()>& connect, int textIfFailed);
    void OnConnectChange(int state);
    /// Ends the lobby's connection, or the match unsettled, and says why.
    void GiveUp(int text);
    /// The other player has left the match, or his connection is lost: this one wins it, and is told so.
    void WinAlone();
    bool HasSeat(uint8_t chair) const;

    void OnSelfChairID(const LanGame::LanDefing::CMD_S_PlayerChaire& chair);
    void OnPlayerData(const LanGame::LanDefing::CMD_S_PlayersData& players);
    void OnPlayerReady(const LanGame::LanDefing::CMD_S_ReadyState& ready);
    void OnGameConfigBack(const LanGame::LanDefing::CMD_S_GameConfig& config) { m_cfg = config; }
    void OnGameStatus(const LanGame::LanDefing::CMD_S_GameStatus& status);
    void OnRoundEnd(const LanGame::LanDefing::CMD_RoundEnd& end);
    void OnGameEnd();

    void StartRound();
    static void SendPlayerData();
    static void SendGameOption();
    static void SendGameEnd();

    ERoomState ConnectState = ERoomState::Ready;
    MKFrameSync::Client::FramePlayer frames;
    LanGame::LanDefing::CMD_S_GameConfig m_cfg;
    Kestova::LanPlayers LanPlayerDic;
    std::optional<uint8_t> SelfChair;
    bool isRegister = false;
};
