/*
 * Keeps the player logged on through the login socket, and passes profile data between the server
 * and NetDataCache. Dial stores the credentials in attempt and connects, OnConnected sends the
 * logon, and OnLoginSuccess moves them to accepted, with which later reconnects are made. When the
 * socket is lost, OnSocketError chooses between a new try, reconnect mode and the way back to the
 * login. OnUpdate runs the timers for this, and changes of the game's state open and close the
 * windows.
 */
#include "net/login/NetCenter.h"

#include "data/AllPamConfig.h"
#include "data/UIPathDefine.h"
#include "data/profile/UserData.h"
#include "engine/platform/Device.h"
#include "frame/entry/GameMainKestova.h"
#include "frame/events/EventManager.h"
#include "frame/helpers/GameUtils.h"
#include "frame/helpers/Util.h"
#include "game/popups/UIMessageBox.h"
#include "net/login/LoginTexts.h"
#include "net/login/UINetLoading.h"
#include "net/profile/NetDataCache.h"
#include "net/transport/IPConfig.h"
#include "net/transport/NetMgr.h"
#include "net/wire/NetMessages.h"

using namespace NetMessages;
using MKBasic::Net::enSocketType;
using Tonnel::Core::GameMainKestova;
using Tonnel::Main::TNMain;

namespace {

constexpr enSocketType LoginSocket = enSocketType::Login;

constexpr const char* AccountKey = "Login_Account";
constexpr const char* PasswordKey = "Login_Password";
// Marks the shared message box as the reconnect prompt; IsPromptShown compares it.
constexpr const char* PromptKey = "Reconnect";

// Seconds between flushes and lines in the log; and from a loss to the prompt.
constexpr float sendCD = 0.5f;
constexpr float CD = 1;
constexpr float reBigCD = 15;
constexpr float OverlaySeconds = 20;

constexpr uint16_t AnyModule = 0xFFFF;
constexpr uint16_t CloseBits = SMT_CLOSE_ROOM | SMT_CLOSE_GAME | SMT_CLOSE_LINK;

NetDataCache& Store() {
    return NetDataCache::Instance();
}

MKBasic::UI::UIMgr& Windows() {
    return *GameMainKestova::Ins->WinMgr;
}

void Say(
    const std::string& message, Action confirm = [] {}) {
    GameMainKestova::Ins->MessageBox(message, Util::LoadLibrary(LoginText::Notice), std::move(confirm));
}

NetCenter::GameState State() {
    return TNMain::Instance->curGameState();
}

bool IsBeforeGame(NetCenter::GameState state) {
    return state == NetCenter::GameState::FirstLogin || state == NetCenter::GameState::Login;
}

bool IsTooLong(const std::string& account) {
    // Counted in UTF-16 units, so a character outside the basic plane counts as two.
    return ToUtf16(account).size() > NetCenter::LongestAccount;
}

/// With the fields that both logons have.
template <class Logon>
Logon NewLogon() {
    Logon logon;
    logon.dwPlazaVersion = GameUtils::GetPlazaVersionLogin();
    logon.nVersionRes = GameUtils::GetProcessVersion();
    logon.cbDeviceType = GameUtils::GetDeviceType();
    return logon;
}

}  // namespace

