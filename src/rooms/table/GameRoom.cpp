#include "rooms/table/GameRoom.h"

#include "data/AllPamConfig.h"
#include "data/profile/UserData.h"
#include "engine/ui/Input.h"
#include "frame/helpers/GameUtils.h"
#include "frame/log/XDebug.h"
#include "game/GameMgr.h"
#include "game/popups/UIMessageBox.h"
#include "net/login/LoginTexts.h"
#include "net/login/NetCenter.h"
#include "net/login/UINetLoading.h"
#include "net/transport/NetMgr.h"
#include "net/wire/LoginRecords.h"
#include "net/wire/NetMessages.h"
#include "rooms/table/GameList.h"
#include "rooms/wire/JoinGameRecords.h"

using namespace GameRoomDefine;
using namespace MKBasic::Net;
using namespace NetMessages;
using Kestova::GameMgr;
using Tonnel::Main::TNMain;

namespace {

constexpr int TriesPerRound = 6;
constexpr double SecondsPerTry = 3;
constexpr float OverlaySeconds = 100;
constexpr std::pair Nowhere{INVALID_TABLE, INVALID_CHAIR};

// Rows of the language table.
constexpr int AskToReconnect = 5670;
constexpr int JoinAgain = 5671;

NetMgr& Sockets() {
    return *TNMain::Instance->NetMgr;
}

void Note(std::string_view text) {
    XDebug::LogError(text, LogChannel::Socket);
}

SessionAddress AddressOf(const tagGameServer& server) {
    if (!AllPamConfig::Instance().isMutilSocket) return IPEndPoint{server.szServerAddr, server.wServerPort};
    const GameList& list = GameList::Instance();
    return AddressInfo{list.GetGateway2Info(server.wServerID), list.GetGateway2SendCount(server.wServerID)};
}

}  // namespace

void GameRoom::Init() {
    RegisterTableRequests();
    Sockets().RegisterRequest(MDM_GP_Manager, SUB_GP_S_RequestJoinGame, enSocketType::Login,
                              {this, &GameRoom::OnJoinGameResult});
    Sockets().AddSocketErrorCallBack({this, &GameRoom::OnSocketError});
    // Whoever logs in next must not find this player's table.
    NetCenter::OnBackLogine().Add(this, [] {
        Current().StandUp();
        if (Current().curGS) Current().CloseRoom();
    });
}

void GameRoom::RegisterTableRequests() {
    current = this;
    const auto listen = [](int mainId, int subId, MessageHandler handler) {
        Sockets().RegisterRequest(mainId, subId, enSocketType::Game, std::move(handler));
    };
    const MessageHandler accept{this, [] {}};
    listen(MDM_GR_LOGON, SUB_GR_LOGON_SUCCESS, accept);
    listen(MDM_GR_LOGON, SUB_GR_LOGON_FAILURE, {this, &GameRoom::OnLogonFailure});
    listen(MDM_GR_LOGON, SUB_GR_LOGON_FINISH, {this, &GameRoom::OnLogonFinish});
    listen(MDM_GR_LOGON, SUB_GR_UPDATE_NOTIFY, {this, [] { Note("需要更新版本"); }});
    listen(MDM_GR_USER, SUB_GR_S_ChangeTable, {this, &GameRoom::OnChangeTable});
    listen(MDM_GR_USER, SUB_GR_USER_ENTER, {this, &GameRoom::OnUserEnter});
    listen(MDM_GR_USER, SUB_GR_USER_SCORE, {this, &GameRoom::OnUserScore});
    listen(MDM_GR_USER, SUB_GR_USER_STATUS, {this, &GameRoom::OnUserStatus});
    listen(MDM_GR_USER, SUB_GR_REQUEST_FAILURE, {this, &GameRoom::OnRequestFailure});
    listen(MDM_GR_STATUS, SUB_GR_TABLE_INFO, accept);
    listen(MDM_GR_STATUS, SUB_GR_TABLE_STATUS, accept);
    listen(MDM_GF_FRAME, SUB_GF_SYSTEM_MESSAGE, {this, &GameRoom::OnSystemMessage});
    listen(MDM_CM_SYSTEM, SUB_CM_SYSTEM_MESSAGE, {this, &GameRoom::OnSystemMessage});
}

