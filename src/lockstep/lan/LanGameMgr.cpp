/*
 * Runs a match over the local network, from opening the room to leaving the settlement. Open
 * connects as host or as guest and registers the message handlers; the host's messages then lead
 * through the players' cards and ready states to OnGameStatus, which hands the seats to Lockstep.
 * From there frames arrive through `frames`, and OnRoundEnd starts the next round or reports the
 * end. Many handlers act differently in the lobby and in a match, so the order in which
 * ConnectState changes matters.
 */
#include "lockstep/lan/LanGameMgr.h"

#include "data/UIPathDefine.h"
#include "data/profile/GrowSysHelper.h"
#include "data/profile/UserData.h"
#include "frame/events/EventManager.h"
#include "frame/log/XDebug.h"
#include "game/GameMgr.h"
#include "lockstep/lan/LanTexts.h"
#include "lockstep/lan/ServerLogicMain.h"
#include "lockstep/match/Lockstep.h"
#include "lockstep/match/MiniKestovaData.h"
#include "lockstep/player/KestoPlayer.h"
#include "net/lan/LanNetMgr.h"
#include "net/transport/NetMgr.h"
#include "net/wire/NetMessages.h"

using namespace LanGame::LanDefing;
using namespace MKBasic::Net;
using namespace MKFrameSync::Network;
using namespace NetMessages;
using Kestova::GameMgr;
using Kestova::Lockstep;
using MKFrameSync::Client::FramePlayer;

namespace {

constexpr int MessageTitle = 3002;

NetMgr& Sockets() {
    return *Tonnel::Main::TNMain::Instance->NetMgr;
}

Kestova::MiniKestovaData& Match() {
    return *GameMgr::Instance().GameData;
}

template <class Payload>
void Send(CMD_CLIENT subId, const Payload& payload) {
    Sockets().SendPacket(payload, MDM_GF_GAME, subId, enSocketType::Game);
}

/// A card has no levels, so on the local network every skill is at its first.
Kestova::MatchSeat SeatOf(const CMD_PlayerDataShell& card) {
    Kestova::MatchSeat seat;
    seat.roleid = card.kind;
    seat.roleData = card.roleData;
    std::ranges::copy(card.skills, seat.skills.begin());
    return seat;
}

}  // namespace

Ref<LanGameMgr> LanGameMgr::Instance() {
    static Ref<LanGameMgr> instance;
    if (!instance && !Scene::IsQuitting()) instance = Node::Create("LanGameMgr")->AddComponent<LanGameMgr>();
    return instance;
}

void LanGameMgr::OnCreate() {
    const auto closeWithMatch = [this] {
        if (IsInMatch()) CloseGame();
    };
    EventManager::RegisterEvent(EventKey::Game_State_Exit, {this, closeWithMatch});
}

void LanGameMgr::UILanCreate() {
    GameMgr::Instance().GameMain->WinMgr->CreateUIByPath(UIPathDefine::UILan);
}

void LanGameMgr::GoLanGameServer(const std::string& str) {
    Open(
        [&] {
            Sockets().Lan().HostLogic = [](ILanHostLogic::Sender send) {
                return std::make_unique<MKFrameSync::Server::ServerLogicMain>(std::move(send));
            };
            Sockets().Lan().CreatHost(str);
        },
        LanText::CannotHost);
}

void LanGameMgr::GoLanGameClient(const std::string& address) {
    Open([&] { Sockets().Lan().CreatClient(address); }, LanText::BadAddress);
}

// Ends any earlier session first. Handlers are registered after the connection succeeds, so a
// failure leaves none behind and shows just the hint.
void LanGameMgr::Open(const std::function<void()>& connect, int textIfFailed) {
    CloseGame();
    try {
        connect();
    } catch (const Failure& failure) {
        Log::Warning(failure.what());
        return OnHint(Util::LoadLibrary(textIfFailed));
    }
    Sockets().m_NetType = NetType::Localnet;
    RegisterRequest();
}

void LanGameMgr::RegisterRequest() {
    if (std::exchange(isRegister, true)) return;
    const auto listen = [](CMD_SERVER subId, MessageHandler handler) {
        Sockets().RegisterRequest(MDM_GF_GAME, subId, enSocketType::Game, std::move(handler));
    };
    Sockets().RegisterRequest(MDM_GF_FRAME, SUB_S_GAME_STATUS, enSocketType::Game, {this, &LanGameMgr::OnGameStatus});
    listen(SUB_S_GAME_CONFIG, {this, &LanGameMgr::OnGameConfigBack});
    listen(SUB_S_GAME_READY, {this, &LanGameMgr::OnPlayerReady});
    // Frame messages go straight to `frames` as their owner, which is why UnRegisterRequest has to
    // remove two owners.
    listen(SUB_S_UPDATE_FRAME, {&frames, &FramePlayer::OnUpdateFrame});
    listen(SUB_S_REUPDATE_FRMAE_BEGIN, {&frames, &FramePlayer::OnREFrameBegin});
    listen(SUB_S_REUPDATE_FRMAE, {&frames, &FramePlayer::OnHostsResend});
    listen(SUB_S_REUPDATE_FRMAE_END, {&frames, &FramePlayer::OnREFrameEnd});
    listen(SUB_S_PLAYERDATA, {this, &LanGameMgr::OnPlayerData});
    listen(SUB_S_PLAYERCHAIR, {this, &LanGameMgr::OnSelfChairID});
    listen(SUB_S_GAME_END, {this, &LanGameMgr::OnGameEnd});
    listen(SUB_S_ROUND_END, {this, &LanGameMgr::OnRoundEnd});
    Sockets().Lan().OnConnectCall.Add(this, &LanGameMgr::OnConnectChange);
}