NetCenter::NetCenter(MKBasic::Net::NetMgr& manager) : sockets(manager) {
    // The manager keeps callbacks bound to this object, which therefore must not move.
    sockets.CheckSendMessage = std::bind_front(&NetCenter::CheckSendMessage, this);
    if (OpenServerList) OpenServerList();
    const auto handle = [this](int main, int sub, auto method) {
        sockets.RegisterRequest(main, sub, LoginSocket, {this, method});
    };
    handle(MDM_MB_LOGON, SUB_MB_LOGON_SUCCESS, &NetCenter::OnLoginSuccess);
    handle(MDM_MB_LOGON, SUB_MB_LOGON_FAILURE, &NetCenter::OnLoginFailure);
    handle(MDM_MB_LOGON, SUB_MB_SwitchServer, &NetCenter::OnSwitchServer);
    handle(MDM_GP_USER_SERVICE, SUB_GP_OPERATE_SUCCESS, &NetCenter::OnOperateSuccess);
    handle(MDM_GP_USER_SERVICE, SUB_GP_OPERATE_FAILURE, &NetCenter::OnOperateFailure);
    handle(MDM_CM_SYSTEM, SUB_CM_SystemMessage, &NetCenter::OnSystemMessage);
    handle(MDM_MB_LOGON, SUB_MB_UPDATE_NOTIFY, &NetCenter::OnUpdateNotify);
    handle(MDM_GP_Custom, SUB_GP_S_UpdateUserData, &NetCenter::OnReceiveUserData);
    handle(MDM_GP_Custom, SUB_GP_S_UpdateUserDataChange, &NetCenter::OnReceiveUserDataChange);
    sockets.AddSocketErrorCallBack({this, &NetCenter::OnSocketError});
    TNMain::Instance->OnGameStateChange = {this, &NetCenter::OnGameStateChange};
    if (TNMain::isOnlineGame) LoadPassword();
}

Event<NetCenter::GameState, NetCenter::GameState>& NetCenter::OnBackLogine() {
    return TNMain::OnBackLogine();
}

std::string NetCenter::Account() {
    return SettingsStore::Current().GetString(AccountKey, GameUtils::GetMachineID());
}

std::string NetCenter::Password() const {
    // The stored password is loaded through a callback, so until that has answered, or a logon has
    // set one, the placeholder stands in.
    return password.value_or(AllPamConfig::Instance().PlaceholderPassword);
}

void NetCenter::LoadPassword() {
    SettingsStore& settings = SettingsStore::Current();
    if (settings.Has(PasswordKey)) {
        // Moves a password found in the settings over to the device's secret store, then deletes
        // it from the settings.
        Device::StoreSecret(PasswordKey, settings.GetString(PasswordKey));
        settings.Delete(PasswordKey);
    }
    const auto keep = [this](const std::optional<std::string>& stored) {
        // The answer may come after a logon has already remembered a newer password, which must
        // win.
        if (!password) password = stored;
    };
    Device::LoadSecret(PasswordKey, {this, keep});
}

void NetCenter::Remember(const std::string& newAccount, const std::string& newPassword) {
    // Written when the logon is sent, not when it succeeds, so Account and Password give the
    // latest ones tried.
    SettingsStore::Current().SetString(AccountKey, newAccount);
    if (password != newPassword) Device::StoreSecret(PasswordKey, newPassword);
    password = newPassword;
}

// Lets a logon through only while logged off, and anything else only while logged on. A profile
// change before the logon gives false != false, hence false; a second logon gives true != true,
// also false, and tells the player. Sockets other than the login's go by the game's own logon, and
// count as logged off while IsGameLoggedOn is empty.
bool NetCenter::CheckSendMessage(enSocketType type, int main, int sub) const {
    const bool isPlatformLogon =
        (main == MDM_MB_LOGON && sub == SUB_GP_LOGON_VISTOR) || (main == MDM_GP_Custom && sub == SUB_GP_C_LogonAccount);
    const bool isLogon = type == LoginSocket ? isPlatformLogon : main == MDM_GR_LOGON && sub == SUB_GR_LOGON_MOBILE;
    const bool isLoggedOn = type == LoginSocket ? IsloginState : IsGameLoggedOn && IsGameLoggedOn();
    if (isLogon && isLoggedOn) Say(Util::LoadLibrary(LoginText::LoggedInAlready));
    return isLogon != isLoggedOn;
}

void NetCenter::StartLogin(const std::string& account, const std::string& secret) {
    if (IsloginState) return;
    backoff.Reset();
    Dial({account, secret});
}

// Takes its argument by value, since callers pass attempt or accepted, and attempt is overwritten
// here.
void NetCenter::Dial(Credentials credentials) {
    if (IsloginState) return;
    if (IsTooLong(credentials.account)) return OnLoginResult(Util::LoadLibrary(LoginText::AccountTooLong));
    // A dial outside reconnect mode replaces a waiting retry; in reconnect mode OnUpdate has
    // already set the next one.
    if (!isReConnect) retryIn.reset();
    attempt = std::move(credentials);
    // Clears the flags of the earlier connection, so isDialling must be set after it.
    Disconnect();
    isDialling = true;
    sockets.GoConnect(LoginSocket, {this, &NetCenter::OnConnected});
}

