/*
 * Follows the table's server through a match: handlers registered on the game socket drive
 * `Lockstep` and the frame player, and replies go back over the same socket. The config message
 * builds the match, or after a lost connection brings the held keys up to date. Each round then
 * starts from its seed and runs on frames until its result arrives, which leads either to a
 * request for the next round or to the report of the settlement. A status message first books the
 * rounds already finished and then rejoins the present phase. `IsInMatch` relies on a filled
 * `OnlinePlayerDic`, so filling and clearing that map decides whether round messages count.
 */
#include "lockstep/online/OnlineGameMgr.h"

#include "frame/entry/TNMain.h"
#include "frame/log/XDebug.h"
#include "game/GameMgr.h"
#include "lockstep/match/Lockstep.h"
#include "lockstep/match/MiniKestovaData.h"
#include "net/transport/NetMgr.h"
#include "net/wire/LoginRecords.h"
#include "net/wire/NetMessages.h"
#include "rooms/private/GameRoomMgr.h"
#include "rooms/table/GameRoom.h"

namespace OnlineGame {

using namespace Define;
using namespace OnlineGameDefine;
using namespace MKBasic::Net;
using namespace MKFrameSync::Network;
using namespace NetMessages;
using Kestova::GameMgr;
using Kestova::Lockstep;
using MKFrameSync::Client::FramePlayer;
using Tonnel::Main::TNMain;

namespace {

constexpr int MostNotices = 5;
/// The row of the language table for a room whose seats give no match.
constexpr int BrokenRoom = 5672;
constexpr int OpponentIsAway = 5673;
/// The local network's too.
constexpr int OpponentHasLeft = 5971;

/// The body of a message that has no record.
const Bytes NoRecord{0};

NetMgr& Sockets() {
    return *TNMain::Instance->NetMgr;
}

// For the game's own main command only; `StartGame` uses the frame command and therefore calls the
// socket itself.
template <class Payload>
void Send(CMD_CLIENT subId, const Payload& payload) {
    Sockets().SendPacket(payload, MDM_GF_GAME, subId, enSocketType::Game);
}

template <class... Args>
void Note(fmt::format_string<Args...> format, Args&&... args) {
    XDebug::LogFormat(LogChannel::Match, format, std::forward<Args>(args)...);
}

}  // namespace

Ref<OnlineGameMgr> OnlineGameMgr::Instance() {
    // While the scene quits no node is made, so a first call at that time returns an empty
    // reference.
    static Ref<OnlineGameMgr> instance;
    if (!instance && !Scene::IsQuitting()) instance = Node::Create("OnlineGameMgr")->AddComponent<OnlineGameMgr>();
    return instance;
}

void OnlineGameMgr::RemovePlayer(PlayerBase& player) {
    GameBase::RemovePlayer(player);
    // The own player's leaving is settled by `ExitGame` or `CloseGame`, and a settled match must
    // not get a second outcome from an opponent who stands up afterwards.
    if (player.IsSelf() || !IsInMatch() || GameMgr::Instance().GameData->IsSettled()) return;
    // Stopped before the settlement, so that no more frames are played into a match that has its
    // result.
    frames.Stop();
    Lockstep::Instance().SettleAsLeftAlone();
    GameMgr::Instance().GameMain->WinMgr->ShowSimpleMsg(Util::LoadLibrary(OpponentHasLeft), MostNotices);
}

void OnlineGameMgr::OnOpponentAway() {
    if (!IsInMatch() || GameMgr::Instance().GameData->IsSettled()) return;
    GameMgr::Instance().GameMain->WinMgr->ShowSimpleMsg(Util::LoadLibrary(OpponentIsAway), MostNotices);
}

void OnlineGameMgr::RegisterRequest() {
    // The flag makes repeated calls harmless: each handler is registered once until
    // `UnRegisterRequest` clears it.
    if (std::exchange(isRegister, true)) return;
    const auto listen = [](CMD_SERVER subId, MessageHandler handler) {
        Sockets().RegisterRequest(MDM_GF_GAME, subId, enSocketType::Game, std::move(handler));
    };
    Sockets().RegisterRequest(MDM_GF_FRAME, SUB_GF_GAME_SCENE, enSocketType::Game,
                              {this, &OnlineGameMgr::OnGameStatus});
    listen(SUB_S_GAME_CONFIG, {this, &OnlineGameMgr::OnGameConfigBack});
    listen(SUB_S_GAME_READY, {this, &OnlineGameMgr::OnGameReady});
    // The frame messages go straight to the frame player, past this class and its `IsInMatch`
    // checks.
    listen(SUB_S_UPDATE_FRAME, {&frames, &FramePlayer::OnUpdateFrame});
    listen(SUB_S_REUPDATE_FRMAE_BEGIN, {&frames, &FramePlayer::OnREFrameBegin});
    listen(SUB_S_REUPDATE_FRMAE, {&frames, &FramePlayer::OnREUpdateFrame});
    listen(SUB_S_REUPDATE_FRMAE_END, {&frames, &FramePlayer::OnREFrameEnd});
    listen(SUB_S_GAME_END, {this, &OnlineGameMgr::OnGameEnd});
    listen(SUB_S_ROUND_START, {this, &OnlineGameMgr::OnGameRoundStart});
    listen(SUB_S_ROUND_END, {this, &OnlineGameMgr::OnGameRoundEnd});
}

void OnlineGameMgr::UnRegisterRequest() {
    if (!std::exchange(isRegister, false)) return;
    // The handlers were registered under two owners, this object and `frames`, so both have to be
    // taken out.
    Sockets().UnRegisterAllOf(this);
    Sockets().UnRegisterAllOf(&frames);
}

void OnlineGameMgr::OnNoticeInfo(uint16_t type, const std::string& content) {
    Note("type:{}  content:{}", type, content);
    // A notice with the table roll bit is logged but not shown, whatever other bits it carries.
    if (!(type & SMT_TABLE_ROLL)) GameMgr::Instance().GameMain->WinMgr->ShowSimpleMsg(content, MostNotices);
}

void OnlineGameMgr::StartGame(Action startOver) {
    GameBase::StartGame(std::move(startOver));
    Note("断线：{}", isResetGame ? "True" : "False");
    // Frames of an earlier connection are dropped before anything new is asked of the server.
    frames.Reset();
    Sockets().SendPacket(CMD_GF_GameOption{}, MDM_GF_FRAME, SUB_GF_GAME_OPTION, enSocketType::Game);
}

void OnlineGameMgr::CloseGame() {
    GameBase::CloseGame();
    // Handlers and frames go first, so that no late message can act on the match while it is
    // settled and taken down.
    UnRegisterRequest();
    frames.Reset();
    // `IsInMatch` needs the entries of `OnlinePlayerDic`, so the map can be cleared only after
    // this test.
    if (IsInMatch() && TNMain::Instance->curGameState() == TNMain::GameState::NetGame)
        Lockstep::Instance().Settle(true);
    OnlinePlayerDic.clear();
    // The next match must not start out with keys that were held in this one.
    SendFrame = {};
}

void OnlineGameMgr::SendFrameUpdate(uint8_t KeyStatus, uint8_t SkillStatus) {
    // Stored even when the table cannot be reached: `OnGameConfigBack` sends this value once the
    // connection is back.
    SendFrame = {KeyStatus, SkillStatus};
    if (GameRoom::Current().IsGameLoginState) Send(SUB_C_UPDATE_FRAME, SendFrame);
}

void OnlineGameMgr::SendRoundGameEnd(WinType verdict) {
    Send(SUB_C_ROUND_END, CMD_C_RoundEnd{{verdict}});
}

void OnlineGameMgr::ExitGame(bool isForce) {
    if (isForce) {
        // `SendGameEnd` reads the settlement, so the match has to be settled before it is called.
        Lockstep::Instance().Settle(true);
        // First the chair, so that the other player hears that this one has left before he hears of the match's end.
        GameRoom::Current().StandUp();
        SendGameEnd();
    }
    GameRoom::Current().ExitGame(!isForce);
    Lockstep::Instance().Leave();
}

const OnlineGamePlayer* OnlineGameMgr::GetPlayerByChairId(int chair) const {
    return OnlinePlayerDic.contains(chair) ? &OnlinePlayerDic.at(chair) : nullptr;
}

void OnlineGameMgr::OnGameConfigBack(const CMD_S_GameConfig& config) {
    // A rate of 0 in the message stands for `MaxFramePerSecond`.
    frames.Init(config.FramePerSecond ? config.FramePerSecond : MaxFramePerSecond);
    // A config that arrives while a match is running comes from a regained connection, so the
    // match is kept and not built anew.
    if (IsInMatch()) {
        // The keys may have changed while the server could not hear of it.
        Send(SUB_C_UPDATE_FRAME, SendFrame);
    } else if (!BuildMatch()) {
        GameRoom::Current().GiveUp(Util::LoadLibrary(BrokenRoom));
    }
}

bool OnlineGameMgr::BuildMatch() {
    // A developer's test client is at the table.
    if (&GameRoom::Current() != &GameRoom::Instance()) {
        if (!DeveloperSeats) return false;
        selfChair = GameRoom::Current().OwnChair();
        for (int chair = 0; chair < MaxUserCnt; ++chair) OnlinePlayerDic[chair].chairid = chair;
        return Lockstep::Instance().Begin(*this, DeveloperSeats(), selfChair);
    }
    const RoomDetailInfo RoomInfo = GameRoomMgr::Ins().m_roominfo;
    selfChair = GameRoomMgr::Ins().Chair();
    if (selfChair < 0) XDebug::LogError("selfChair is null", LogChannel::Match);

    Kestova::MatchSeats seats;
    for (int chair = 0; chair < MaxUserCnt; ++chair) {
        // A chair without data gets an empty record; whether the seats make a match is decided by
        // `Begin` below.
        const C_PlayerData data = RoomInfo.roomplayersdata[chair].value_or(C_PlayerData{});
        seats[chair] = {data.roleid, data.skills, data.skillsLevel, data.roleData};
    }
    // The chairs are entered only after this succeeds, so a refused room leaves `IsInMatch` false.
    if (!Lockstep::Instance().Begin(*this, seats, selfChair)) return false;

    for (int chair = 0; chair < MaxUserCnt; ++chair) {
        OnlinePlayerDic[chair].chairid = chair;
        OnlinePlayerDic[chair].useid = RoomInfo.userIds[chair];
    }
    GameRoomMgr::Ins().EnterGame();
    return true;
}

void OnlineGameMgr::OnGameStatus(const CMD_S_GameStatus& status) {
    Note("OnGameStatus{}", static_cast<int>(status.gameStatus));
    if (!IsInMatch()) return;
    // True from `CatchUp` means that the booked rounds already end the match. `SendGameEnd` then
    // needs a settlement, so `CatchUp` must have made one by that time.
    Lockstep::Instance().CatchUp(FinishedRounds(status)) ? SendGameEnd() : Resume(status);
    OnStartGameOver();
}

std::vector<WinType> OnlineGameMgr::FinishedRounds(const CMD_S_GameStatus& status) const {
    // The index counts the rounds before the present one, and a present round that has ended is
    // added. Index 2 gives two results while round 2 is played, and three once it has ended.
    const int finished = status.roundData.curRoudIndex + (status.gameStatus == GameStatus::RoundEnd);
    std::vector<WinType> results;
    for (int round = 0; round < std::min(finished, MaxRoundCnt); ++round) {
        const RoundResults& reports = status.roundData.userRoundResults[round];
        const WinType own = reports[selfChair].winType;
        // The own report counts first. If this device never reported the round, the opponent's
        // report stands in; with chairs 0 and 1, `1 - selfChair` is the other chair.
        results.push_back(own != WinType::NoStart ? own : reports[1 - selfChair].winType);
    }
    return results;
}

void OnlineGameMgr::Resume(const CMD_S_GameStatus& status) {
    // The server holds a phase for the table and one for this player. Where they differ, the
    // player's reply is still due; where they agree it was received, and is not sent twice.
    const bool isAwaited = status.playerStatus != status.gameStatus;
    switch (status.gameStatus) {
        case GameStatus::Ready:
            if (isAwaited) Send(SUB_C_GAME_READY, NoRecord);
            break;
        case GameStatus::RoundWaiting:
            if (isAwaited) Send(SUB_C_ROUND_START, NoRecord);
            break;
        case GameStatus::RoundPlaying:
            // A round in progress is started again from its seed, so its frames have to be played
            // from the first one on.
            StartRound(status.roundData.curRoudIndex, status.roundData.userRoundConfigs);
            break;
        // A finished round has been booked by `CatchUp`, so the next one is asked for at once.
        case GameStatus::RoundEnd: Send(SUB_C_ROUND_START, NoRecord); break;
        default: break;
    }
}

void OnlineGameMgr::OnGameReady() {
    Note("游戏开始");
    Send(SUB_C_ROUND_START, NoRecord);
}

void OnlineGameMgr::OnGameRoundStart(const CMD_S_RoundStart& start) {
    if (!IsInMatch()) return;
    StartRound(start.RoundIndex, start.UserRoundConfig);
    // Now, before its rally starts, calling a round off takes no point from anybody.
    if (Lockstep::Instance().HasMissedRally()) SendRoundGameEnd(WinType::NoWin);
}

void OnlineGameMgr::StartRound(size_t index, const RoundConfigs& configs) {
    // The index comes from the server. One outside the list is logged, and the frame player is
    // left as it was.
    if (index >= configs.size()) return XDebug::LogErrorFormat(LogChannel::Match, "there is no round {}", index);
    Note("随机种子{}", configs[index].RndSeed);
    frames.StartRound(configs[index].RndSeed);
}

void OnlineGameMgr::OnGameRoundEnd(const CMD_S_RoundEnd& end) {
    if (!IsInMatch()) return;
    frames.Stop();
    // The result list is ordered by chair, so each device books the outcome from its own side.
    // True from `EndRound` ends the match, and the settlement is reported in place of a request
    // for another round.
    Lockstep::Instance().EndRound(end.result[selfChair].winType) ? SendGameEnd() : Send(SUB_C_ROUND_START, NoRecord);
}

void OnlineGameMgr::OnGameEnd() {
    Note("游戏结束");
    frames.Stop();
    // False: the match has run to its end, and nobody has walked out of it.
    if (IsInMatch()) Lockstep::Instance().Settle(false);
}

void OnlineGameMgr::SendGameEnd() {
    Note("SendGameEnd");
    const Kestova::MiniKestovaData& match = *GameMgr::Instance().GameData;
    // `value` throws when there is no settlement, so each caller settles the match first.
    const Kestova::UIGameSettleViewData& settlement = match.UIGameSettleViewData.value();
    // The winner is sent as his chair's number plus one: chair 0 goes out as 1, chair 1 as 2.
    Send(SUB_C_GAME_END, CMD_C_GameEnd{.winType = static_cast<uint8_t>(static_cast<int>(settlement.chair) + 1),
                                       .winGrade = static_cast<uint8_t>(match.CurVictoryType),
                                       .winGold = settlement.goldCount,
                                       .score = {static_cast<uint16_t>(match.gameSocre.allLeftScore),
                                                 static_cast<uint16_t>(match.gameSocre.allRightScore)}});
}

}  // namespace OnlineGame

void OnlineGamePlayer::OnStatusChange(int newState, int /*oldState*/) {
    // The own player's status and the opponent's other changes pass without a notice.
    if (newState == GameRoomDefine::US_OFFLINE && !IsSelf()) OnlineGame::OnlineGameMgr::Instance()->OnOpponentAway();
}
