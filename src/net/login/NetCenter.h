#pragma once

#include <optional>

#include "frame/entry/TNMain.h"
#include "net/login/LogonBackoff.h"
#include "net/transport/NetTypes.h"
#include "net/wire/LoginRecords.h"
#include "net/wire/ProfileRecords.h"

namespace Kestova {
class UIMessageBox;
}

/// The client of the platform server. It logs the player in, gets back in after a lost connection, paces the profile's
/// changes, and opens the login window or the game as the application's state changes.
class NetCenter final : public Object {
public:
    using GameState = Tonnel::Main::TNMain::GameState;

    /// In UTF-16 units: what an account's field on the wire holds.
    static constexpr size_t LongestAccount = 32;

    explicit NetCenter(MKBasic::Net::NetMgr& manager);

    /// The entry object's.
    static NetCenter& Instance() { return *Tonnel::Main::TNMain::Instance->NetCenter; }
    /// Raised on the way back to the login, with the previous state and the new one.
    static Event<GameState, GameState>& OnBackLogine();

    /// 0 before the first logon.
    uint32_t UserID() const { return userID; }
    /// Those of the last logon that was tried. A visitor's are both the machine id.
    static std::string Account();
    std::string Password() const;

    /// Without an account or a password, as the visitor. Does nothing once logged in. The player's own try: the waits
    /// between tries start short again.
    void StartLogin(const std::string& account = {}, const std::string& secret = {});
    /// From `StartLogin` until the server has answered, or cannot be reached.
    bool IsLoggingIn() const { return isDialling || isConnect; }
    /// As whoever the server last accepted.
    void TryReConnect() { Dial(accepted); }
    /// Seconds of game time until the next try, while the game waits to try again.
    std::optional<float> SecondsToRetry() const { return retryIn; }
    /// Keeps trying to get back in: behind the wait overlay in the hall, unseen in a match. Does nothing offline.
    void DoReConnect();
    /// The server's answer comes as a message box.
    void BindAccount(const std::string& account, const std::string& secret);

    void SendUserData(const KestovaTCP::UserData& data);
    /// False when no live connection took it.
    bool SendUserDataChange(const KestovaTCP::UserDataChange& data);

    /// The send gate: on each socket only the logon passes before it has succeeded, and all but the logon after.
    bool CheckSendMessage(MKBasic::Net::enSocketType type, int main, int sub) const;

    // The client of the game servers lies above this one, and fills these in, once for all runs.
    /// Brings up what must listen from the first logon on: the list of game servers, which that logon brings.
    static inline std::function<void()> OpenServerList;
    /// Whether the game server has taken the logon on the game's socket. Not while this is empty.
    static inline std::function<bool()> IsGameLoggedOn;

    void OnUpdate();
    /// Sends the profile's last changes, or else leaves them on the device.
    static void OnQuit();

    /// The outcome of a login from the login window: no text means success.
    Event<const std::string&> OnLoginResult;
    /// The outcome of getting back in after a loss, told in the same way.
    Callback<const std::string&> OnRELogine = &NetCenter::OnRELogineCallBack;
    bool IsloginState = false;
    /// From the first entry into the hall on.
    bool canSend = false;

private:
    struct Credentials {
        bool IsVisitor() const { return account.empty() || password.empty(); }

        std::string account;
        std::string password;
    };

    void Dial(Credentials credentials);
    void RetryLater();
    void LoadPassword();
    void Remember(const std::string& newAccount, const std::string& newPassword);
    void OnConnected(int code);
    void InnerStartLogin();
    void Disconnect();

    void OnLoginSuccess(const CMD_MB_LogonSuccess& success);
    void OnLoginFailure(const CMD_MB_LogonFailure& failure);
    void OnSwitchServer(const CMD_MB_SwitchServer& server);
    void OnOperateSuccess(const CMD_GP_OperateSuccess& result);
    void OnOperateFailure(const CMD_GP_OperateFailure& result);
    void OnSystemMessage(const CMD_CM_SystemMessageNew& message);
    void OnUpdateNotify(const CMD_GP_UpdateNotify& notice);
    void OnReceiveUserData(const KestovaTCP::UserData& data);
    void OnReceiveUserDataChange(const KestovaTCP::UserDataChange& change);
    void OnSocketError(MKBasic::Net::enSocketType socket, int code);
    void OpenProfile();

    void ThrowOut(const std::string& reason);
    static void OnRELogineCallBack(const std::string& text);
    bool IsPromptShown() const;
    void ShowMessageBox();
    void KeepTrying();
    void GiveUp();
    void EndReConnect();

    void OnGameStateChange(GameState previous, GameState state);
    void EnterHall();
    void ReturnToLogin(GameState previous);

    MKBasic::Net::NetMgr& sockets;
    std::optional<std::string> password;
    /// Looked up once, since that waits for the resolver.
    std::optional<uint32_t> ownAddress;
    uint32_t userID = 0;
    Credentials attempt;
    Credentials accepted;
    /// The profile that came last. The server sends it just before it says that a logon succeeded.
    KestovaTCP::UserData receive;

    bool isDialling = false;
    /// A logon has been sent and not yet answered.
    bool isConnect = false;
    bool isReConnect = false;
    /// The server demands a newer game, so there is no point in getting back in.
    bool isUpdateVer = false;
    /// The server has thrown the player out and is about to hang up.
    bool isOnKick = false;
    std::string kickReason;
    Ref<Kestova::UIMessageBox> reConMesBox;

    // Seconds of game time: since the last flush, the last line in the log and the loss; and until the next try.
    float sendTimer = 0;
    float timer = 0;
    float reBigTimer = 0;
    std::optional<float> retryIn;
    /// A refused logon is not tried again, but a lost one is, ever more slowly: a server that cuts every logon off
    /// would otherwise be called again at once, and for ever.
    LogonBackoff backoff;
};
