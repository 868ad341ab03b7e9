#pragma once

#include <functional>
#include <map>

#include "lockstep/match/FramePlayer.h"
#include "lockstep/match/IMatchHost.h"
#include "lockstep/online/OnlineGamePlayer.h"
#include "lockstep/wire/OnlineRecords.h"
#include "rooms/table/GameBase.h"

namespace OnlineGame {

/// Runs a match at a game server's table: it follows the server from round to round, has its frames played, and reports
/// the own keys and verdicts.
class OnlineGameMgr final : public GameBase, public Kestova::IMatchHost {
public:
    /// Made on first use. None while the run ends.
    static Ref<OnlineGameMgr> Instance();

    std::shared_ptr<PlayerBase> CreatPlayer() override { return std::make_shared<OnlineGamePlayer>(); }
    /// The opponent who stands up in a running match has left it, and the own player wins.
    void RemovePlayer(PlayerBase& player) override;
    /// The opponent's connection is lost: the table waits for him a while, and then he stands up.
    void OnOpponentAway();
    void RegisterRequest() override;
    void UnRegisterRequest() override;
    void OnNoticeInfo(uint16_t type, const std::string& content) override;
    void StartGame(Action startOver) override;
    /// A match that loses its table while it runs is settled as abandoned.
    void CloseGame() override;

    void SendFrameUpdate(uint8_t KeyStatus, uint8_t SkillStatus) override;
    void SendRoundGameEnd(Define::WinType verdict) override;
    void ExitGame(bool isForce) override;
    /// Notes keys without sending or playing them.
    void ClientFrameUpdate(uint8_t KeyStatus, uint8_t SkillStatus) { ClientFrame = {KeyStatus, SkillStatus}; }

    /// None outside a match.
    const OnlineGamePlayer* GetPlayerByChairId(int chair) const;
    int GetCurFrame() const { return frames.CurFrame(); }

    MKFrameSync::Network::UserFrameData ClientFrame;

    /// The seats at a developer's test table, which has no room to tell who plays what. The application fills it in.
    static inline std::function<Kestova::MatchSeats()> DeveloperSeats;

private:
    void OnFrame() override { frames.OnFrame(); }

    void OnGameConfigBack(const Define::CMD_S_GameConfig& config);
    void OnGameStatus(const Define::CMD_S_GameStatus& status);
    void OnGameReady();
    void OnGameRoundStart(const Define::CMD_S_RoundStart& start);
    void OnGameRoundEnd(const Define::CMD_S_RoundEnd& end);
    void OnGameEnd();

    /// False when the private room gives no match that could be played.
    bool BuildMatch();
    std::vector<Define::WinType> FinishedRounds(const Define::CMD_S_GameStatus& status) const;
    void Resume(const Define::CMD_S_GameStatus& status);
    void StartRound(size_t index, const Define::RoundConfigs& configs);
    static void SendGameEnd();
    bool IsInMatch() const { return Current() == this && !OnlinePlayerDic.empty(); }

    MKFrameSync::Client::FramePlayer frames;
    /// The keys that are held, whether or not the server has heard of them.
    MKFrameSync::Network::UserFrameData SendFrame;

    std::map<int, OnlineGamePlayer> OnlinePlayerDic;
    int selfChair = -1;
    bool isRegister = false;
};

}  // namespace OnlineGame