void NetCenter::Disconnect() {
    IsloginState = isDialling = isConnect = isOnKick = false;
    sockets.CloseSocket(LoginSocket);
}

void NetCenter::OnConnected(int code) {
    isDialling = false;
    if (code == MKBasic::Net::ConnectResult::Connected) return InnerStartLogin();
    // No message in reconnect mode, as retryIn already holds the next try.
    if (isReConnect) return;
    // Copies the credentials, because attempt may have changed by the time the player confirms.
    const auto retry = [this, tried = attempt] { StartLogin(tried.account, tried.password); };
    Say(Replace(Util::LoadLibrary(LoginText::CannotConnect), "{0}", std::to_string(code)), {this, retry});
}

void NetCenter::InnerStartLogin() {
    const std::string machine = GameUtils::GetMachineID();
    // Emptied so that a profile from an earlier logon cannot be taken for this one's. The server's
    // user data has to arrive before its success message to be used there.
    receive = {};
    if (attempt.IsVisitor()) {
        auto logon = NewLogon<CMD_MB_LogonVistor>();
        logon.wModuleID = AnyModule;
        logon.Account = logon.MachineID = machine;
        // Looked up once and kept for later logons.
        if (!ownAddress) ownAddress = GameUtils::GetIP();
        logon.ClientAddr = *ownAddress;
        logon.IDChannel = GameConst::Platfrom;
        Remember(machine, machine);
        sockets.SendPacket(logon, MDM_MB_LOGON, SUB_GP_LOGON_VISTOR, LoginSocket);
        Log::Info("已发送游客登录请求");
    } else {
        auto logon = NewLogon<CMD_GP_C_LogonAccount>();
        logon.szAccounts = attempt.account;
        logon.szPassword = GameUtils::GetMD5String(attempt.password);
        logon.szMachineID = machine;
        Remember(attempt.account, attempt.password);
        sockets.SendPacket(logon, MDM_GP_Custom, SUB_GP_C_LogonAccount, LoginSocket);
        Log::Info("已发送账号登录请求, 账号为:" + attempt.account);
    }
    // From here until an answer, a lost socket counts as a logon cut off.
    isConnect = true;
}

void NetCenter::OnLoginSuccess(const CMD_MB_LogonSuccess& success) {
    isConnect = false;
    Log::Info("登陆成功");
    // The game in memory belongs to the earlier user, and must not go on as another.
    if (!IsBeforeGame(State()) && success.nIDUser != userID) {
        return ThrowOut(Util::LoadLibrary(LoginText::AnotherProfile));
    }
    userID = success.nIDUser;
    Log::Info(fmt::format("LoginSuccess --- 本机userID {} --- 接收userID {}", userID, success.nIDUser));
    // The credentials have now proved good, so reconnects and a change of server use them from
    // here on.
    accepted = std::exchange(attempt, {});
    // Must come before the store sends: CheckSendMessage turns down everything but a logon while
    // this is false.
    IsloginState = true;
    retryIn.reset();
    backoff.Reset();
    // Cleared before Close, so that code run by the closing finds no prompt.
    if (IsPromptShown()) std::exchange(reConMesBox, nullptr)->Close();

    const bool isOwnProfile = static_cast<uint32_t>(receive.accountData.userid) == userID;
    // In the hall or a match the profile in memory stays: the received choices are handed to
    // RestateChoices, and DoSend follows. Before the game, the received profile is opened if it is
    // this user's, and otherwise goes to the store as another player's.
    if (!IsBeforeGame(State())) {
        if (isOwnProfile) Store().RestateChoices(receive.playerData);
        Store().DoSend();
    } else if (isOwnProfile) {
        OpenProfile();
    } else {
        Store().ReceiveOtherPlayerData(receive);
    }

    // An empty text stands for success in both events.
    if (!isReConnect) return OnLoginResult({});
    EndReConnect();
    OnRELogine({});
}

