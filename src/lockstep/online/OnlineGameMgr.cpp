#include "lockstep/online/OnlineGameMgr.h"

#include "devtools/GameRoomTest.h"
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
using Tonnel::Main::TNMain;

namespace {

constexpr float UsualSpeed = 2;
constexpr float CatchUpSpeed = 1000;
/// No round gets this far at any frame rate.
constexpr uint32_t FrameLimit = MaxSecond * UINT8_MAX;
constexpr int MostNotices = 5;
/// The row of the language table for a room whose seats give no match.
constexpr int BrokenRoom = 5672;

/// The body of a message that has no record.
const Bytes NoRecord{0};

NetMgr& Sockets() {
    return *TNMain::Instance->NetMgr;
}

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
    static Ref<OnlineGameMgr> instance;
    if (!instance && !Scene::IsQuitting()) instance = Node::Create("OnlineGameMgr")->AddComponent<OnlineGameMgr>();
    return instance;
}

void OnlineGameMgr::RegisterRequest() {
    if (std::exchange(isRegister, true)) return;
    const auto listen = [](CMD_SERVER subId, MessageHandler handler) {
        Sockets().RegisterRequest(MDM_GF_GAME, subId, enSocketType::Game, std::move(handler));
    };
    Sockets().RegisterRequest(MDM_GF_FRAME, SUB_GF_GAME_SCENE, enSocketType::Game,
                              {this, &OnlineGameMgr::OnGameStatus});
    listen(SUB_S_GAME_CONFIG, {this, &OnlineGameMgr::OnGameConfigBack});
    listen(SUB_S_GAME_READY, {this, &OnlineGameMgr::OnGameReady});
    listen(SUB_S_UPDATE_FRAME, {this, &OnlineGameMgr::OnUpdateFrame});
    listen(SUB_S_REUPDATE_FRMAE_BEGIN, {this, &OnlineGameMgr::OnREFrameBegin});
    listen(SUB_S_REUPDATE_FRMAE, {this, &OnlineGameMgr::OnREUpdateFrame});
    listen(SUB_S_REUPDATE_FRMAE_END, {this, &OnlineGameMgr::OnREFrameEnd});
    listen(SUB_S_GAME_END, {this, &OnlineGameMgr::OnGameEnd});
    listen(SUB_S_ROUND_START, {this, &OnlineGameMgr::OnGameRoundStart});
    listen(SUB_S_ROUND_END, {this, &OnlineGameMgr::OnGameRoundEnd});
}

void OnlineGameMgr::UnRegisterRequest() {
    if (std::exchange(isRegister, false)) Sockets().UnRegisterAllOf(this);
}

void OnlineGameMgr::OnNoticeInfo(uint16_t type, const std::string& content) {
    Note("type:{}  content:{}", type, content);
    if (!(type & SMT_TABLE_ROLL)) GameMgr::Instance().GameMain->WinMgr->ShowSimpleMsg(content, MostNotices);
}

void OnlineGameMgr::StartGame(Action startOver) {
    GameBase::StartGame(std::move(startOver));
    Note("断线：{}", isResetGame ? "True" : "False");
    StopFrames();
    IsREFrame = false;
    Sockets().SendPacket(CMD_GF_GameOption{}, MDM_GF_FRAME, SUB_GF_GAME_OPTION, enSocketType::Game);
}

void OnlineGameMgr::CloseGame() {
    GameBase::CloseGame();
    UnRegisterRequest();
    StopFrames();
    IsREFrame = false;
    if (IsInMatch() && TNMain::Instance->curGameState() == TNMain::GameState::NetGame)
        Lockstep::Instance().Settle(true);
    OnlinePlayerDic.clear();
    SendFrame = {};
}

void OnlineGameMgr::SendFrameUpdate(uint8_t KeyStatus, uint8_t SkillStatus) {
    SendFrame = {KeyStatus, SkillStatus};
    if (GameRoom::Current().IsGameLoginState) Send(SUB_C_UPDATE_FRAME, SendFrame);
}