void GameRoom::HandleJionGame(uint16_t serverId, uint16_t table, uint16_t chair) {
    Note("HandleJionGame");
    const tagGameServer* server = GameList::Instance().GetRoomByServerId(serverId);
    if (!server) return;
    if (&Current() != this) {
        Current().CloseRoom();
        RegisterTableRequests();
    }
    if (SetGame(server->wKindID)) JoinInRoom(*server, table, chair);
}

bool GameRoom::SetGame(uint16_t kind) {
    if (curGame && kind == _SetGameKind) return true;
    const Ref<GameBase> game = GameBase::GetGameBase(kind);
    if (!game) return false;
    if (curGame) curGame->UnRegisterRequest();
    curGame = game;
    _SetGameKind = kind;
    curGame->RegisterRequest();
    return true;
}

void GameRoom::JoinInRoom(const tagGameServer& server, uint16_t table, uint16_t chair) {
    if (curState == State::Closed) GoState(State::Joining);
    curGS = server;
    curSelfTableID = table;
    curSelfChairID = chair;
    curGame->SetGS(server);
    Sockets().SetSessionAddress(enSocketType::Game, AddressOf(server));
    InnerGoLogin();
}

void GameRoom::ExitGame(bool standup) {
    if (!curGame || !my) return;
    if (standup) StandUp();
    CloseRoom();
}

void GameRoom::CloseRoom() {
    GoState(State::Closed);
    isResetGame = IsGameLoginState = false;
    Input::SetMultiTouch(false);
    ClearData();
    my = nullptr;
    curGS.reset();
    Sockets().CloseSocket(enSocketType::Game);
    if (const Ref<GameBase> game = std::exchange(curGame, nullptr)) {
        game->UnRegisterRequest();
        game->CloseGame();
    }
    if (this != &Instance()) Instance().RegisterTableRequests();
}

void GameRoom::OnUpdate() {
    if (curState != State::Reconnecting || Time::RealNow() <= _timer) return;
    if (connectCount < TriesPerRound) {
        ++connectCount;
        _timer = Time::RealNow() + SecondsPerTry;
        InnerGoLogin();
    } else if (!_reconnectbox) {
        AskToGoOn();
    }
}

void GameRoom::GoState(State next) {
    if (next == curState) return;
    if (std::exchange(curState, next) == State::Reconnecting) {
        UINetLoading::EndLoading();
        if (_reconnectbox) std::exchange(_reconnectbox, nullptr)->Close();
    }
    if (next != State::Reconnecting) return;
    _timer = 0;
    connectCount = 0;
    isResetGame = true;
    curGame->OnResetGameStart();
    UINetLoading::StartLoading(OverlaySeconds);
}

void GameRoom::InnerGoLogin() {
    IsGameLoginState = false;
    Sockets().GoConnect(enSocketType::Game, {this, &GameRoom::OnConnected});
}

void GameRoom::OnConnected(int result) {
    if (result == ConnectResult::Connected) return SendLogin();
    if (curState == State::Reconnecting) return;
    const std::string text = Replace(Util::LoadLibrary(LoginText::CannotConnect), "{0}", std::to_string(result));
    if (curState == State::Joining) return GiveUp(text);
    GameMgr::Instance().MessageBox(text, "", {this, &GameRoom::InnerGoLogin});
}

void GameRoom::SendLogin() {
    ClearData();
    const CMD_GR_LogonUserID logon{.dwPlazaVersion = GameUtils::GetPlazaVersionGame(),
                                   .dwFrameVersion = GameUtils::GetFrameVersion(),
                                   .dwProcessVersion = GameUtils::GetProcessVersion(),
                                   .dwUserID = Kestova::UserData::Instance().userInfoFromServer.nIDUser,
                                   .szPassword = GameUtils::GetMD5String(NetCenter::Instance().Password()),
                                   .szMachineID = GameUtils::GetMachineID(),
                                   .nTypeDevice = DEVICE_TYPE_ANDROID,
                                   .wKindID = curGS.value().wKindID};
    Sockets().SendPacket(logon, MDM_GR_LOGON, SUB_GR_LOGON_MOBILE, enSocketType::Game);
}