// All at once: the game's timers may look at the profile on any frame.
void NetCenter::OpenProfile() {
    Store().ReceiveData(receive);
    Store().SeedIfNew();
    Kestova::UserData::Instance().OnLogon({userID, Account(), Password()});
}

// In reconnect mode the tries go on, unless the server says that they would all be refused.
void NetCenter::OnLoginFailure(const CMD_MB_LogonFailure& failure) {
    // Refused credentials are not kept for a retry; reconnect mode dials with accepted instead.
    attempt = {};
    isConnect = false;
    const std::string reason = Util::Translate(failure.szDescribeString);
    if (isReConnect) {
        if (failure.IsForGood()) EndReConnect();
        return OnRELogine(Util::LoadLibrary(LoginText::ReLoginRefused) + reason);
    }
    retryIn.reset();
    OnLoginResult(Util::LoadLibrary(LoginText::LoginRefused) + reason);
}

void NetCenter::OnRELogineCallBack(const std::string& text) {
    // Empty text means that the game is logged on again, so listeners are told to refresh; other
    // text is shown to the player.
    text.empty() ? EventManager::PostEvent(EventKey::USER_DATA_Update) : Say(text);
}

void NetCenter::OnUpdateNotify(const CMD_GP_UpdateNotify& notice) {
    if (notice.cbMustUpdate) {
        Log::Error("版本不对，登录失败");
        // Stops OnSocketError and DoReConnect from trying again; nothing in these methods clears
        // it. A notice that is not compulsory skips this block, but still reports NewVersion
        // through OnLoginResult.
        isUpdateVer = true;
        isConnect = false;
        if (isReConnect) Say(Util::LoadLibrary(LoginText::NewVersion));
        EndReConnect();
    }
    OnLoginResult(Util::LoadLibrary(LoginText::NewVersion));
}

void NetCenter::OnSwitchServer(const CMD_MB_SwitchServer& server) {
    // Chosen before Disconnect, which clears IsloginState. That clearing is needed in turn, since
    // Dial does nothing while logged on.
    const Credentials credentials = IsloginState ? accepted : attempt;
    Disconnect();
    IPConfig::ChangeMutilPort(server.nPort);
    AllPamConfig::Instance().autoLoginCancelBool = false;
    Log::Info(fmt::format("已切换至连接 {} 端口", server.nPort));
    Dial(credentials);
}

void NetCenter::OnOperateSuccess(const CMD_GP_OperateSuccess& result) {
    Say(Util::Translate(result.szDescribeString));
}

// The server could not store a change: the game keeps it and tries again, and says so once.
void NetCenter::OnOperateFailure(const CMD_GP_OperateFailure& result) {
    if (result.lResultCode == OPERATE_NOT_STORED && !Store().OnRefused()) return;
    Say(Util::Translate(result.szDescribeString));
}

void NetCenter::OnSystemMessage(const CMD_CM_SystemMessageNew& message) {
    // Acts only on an ejection that also closes the room, the game or the link; other system
    // messages are dropped.
    if (!(message.wType & SMT_EJECT) || !(message.wType & CloseBits)) return;
    // The socket is still open here. Its loss later makes OnSocketError throw the player out with
    // this reason instead of reconnecting.
    isOnKick = true;
    kickReason = Util::Translate(message.szString);
    Say(kickReason);
}

void NetCenter::OnReceiveUserData(const KestovaTCP::UserData& data) {
    // Only held here; OnLoginSuccess compares its user id and decides where it goes.
    receive = data;
    Log::Info("收到UserData ------ 昵称为:" + data.playerData.name);
}

// A visitor's account is the machine id, which is also the password. A change with an id is the answer to one of the
// game's own, which may come before the logon that it belongs to has succeeded.
void NetCenter::OnReceiveUserDataChange(const KestovaTCP::UserDataChange& change) {
    const auto user = static_cast<uint32_t>(change.accountData.userid);
    if (change.recordId != 0) return Store().Acknowledge(user, change.recordId);
    if (user == userID) {
        Store().ReceiveDataChange(change);
    } else {
        Store().ReceiveOtherPlayerDataChange(change);
    }
    const std::string& account = change.accountData.account;
    // Compares lengths, not contents, so an account that merely has as many characters as the
    // machine id is also logged as "*".
    Log::Info(fmt::format("收到UserDataChange ----- 账号为:{} ------ 昵称为:{}",
                          account.size() == GameUtils::GetMachineID().size() ? "*" : account, change.playerData.name));
}