void OnlineGameMgr::SendRoundGameEnd(WinType verdict) {
    Send(SUB_C_ROUND_END, CMD_C_RoundEnd{{verdict}});
}

void OnlineGameMgr::ExitGame(bool isForce) {
    if (isForce) {
        Lockstep::Instance().Settle(true);
        SendGameEnd();
    }
    GameRoom::Current().ExitGame(true);
    Lockstep::Instance().Leave();
}

const OnlineGamePlayer* OnlineGameMgr::GetPlayerByChairId(int chair) const {
    return OnlinePlayerDic.contains(chair) ? &OnlinePlayerDic.at(chair) : nullptr;
}

void OnlineGameMgr::OnFrame() {
    FrameSyncCenter.OnUpdate(false);
    if (!IsBehind()) SetFrameSpeedUp(false);
}

bool OnlineGameMgr::IsFramePresent(int frame) {
    if (FrameDic.contains(frame)) return true;
    FrameSyncCenter.TargetFrame = frame - 1;
    SendRetransmit(frame);
    Note("丢帧：{}", frame);
    return false;
}

void OnlineGameMgr::DoLogicUpdate(int frame) {
    Lockstep::Instance().PlayStep(FrameDic.at(frame));
}

void OnlineGameMgr::OnGameConfigBack(const CMD_S_GameConfig& config) {
    FrameSyncCenter.Init(1.0f / static_cast<float>(config.FramePerSecond ? config.FramePerSecond : MaxFramePerSecond));
    if (IsInMatch()) {
        // The keys may have changed while the server could not hear of it.
        Send(SUB_C_UPDATE_FRAME, SendFrame);
    } else if (!BuildMatch()) {
        GameRoom::Current().GiveUp(Util::LoadLibrary(BrokenRoom));
    }
}

bool OnlineGameMgr::BuildMatch() {
    if (GameRoomTest::IsCurrent()) {
        selfChair = GameRoomTest::Instance().OwnChair();
        for (int chair = 0; chair < MaxUserCnt; ++chair) OnlinePlayerDic[chair].chairid = chair;
        return Lockstep::Instance().Begin(*this, GameRoomTest::Seats(), selfChair);
    }
    const RoomDetailInfo RoomInfo = GameRoomMgr::Ins().m_roominfo;
    selfChair = GameRoomMgr::Ins().Chair();
    if (selfChair < 0) XDebug::LogError("selfChair is null", LogChannel::Match);

    Kestova::MatchSeats seats;
    for (int chair = 0; chair < MaxUserCnt; ++chair) {
        const C_PlayerData data = RoomInfo.roomplayersdata[chair].value_or(C_PlayerData{});
        seats[chair] = {data.roleid, data.skills, data.skillsLevel, data.roleData};
    }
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
    Lockstep::Instance().CatchUp(FinishedRounds(status)) ? SendGameEnd() : Resume(status);
    OnStartGameOver();
}

std::vector<WinType> OnlineGameMgr::FinishedRounds(const CMD_S_GameStatus& status) const {
    const int finished = status.roundData.curRoudIndex + (status.gameStatus == GameStatus::RoundEnd);
    std::vector<WinType> results;
    for (int round = 0; round < std::min(finished, MaxRoundCnt); ++round) {
        const RoundResults& reports = status.roundData.userRoundResults[round];
        const WinType own = reports[selfChair].winType;
        results.push_back(own != WinType::NoStart ? own : reports[1 - selfChair].winType);
    }
    return results;
}

void OnlineGameMgr::Resume(const CMD_S_GameStatus& status) {
    const bool isAwaited = status.playerStatus != status.gameStatus;
    switch (status.gameStatus) {
        case GameStatus::Ready:
            if (isAwaited) Send(SUB_C_GAME_READY, NoRecord);
            break;
        case GameStatus::RoundWaiting:
            if (isAwaited) Send(SUB_C_ROUND_START, NoRecord);
            break;
        case GameStatus::RoundPlaying:
            StartRound(status.roundData.curRoudIndex, status.roundData.userRoundConfigs);
            break;
        case GameStatus::RoundEnd: Send(SUB_C_ROUND_START, NoRecord); break;
        default: break;
    }
}