void GameRoom::OnSocketError(enSocketType socket, int) {
    if (socket != enSocketType::Game) return;
    IsGameLoginState = false;
    if (curState == State::Playing) {
        GoState(State::Reconnecting);
    } else if (curState == State::Joining) {
        GiveUp(Util::LoadLibrary(JoinAgain));
    } else if (curState == State::Starting) {
        const Action leave{this, [this] { GiveUp(); }};
        GameMgr::Instance().MessageBox(Util::LoadLibrary(JoinAgain), Util::LoadLibrary(LoginText::Notice), leave,
                                       leave);
    }
}

void GameRoom::AskToGoOn() {
    UINetLoading::EndLoading();
    const auto goOn = [this] {
        _reconnectbox = nullptr;
        connectCount = 0;
        UINetLoading::StartLoading(OverlaySeconds);
    };
    const auto leave = [this] {
        _reconnectbox = nullptr;
        GiveUp();
    };
    _reconnectbox = GameMgr::Instance().MessageBox(Util::LoadLibrary(AskToReconnect),
                                                   Util::LoadLibrary(LoginText::Notice), {this, goOn}, {this, leave});
}

void GameRoom::GiveUp(const std::string& reason) {
    UINetLoading::EndLoading();
    StandUp();
    CloseRoom();
    GameMgr& game = GameMgr::Instance();
    // A match that is on ends in its settlement, which leads to the hall.
    if (TNMain::Instance->curGameState() == TNMain::GameState::Hall) {
        game.GameMain->WinMgr->CloseAll();
        game.OpenHall();
    }
    if (!reason.empty()) game.MessageBox(reason, Util::LoadLibrary(LoginText::Notice), [] {});
}

void GameRoom::StandUp() const {
    if (!my || !my->IsAtTable() || !Sockets().IsSocketConnect(enSocketType::Game)) return;
    Sockets().SendPacket(CMD_GR_UserStandUp{.wTableID = my->TableId(), .wChairID = my->ChairId(), .cbForceLeave = 1},
                         MDM_GR_USER, SUB_GR_USER_STANDUP, enSocketType::Game);
}

void GameRoom::ClearData() {
    ID2Player.clear();
    pos2Player.clear();
}

void GameRoom::OnJoinGameResult(const CMD_GP_S_RequestJoinGame& result) {
    using enum ResultType_Private;
    const ResultType_Private code = result.eResult;
    if (code == ResultType_Private_Success || code == ResultType_Private_JoinedTable_Play ||
        code == ResultType_Private_Playing) {
        return HandleJionGame(result.nIDServer, result.nIndexTable, result.nIndexChair);
    }
    UINetLoading::EndLoading();
    Note(code == ResultType_Private_Fail ? result.arrcDescribe : NameOf(code));
}

void GameRoom::OnLogonFailure(const CMD_GR_LogonFailure& failure) {
    IsGameLoginState = false;
    if (OnRefused(failure.szDescribeString)) return;
    Sockets().CloseSocket(enSocketType::Game);
}

void GameRoom::OnRequestFailure(const CMD_GR_RequestFailure& failure) {
    if (OnRefused(failure.szDescribeString)) return;
    ClearData();
    Sockets().CloseSocket(enSocketType::Game);
}

// Until the table's first match has begun nothing else would come once the socket is closed, and the player would wait
// for ever: for a seat, or, when the opponent never came, for the match.
bool GameRoom::OnRefused(const std::string& description) {
    if (curState == State::Joining || (curState == State::Starting && !isResetGame)) {
        Note(description);
        GiveUp(description.empty() ? Util::LoadLibrary(JoinAgain) : Util::Translate(description));
        return true;
    }
    UINetLoading::EndLoading();
    if (curState == State::Reconnecting) {
        CloseRoom();
    } else {
        Note(description);
    }
    return false;
}