void NetCenter::BindAccount(const std::string& account, const std::string& secret) {
    if (IsTooLong(account)) return Say(Util::LoadLibrary(LoginText::AccountTooLong));
    const CMD_GP_C_BindAccount binding{.nIDUser = userID,
                                       .szAccounts = account,
                                       .szPassword = ToUtf8(GameUtils::GetMD5Chars(secret)),
                                       .szNickName = Store().self.playerData.name,
                                       .szMachineID = GameUtils::GetMachineID()};
    // False when the packet was not sent, and the player is told so.
    if (!sockets.SendPacket(binding, MDM_GP_Custom, SUB_GP_C_BindAccount, LoginSocket)) {
        return Say(Util::LoadLibrary(LoginText::NotConnected));
    }
    Log::Info(fmt::format("已发送账号登录请求,ID为:{} 账号为:{}", userID, account));
}

void NetCenter::SendUserData(const KestovaTCP::UserData& data) {
    sockets.SendPacket(data, MDM_GP_Custom, SUB_GP_C_UpdateUserData, LoginSocket);
}

bool NetCenter::SendUserDataChange(const KestovaTCP::UserDataChange& data) {
    // A change of type Null counts as sent without a packet. After an ejection the answer is false
    // and nothing is tried.
    return data.changeType == KestovaTCP::UserDataType_Null ||
           (!isOnKick && sockets.SendPacket(data, MDM_GP_Custom, SUB_GP_C_UpdateUserDataChange, LoginSocket));
}

void NetCenter::OnSocketError(enSocketType socket, int code) {
    if (socket != LoginSocket) return;
    // The order of these checks matters. A required update stops everything; a logon still waiting
    // for its answer is retried; an ejection leads to the login; what remains is an ordinary loss,
    // for which reconnecting is tried.
    IsloginState = false;
    if (isUpdateVer) return;
    if (isConnect) return RetryLater();
    if (isOnKick) return ThrowOut(kickReason);
    DoReConnect();
    Log::Warning(fmt::format("OnSocketError断开连接: {}", code));
}

// The way back to the login closes every window, so the reason is given after it.
void NetCenter::ThrowOut(const std::string& reason) {
    // When the state is Login already there is none to change to, so ReturnToLogin is called
    // directly. Otherwise the change of state leads to it through OnGameStateChange.
    State() == GameState::Login ? ReturnToLogin(State()) : TNMain::Instance->SetCurGameState(GameState::Login);
    Say(reason);
}

// A logon that the server cut off. In reconnect mode the next try is due anyway.
void NetCenter::RetryLater() {
    isConnect = false;
    if (isReConnect) return;
    // OnUpdate dials attempt again when this runs out. The backoff is not reset here, so repeated
    // cut-offs wait longer: 0.8 to 1 second, then 1.6 to 2, and at last 24 to 30.
    retryIn = backoff.Next();
    Log::Warning(fmt::format("the logon was cut off: trying again in {:.1f} s", *retryIn));
}

void NetCenter::DoReConnect() {
    if (!TNMain::isOnlineGame || isUpdateVer || isOnKick || IsBeforeGame(State()) || IsPromptShown()) return;
    // Only in the hall, so that a running match is not covered.
    if (State() == GameState::Hall) UINetLoading::StartLoading(OverlaySeconds);
    isReConnect = true;
    reBigTimer = 0;
    retryIn = backoff.Next();
}