void OnlineGameMgr::OnGameReady() {
    Note("游戏开始");
    Send(SUB_C_ROUND_START, NoRecord);
}

void OnlineGameMgr::OnGameRoundStart(const CMD_S_RoundStart& start) {
    if (IsInMatch()) StartRound(start.RoundIndex, start.UserRoundConfig);
}

void OnlineGameMgr::StartRound(size_t index, const RoundConfigs& configs) {
    if (index >= configs.size()) return XDebug::LogErrorFormat(LogChannel::Match, "there is no round {}", index);
    Note("随机种子{}", configs[index].RndSeed);
    StopFrames();
    Lockstep::Instance().StartRound(configs[index].RndSeed);
    FrameSyncCenter.IsPlay = true;
}

void OnlineGameMgr::OnUpdateFrame(const CMD_S_UpdateFrame& update) {
    if (update.CurIndex >= FrameLimit) return;
    const int newest = static_cast<int>(update.CurIndex);
    for (int age = 0; age < MaxCurFrameCache && age <= newest; ++age) FrameDic[newest - age] = update.Frames[age];
    if (IsREFrame) return;
    FrameSyncCenter.TargetFrame = newest;
    FrameSyncCenter.OnUpdate(false);
}

void OnlineGameMgr::OnREFrameBegin() {
    Note("OnREFrameBegin");
    IsREFrame = true;
}

void OnlineGameMgr::OnREUpdateFrame(const CMD_S_ReUpdateFrame& resend) {
    // An empty one answers a request from a round that has ended since, and says nothing about the next.
    if (resend.Frames.empty() || resend.CurIndex >= FrameLimit) return;
    int frame = static_cast<int>(resend.CurIndex);
    for (const OneFrame& inputs : resend.Frames) FrameDic[frame++] = inputs;
    FrameSyncCenter.TargetFrame = frame;
    FrameSyncCenter.OnUpdate(false);
}

void OnlineGameMgr::OnREFrameEnd() {
    IsREFrame = false;
    if (IsBehind()) SetFrameSpeedUp(true);
}

void OnlineGameMgr::OnGameRoundEnd(const CMD_S_RoundEnd& end) {
    if (!IsInMatch()) return;
    StopFrames();
    Lockstep::Instance().EndRound(end.result[selfChair].winType) ? SendGameEnd() : Send(SUB_C_ROUND_START, NoRecord);
}

void OnlineGameMgr::OnGameEnd() {
    Note("游戏结束");
    StopFrames();
    if (IsInMatch()) Lockstep::Instance().Settle(false);
}

void OnlineGameMgr::StopFrames() {
    FrameDic.clear();
    FrameSyncCenter.ResetData();
}

void OnlineGameMgr::SetFrameSpeedUp(bool isFast) {
    if (std::exchange(FrameSpeedUp, isFast) == isFast) return;
    FrameSyncCenter.SetPlaySpeed(isFast ? CatchUpSpeed : UsualSpeed);
    Note("FrameState :{}", isFast ? "True" : "False");
}

void OnlineGameMgr::SendRetransmit(int frame) {
    Note("SendRetransmit");
    if (std::exchange(IsREFrame, true)) return;
    Send(SUB_C_REQUEST_RETRANSMIT, CMD_C_ReqRetransmit{static_cast<uint32_t>(frame)});
}

void OnlineGameMgr::SendGameEnd() {
    Note("SendGameEnd");
    const Kestova::MiniKestovaData& match = *GameMgr::Instance().GameData;
    const Kestova::UIGameSettleViewData& settlement = match.UIGameSettleViewData.value();
    Send(SUB_C_GAME_END, CMD_C_GameEnd{.winType = static_cast<uint8_t>(static_cast<int>(settlement.chair) + 1),
                                       .winGrade = static_cast<uint8_t>(match.CurVictoryType),
                                       .winGold = settlement.goldCount,
                                       .score = {static_cast<uint16_t>(match.gameSocre.allLeftScore),
                                                 static_cast<uint16_t>(match.gameSocre.allRightScore)}});
}

}  // namespace OnlineGame