void GameRoom::OnLogonFinish() {
    IsGameLoginState = true;
    if (!my || !ID2Player.contains(my->Id())) return;
    if (my->IsAtTable()) return OnStatusChange(my, Nowhere);
    if (isResetGame) return Note("与服务器断开连接");
    Sockets().SendPacket(CMD_GR_UserSitDown{.wTableID = curSelfTableID, .wChairID = curSelfChairID}, MDM_GR_USER,
                         SUB_GR_USER_SITDOWN, enSocketType::Game);
}

void GameRoom::OnChangeTable(const CMD_GR_S_ChangeTable& result) {
    if (result.arrcError.empty()) return;
    UINetLoading::EndLoading();
    Note(result.arrcError);
}

void GameRoom::OnUserEnter(const tagMobileUserInfoHead& user) {
    if (!curGame || ID2Player.contains(user.dwUserID)) return;
    const std::shared_ptr<PlayerBase> player = curGame->CreatPlayer();
    player->InitData(user);
    ID2Player[player->Id()] = player;
    if (player->IsSelf()) {
        my = player;
    } else if (player->IsAtTable()) {
        OnStatusChange(player, Nowhere);
    }
}

void GameRoom::OnUserScore(const CMD_GR_UserScore& update) {
    if (!ID2Player.contains(update.dwUserID)) return;
    PlayerBase& player = *ID2Player.at(update.dwUserID);
    if (player.IsAtTable()) {
        curGame->OnUpdateUserScore(update);
    } else if (player.Status() == US_FREE) {
        player._SetScore(update.UserScore.lScore);
    }
}

void GameRoom::OnUserStatus(const CMD_GR_UserStatus& update) {
    if (!ID2Player.contains(update.dwUserID)) return;
    const std::shared_ptr<PlayerBase> player = ID2Player.at(update.dwUserID);
    const Position old{player->TableId(), player->ChairId()};
    player->SetStatus(update);
    OnStatusChange(player, old);
}

void GameRoom::OnSystemMessage(const CMD_CM_SystemMessage& notice) {
    if (notice.type & SMT_EJECT && notice.type & (SMT_CLOSE_ROOM | SMT_CLOSE_GAME | SMT_CLOSE_LINK)) {
        GoState(State::Kicked);
    } else if (curGame) {
        curGame->OnNoticeInfo(notice.type, notice.text);
    }
}

void GameRoom::OnStatusChange(std::shared_ptr<PlayerBase> player, Position old) {
    if (!player->IsAtTable()) {
        OnStoodUp(*player, old);
    } else if (player->TableId() != old.first) {
        OnSeated(player);
    }
}

void GameRoom::OnSeated(const std::shared_ptr<PlayerBase>& player) {
    pos2Player[{player->TableId(), player->ChairId()}] = player;
    if (player->IsSelf()) {
        curSelfTableID = player->TableId();
        curSelfChairID = player->ChairId();
        SelfChangeTable();
    } else if (player->TableId() == curSelfTableID && curGame->IsOpen()) {
        curGame->AddPlayer(*player);
    }
}

void GameRoom::OnStoodUp(PlayerBase& player, Position old) {
    pos2Player.erase(old);
    if (old.first == curSelfTableID && curGame->IsOpen()) {
        const uint16_t chair = player.ChairId();
        player.SetChairId(old.second);
        curGame->RemovePlayer(player);
        player.SetChairId(chair);
    }
    if (player.Status() != US_NULL) return;
    ID2Player.erase(player.Id());
    if (player.IsSelf()) CloseRoom();
}

void GameRoom::SelfChangeTable() {
    UINetLoading::EndLoading();
    ResetGame();
}

void GameRoom::ResetGame() {
    GoState(State::Starting);
    curGame->StartGame({this, &GameRoom::OnGameStarted});
}

void GameRoom::OnGameStarted() {
    GoState(State::Playing);
    curGame->SetSelf(*my);
    for (const auto& [position, player] : pos2Player) {
        if (position.first == curSelfTableID) curGame->AddPlayer(*player);
    }
    curGame->OnInitGamePlayersOver();
    if (std::exchange(isResetGame, false)) curGame->OnResetGameOver();
}