void NetCenter::OnUpdate() {
    const auto isDue = [](float& elapsed, float period) {
        // The timer starts again from zero, so what ran over the period is dropped.
        elapsed += Time::Delta();
        if (elapsed < period) return false;
        elapsed = 0;
        return true;
    };
    if (canSend && isDue(sendTimer, sendCD)) Store().DoSend();
    if (isConnect && isDue(timer, CD)) Log::Info("连接中...");
    if (isReConnect) reBigTimer += Time::Delta();
    if (isReConnect && reBigTimer >= reBigCD) {
        if (State() == GameState::LocalGame || State() == GameState::NetGame) {
            // A match is not interrupted; the count begins again. With a loss at 0 s and a return
            // to the hall at 20 s, the count restarted at 15 s and the prompt comes at 30 s.
            reBigTimer = 0;
        } else if (!IsPromptShown()) {
            return ShowMessageBox();
        }
    }
    // The countdown stands still while the prompt waits for an answer.
    if (!retryIn || IsPromptShown()) return;
    *retryIn -= Time::Delta();
    if (*retryIn > 0) return;
    // In reconnect mode the tries go on whatever each one comes to; otherwise only a loss brings the next.
    if (isReConnect) {
        // The next wait starts together with this dial, so a try still unanswered when it ends is
        // closed by the next Dial. The growing waits give slow connections more time.
        retryIn = backoff.Next();
    } else {
        retryIn.reset();
    }
    Dial(isReConnect ? accepted : attempt);
}

// The game has one message box, which another message may have taken over.
bool NetCenter::IsPromptShown() const {
    return reConMesBox && reConMesBox->key == PromptKey;
}

void NetCenter::ShowMessageBox() {
    UINetLoading::EndLoading();
    reConMesBox = Windows().CreateUIByPath<Kestova::UIMessageBox>(UIPathDefine::UIMessageBox);
    reConMesBox->Init(Util::LoadLibrary(LoginText::KeepTrying), Util::LoadLibrary(LoginText::Disconnected),
                      {this, &NetCenter::KeepTrying}, {this, &NetCenter::GiveUp}, PromptKey);
}

void NetCenter::KeepTrying() {
    // The box is answered, so IsPromptShown must no longer find it; otherwise OnUpdate would not
    // count down.
    reConMesBox = nullptr;
    reBigTimer = 0;
    if (IsloginState) return;
    backoff.Reset();
    // Set before trying, so that OnUpdate has a next try if this one fails.
    retryIn = backoff.Next();
    UINetLoading::StartLoading(OverlaySeconds);
    TryReConnect();
}

void NetCenter::GiveUp() {
    reConMesBox = nullptr;
    // A logon that succeeded in the meantime keeps the player in the game.
    if (!IsloginState) TNMain::Instance->SetCurGameState(GameState::Login);
}

void NetCenter::EndReConnect() {
    isReConnect = false;
    // Without this a leftover countdown would dial once more after the mode has ended.
    retryIn.reset();
    UINetLoading::EndLoading();
}

void NetCenter::OnGameStateChange(GameState previous, GameState state) {
    if (!TNMain::isOnlineGame) return;
    if (state == GameState::Login) return ReturnToLogin(previous);
    // Coming back to the hall from a match needs nothing here.
    if (state == GameState::Hall && IsBeforeGame(previous)) EnterHall();
}

// The first entry may also come from `Login`, for a player who was thrown out while the first bar still ran.
void NetCenter::EnterHall() {
    Windows().CloseAll();
    // canSend is false until the first entry, and from then on OnUpdate lets the store send every
    // half second. The first entry goes through AutoLoginInit, later ones open the hall directly.
    if (std::exchange(canSend, true)) {
        Windows().CreateUIByPath(UIPathDefine::UIHall);
    } else {
        GameMainKestova::Ins->AutoLoginInit();
    }
    // The hall can be entered while logged off; reconnect mode then begins at once.
    if (!IsloginState) DoReConnect();
}

void NetCenter::ReturnToLogin(GameState previous) {
    OnBackLogine()(previous, GameState::Login);
    // The store sends before Disconnect, which closes the socket and clears IsloginState; after
    // that CheckSendMessage would turn the changes down.
    Store().DoSend();
    Store().Keep();
    Disconnect();
    EndReConnect();
    Windows().CloseAll();
    // Opened last, since CloseAll would close it too.
    Windows().CreateUIByPath(UIPathDefine::UILogin);
}

void NetCenter::OnQuit() {
    if (!TNMain::isOnlineGame) return;
    // Save goes before the same DoSend and Keep as in ReturnToLogin; the socket and the game's
    // state are left as they are.
    Store().Save();
    Store().DoSend();
    Store().Keep();
}