void LanGameMgr::UnRegisterRequest() {
    if (!std::exchange(isRegister, false)) return;
    Sockets().UnRegisterAllOf(this);
    Sockets().UnRegisterAllOf(&frames);
    Sockets().Lan().OnConnectCall.RemoveAllOf(this);
}

void LanGameMgr::CloseGame() {
    GameBase::CloseGame();
    // Comes before CloseLan, so that closing our own connection does not reach OnConnectChange and
    // count as a lost opponent.
    UnRegisterRequest();
    Sockets().CloseLan();
    if (IsInMatch()) frames.Reset();
    ConnectState = ERoomState::Ready;
    m_cfg = {};
    LanPlayerDic.clear();
    SelfChair.reset();
}

void LanGameMgr::OnConnectChange(int state) {
    // State 1 means connected, and the card goes out. In the lobby another state ends the attempt;
    // holding a chair shows that a host had been reached.
    if (state == 1) return SendPlayerData();
    if (!IsInMatch()) return GiveUp(SelfChair ? LanText::HostIsGone : LanText::NoHost);
    // The host may well leave the settlement first.
    if (!Match().IsSettled()) WinAlone();
}

void LanGameMgr::WinAlone() {
    frames.Reset();
    Lockstep::Instance().SettleAsLeftAlone();
    GameMgr::Instance().GameMain->WinMgr->ShowSimpleMsg(Util::LoadLibrary(LanText::OpponentHasLeft));
}

void LanGameMgr::GiveUp(int text) {
    // Noted before CloseGame, which ends the match state. A failure in the lobby stops at
    // OnFailed; from a match it also leaves and shows a box.
    const bool wasInMatch = IsInMatch();
    CloseGame();
    OnFailed(Util::LoadLibrary(text));
    if (!wasInMatch) return;
    Lockstep::Instance().Leave();
    GameMgr::Instance().MessageBox(Util::LoadLibrary(text), Util::LoadLibrary(MessageTitle), [] {});
}

void LanGameMgr::SendPlayerData() {
    Kestova::PlayerData& profile = *Kestova::UserData::Instance().MyRoleData;
    CMD_PlayerDataShell card;
    card.playerName = profile.name.Value();
    card.kind = profile.curRoleKind.Value();
    card.roleData = GrowSysHelper::RandomPropertyThirdOrder(card.kind);
    const std::vector<int> equipped = profile.skillSlotsData.GetSkills(card.kind);
    // Copies no more than the card holds: of five equipped skills with room for three, the first
    // three go; with two, the third place keeps its default.
    std::copy_n(equipped.begin(), std::min(equipped.size(), card.skills.size()), card.skills.begin());
    Send(SUB_C_PLAYERDATA, card);
}

void LanGameMgr::OnSelfChairID(const CMD_S_PlayerChaire& chair) {
    if (!IsInMatch()) SelfChair = chair.playerchair;
}

void LanGameMgr::OnPlayerData(const CMD_S_PlayersData& players) {
    if (IsInMatch()) return;
    // A full list that arrives before a chair of our own means that others hold the places, so the
    // host must name the chair first.
    if (!SelfChair && players.chairids.size() == MaxUserCnt) return GiveUp(LanText::RoomIsFull);

    // The list replaces the room. Whoever is still in it keeps the ready state from `earlier`, a
    // newcomer starts with a default entry, and a player missing from it is gone.
    Kestova::LanPlayers earlier = std::exchange(LanPlayerDic, {});
    for (size_t entry = 0; entry < players.chairids.size(); ++entry) {
        const uint8_t chair = players.chairids[entry];
        if (chair >= MaxUserCnt) return GiveUp(LanText::Unplayable);
        Kestova::LanPlayer& seat = LanPlayerDic[chair] = earlier[chair];
        seat.SetChairId(chair);
        seat.playerData = players.data[entry];
    }
    OnRoomPlayers(LanPlayerDic, players.roomowner, SelfChair);
    // The owner reports ready without being asked, once it sees itself listed. An empty SelfChair
    // equals no chair number, so it is not dereferenced.
    if (SelfChair == players.roomowner && !GetPlayerReadyState(*SelfChair)) SendPlayerReady();
}

void LanGameMgr::SendPlayerReady() {
    Send(SUB_C_GAME_READY, NoRecord);
}

