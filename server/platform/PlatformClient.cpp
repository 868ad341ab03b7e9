#include "server/platform/PlatformClient.h"

#include <algorithm>

#include "engine/core/Digest.h"
#include "engine/core/Strings.h"
#include "net/wire/NetMessages.h"
#include "server/platform/PlatformServer.h"

namespace Server {
namespace {

using namespace NetMessages;
using Engine::Fail;

constexpr int32_t Refused = 1;
constexpr size_t DigestLength = 32;

// Each of these has a row in the game's language table.
constexpr const char* UnknownDevice = "The server does not know this kind of device";
constexpr const char* WrongPassword = "The account or the password is wrong";
constexpr const char* LoggedOnElsewhere = "Your account has logged in on another device";
constexpr const char* Bound = "The account is bound. You can now log in with it on any device.";
constexpr const char* BadAccount = "That cannot be an account's name or password";
constexpr const char* NameIsTaken = "That account name is taken";
constexpr const char* IsBoundAlready = "This profile has an account already";

bool IsDigest(std::string_view text) {
    return text.size() == DigestLength && text.find_first_not_of("0123456789abcdef") == std::string_view::npos;
}

bool IsAccountName(std::string_view name) {
    return !Engine::Trim(name).empty() && std::ranges::none_of(name, [](unsigned char byte) { return byte < ' '; });
}

}  // namespace

void PlatformClient::OnMessage(const MPInfo& message) {
    if (userId == 0) {
        for (PlatformService* service : server.services) {
            if (service->OnGuestMessage(*this, message)) return;
        }
        return OnLogonMessage(message);
    }
    if (message.Is(MDM_GP_Custom, SUB_GP_C_BindAccount)) return BindAccount(Read<CMD_GP_C_BindAccount>(message));
    if (message.Is(MDM_GP_Custom, SUB_GP_C_UpdateUserDataChange)) {
        return ChangeProfile(Read<KestovaTCP::UserDataChange>(message));
    }
    for (PlatformService* service : server.services) {
        if (service->OnMessage(*this, message)) return;
    }
}

void PlatformClient::OnClosed() {
    server.Release(*this);
}

template <class Work, class Then>
void PlatformClient::Hash(Work work, Then then) {
    isHashing = true;
    server.WorkAside([client = Engine::Ref<PlatformClient>(this), work, then] {
        return [client, then, result = work()] {
            if (!client || !client->IsOpen()) return;
            client->isHashing = false;
            if (!Engine::Guarded([&] { then(result); })) client->Close();
        };
    });
}

void PlatformClient::OnLogonMessage(const MPInfo& message) {
    if (isHashing) Fail("it did not wait for the answer to its logon");
    if (message.Is(MDM_MB_LOGON, SUB_GP_LOGON_VISTOR)) return LogOnVisitor(Read<CMD_MB_LogonVistor>(message));
    if (message.Is(MDM_GP_Custom, SUB_GP_C_LogonAccount)) return LogOnAccount(Read<CMD_GP_C_LogonAccount>(message));
    Fail("it sent {}/{} before it had logged on", message.mainId, message.subId);
}

void PlatformClient::LogOnVisitor(const CMD_MB_LogonVistor& logon) {
    if (!IsDigest(logon.MachineID)) return Refuse(UnknownDevice);
    machineId = logon.MachineID;
    Accept(server.Users().Visitor(logon.MachineID), {}, Engine::Md5Hex(logon.MachineID));
}

// An account that does not exist takes as long, and gets the same answer.
void PlatformClient::LogOnAccount(const CMD_GP_C_LogonAccount& logon) {
    machineId = logon.szMachineID;
    const UserStore::Account account = server.Users().FindAccount(logon.szAccounts);
    Hash([=] { return PasswordHash::Matches(account.password, logon.szPassword); },
         [=, this](bool matches) {
             matches ? Accept(account.userId, logon.szAccounts, logon.szPassword) : Refuse(WrongPassword);
         });
}

void PlatformClient::Accept(uint32_t user, const std::string& account, std::string_view digest) {
    const KestovaTCP::UserData profile = server.Users().Profile(user);
    userId = user;
    server.Admit(*this, digest);

    CMD_MB_LogonSuccess success;
    success.nIDUser = success.nIDGame = userId;
    success.arrcAccounts = account;
    success.arrcNickName = profile.playerData.name;
    Send(MDM_GP_Custom, SUB_GP_S_UpdateUserData, profile);
    Send(MDM_MB_LOGON, SUB_MB_LOGON_SUCCESS, success);
    for (PlatformService* service : server.services) service->OnLogon(*this);
}

void PlatformClient::Refuse(const std::string& reason) {
    Send(MDM_MB_LOGON, SUB_MB_LOGON_FAILURE, CMD_MB_LogonFailure{Refused, reason});
}

void PlatformClient::Eject() {
    Send(MDM_CM_SYSTEM, SUB_CM_SystemMessage, CMD_CM_SystemMessageNew{SMT_EJECT | SMT_CLOSE_LINK, LoggedOnElsewhere});
    Close();
}

void PlatformClient::BindAccount(const CMD_GP_C_BindAccount& binding) {
    if (binding.nIDUser != userId) Fail("it tried to bind another user");
    if (!IsAccountName(binding.szAccounts) || !IsDigest(binding.szPassword)) return SendFailure(BadAccount);
    // A second tap on the button: the answer to the first is on its way.
    if (isHashing) return;

    const auto store = [this, name = binding.szAccounts](const PasswordHash::Hash& password) {
        switch (server.Users().Bind(userId, name, password)) {
            case UserStore::Binding::Done: return SendSuccess(Bound);
            case UserStore::Binding::NameIsTaken: return SendFailure(NameIsTaken);
            case UserStore::Binding::IsBoundAlready: return SendFailure(IsBoundAlready);
        }
    };
    Hash([digest = binding.szPassword] { return PasswordHash::Make(digest); }, store);
}

void PlatformClient::ChangeProfile(KestovaTCP::UserDataChange change) {
    if (!server.Users().Change(userId, change)) Fail("its profile would outgrow a message");
    change.accountData = {};
    change.accountData.userid = static_cast<int32_t>(userId);
    change.MakeMask(KestovaTCP::UserDataType_Account);
    Send(MDM_GP_Custom, SUB_GP_S_UpdateUserDataChange, change);
}

void PlatformClient::SendSuccess(const std::string& text) {
    Send(MDM_GP_USER_SERVICE, SUB_GP_OPERATE_SUCCESS, CMD_GP_OperateSuccess{0, text});
}

void PlatformClient::SendFailure(const std::string& text) {
    Send(MDM_GP_USER_SERVICE, SUB_GP_OPERATE_FAILURE, CMD_GP_OperateFailure{Refused, text});
}

}  // namespace Server