void LanGameMgr::OnPlayerReady(const CMD_S_ReadyState& ready) {
    if (IsInMatch()) return;
    for (uint8_t chair = 0; chair < MaxUserCnt; ++chair) SetPlayerReadyState(chair, ready.State[chair] == 1);
    OnReadyStates(LanPlayerDic);
    // Chairs without a player count too: entries 1 and 0 wait, 1 and 1 start the game.
    if (std::ranges::count(ready.State, 0) == 0) StartGame({});
}

// The pointer goes into LanPlayerDic and is good until the next player list or CloseGame replaces
// the entries.
const Kestova::LanPlayer* LanGameMgr::GetPlayerByChairId(uint8_t chair) const {
    return LanPlayerDic.contains(chair) ? &LanPlayerDic.at(chair) : nullptr;
}

void LanGameMgr::SetPlayerReadyState(uint8_t chair, bool state) {
    if (HasSeat(chair)) LanPlayerDic[chair].readyState = state;
}

bool LanGameMgr::HasSeat(uint8_t chair) const {
    if (!LanPlayerDic.contains(chair)) XDebug::LogError("不包含椅子ID", LogChannel::Errors);
    return LanPlayerDic.contains(chair);
}

void LanGameMgr::StartGame(Action startOver) {
    GameBase::StartGame(std::move(startOver));
    SendGameOption();
}

void LanGameMgr::SendGameOption() {
    Sockets().SendPacket(CMD_GF_GameOption(), MDM_GF_FRAME, SUB_GF_GAME_OPTION, enSocketType::Game);
}

void LanGameMgr::OnGameStatus(const CMD_S_GameStatus&) {
    XDebug::Log("游戏开始", LogChannel::Match);
    if (IsInMatch()) return;
    if (!SelfChair || m_cfg.FramePerSecond == 0) return GiveUp(LanText::Unplayable);

    Kestova::MatchSeats seats;
    for (const auto& [chair, player] : LanPlayerDic) seats[chair] = SeatOf(player.playerData);
    frames.Init(m_cfg.FramePerSecond);
    // Set first: the match closes the lobby, which would otherwise take the connection with it.
    ConnectState = ERoomState::Game;
    if (!Lockstep::Instance().Begin(*this, seats, *SelfChair)) {
        // Taken back before GiveUp, so that it treats this as a lobby failure and does not leave a
        // match that did not begin.
        ConnectState = ERoomState::Ready;
        return GiveUp(LanText::Unplayable);
    }
    OnStartGameOver();
    StartRound();
}

void LanGameMgr::StartRound() {
    // The seed follows from the config and the round alone. The sum is made in 64 bits and wraps
    // on the cast: 2147483647 in round 1 gives -2147483648.
    frames.StartRound(static_cast<int32_t>(int64_t{m_cfg.RndSeed} + Lockstep::Instance().Round()));
}

void LanGameMgr::SendFrameUpdate(uint8_t KeyStatus, uint8_t SkillStatus) {
    // Sends the input to the host without acting on it; ClientFrameUpdate instead hands such a
    // pair to the own player directly.
    if (IsInMatch()) Send(SUB_C_UPDATE_FRAME, CMD_C_UpdateFrame{{KeyStatus, SkillStatus}});
}

void LanGameMgr::ClientFrameUpdate(uint8_t KeyStatus, uint8_t SkillStatus) const {
    if (!IsInMatch()) return XDebug::LogError("player = null", LogChannel::Errors);
    Match().PlayerAt(Match().selfChair)->DoClientFrame({KeyStatus, SkillStatus});
}

void LanGameMgr::SendRoundGameEnd(WinType verdict) {
    // The round goes along so that OnRoundEnd can match the verdict to it. It travels as one byte,
    // so numbers up to 255 arrive unchanged.
    Send(SUB_C_ROUND_END, CMD_RoundEnd{static_cast<uint8_t>(Lockstep::Instance().Round()), verdict});
}

// The host does not answer a request for frames of a round that has ended, so none stays open.
void LanGameMgr::OnRoundEnd(const CMD_RoundEnd& end) {
    if (!IsInMatch() || Match().IsSettled()) return;
    // A verdict for another round means that the devices are no longer at the same point, and the
    // match cannot go on.
    if (end.round != Lockstep::Instance().Round()) return GiveUp(LanText::Unplayable);
    frames.Reset();
    Lockstep::Instance().EndRound(end.winType) ? SendGameEnd() : StartRound();
}

void LanGameMgr::SendGameEnd() {
    Send(SUB_C_GAME_END, NoRecord);
}

// Both devices settle a match that is played out before either can tell the host, so this one has been left.
void LanGameMgr::OnGameEnd() {
    if (IsInMatch() && !Match().IsSettled()) WinAlone();
}

void LanGameMgr::ExitGame(bool isForce) {
    if (isForce) {
        // Settled before the host hears of it, so a game end that comes back is not taken for a
        // win. The message has to go out before CloseGame shuts the connection.
        Lockstep::Instance().Settle(true);
        SendGameEnd();
    }
    CloseGame();
    Lockstep::Instance().Leave();
}
