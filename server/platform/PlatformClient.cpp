/*
 * Serves one game's connection to the platform server: it logs the user on, and afterwards takes
 * the changes to his profile. Everything hinges on `userId`: while it is 0 a message goes to the
 * services' guest handlers and then to the logon, later to the account and profile requests and
 * then to the services. Both kinds of logon end in Accept, which registers the client with the
 * server and sends it its receipts and profile. Password hashing leaves the loop through Hash and
 * comes back to it, and `isHashing` marks the time between.
 */
#include "server/platform/PlatformClient.h"

#include <algorithm>

#include "engine/core/Digest.h"
#include "engine/core/Log.h"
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
constexpr const char* Busy = "The server is busy. Please try again in a moment.";
constexpr const char* DamagedProfile =
    "Your profile on this server is damaged. Ask whoever runs the server to mend it.";
constexpr const char* NotStored = "The server cannot store your progress just now. It is kept here and sent again.";
constexpr const char* TooManyNewPlayers = "Too many new players have come from your network. Please try again later.";

bool IsDigest(std::string_view text) {
    return text.size() == DigestLength && text.find_first_not_of("0123456789abcdef") == std::string_view::npos;
}

bool IsAccountName(std::string_view name) {
    // The byte is taken as unsigned because a plain char may be signed: 0xC3 would then be -61,
    // count as less than a space, and rule out names beyond ASCII.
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
    // The first service that claims the message ends the search; one that none of them claims is
    // dropped without an answer.
    for (PlatformService* service : server.services) {
        if (service->OnMessage(*this, message)) return;
    }
}

void PlatformClient::OnClosed() {
    // A client that gave way to a newer logon, or never logged on, is not the one on record for
    // its user, and Release then does nothing.
    server.Release(*this);
}

// `work` runs on another thread, so it must own what it reads. What it returns runs on the loop,
// where the client may have gone or closed meanwhile; `then` is skipped in that case. A failure in
// `then` has no message handler around it, so it is caught here and closes the client. When the
// server takes on no work, `isHashing` is false and the client may ask again.
template <class Work, class Then, class Busy>
void PlatformClient::Hash(Work work, Then then, Busy onBusy) {
    isHashing = server.WorkAside(RemoteAddress(), [client = Engine::Ref<PlatformClient>(this), work, then] {
        return [client, then, result = work()] {
            if (!client || !client->IsOpen()) return;
            client->isHashing = false;
            if (!Engine::Guarded([&] { then(result); })) client->Close();
        };
    });
    if (!isHashing) onBusy();
}

void PlatformClient::OnLogonMessage(const MPInfo& message) {
    if (isHashing) Fail("it did not wait for the answer to its logon");
    if (message.Is(MDM_MB_LOGON, SUB_GP_LOGON_VISTOR)) return LogOnVisitor(Read<CMD_MB_LogonVistor>(message));
    if (message.Is(MDM_GP_Custom, SUB_GP_C_LogonAccount)) return LogOnAccount(Read<CMD_GP_C_LogonAccount>(message));
    Fail("it sent {}/{} before it had logged on", message.mainId, message.subId);
}

void PlatformClient::LogOnVisitor(const CMD_MB_LogonVistor& logon) {
    if (!IsDigest(logon.MachineID)) return Refuse(UnknownDevice);
    const uint32_t visitor =
        server.Users().Visitor(logon.MachineID, [this] { return server.newVisitors.Allow(RemoteAddress()); });
    if (visitor == 0) return Refuse(TooManyNewPlayers);
    // Set before Accept, which looks up the receipts by the fingerprint of this id.
    machineId = logon.MachineID;
    // The device's id serves as the password, and its MD5 is the digest that IsPasswordOf later
    // compares.
    Accept(visitor, {}, Engine::Md5Hex(logon.MachineID));
}

// An account that does not exist takes as long, and gets the same answer.
void PlatformClient::LogOnAccount(const CMD_GP_C_LogonAccount& logon) {
    machineId = logon.szMachineID;
    const UserStore::Account account = server.Users().FindAccount(logon.szAccounts);
    // Both lambdas copy what they use, since the hash is done after this call has returned.
    Hash([=] { return PasswordHash::Matches(account.password, logon.szPassword); },
         [=, this](bool matches) {
             matches ? Accept(account.userId, logon.szAccounts, logon.szPassword) : Refuse(WrongPassword);
         },
         [this] { Refuse(Busy); });
}

// A profile that cannot be read stays as it is, for whoever runs the server to mend, and the game is told why: a logon
// that is refused is not tried again, whereas a lost connection would be.
void PlatformClient::Accept(uint32_t user, const std::string& account, std::string_view digest) {
    const std::optional<KestovaTCP::UserData> found = server.Users().FindProfile(user);
    if (!found) {
        Engine::Log::Error(fmt::format("the stored profile of user {} cannot be read", user));
        return Refuse(DamagedProfile, CMD_MB_LogonFailure::RefusedForGood);
    }
    const KestovaTCP::UserData& profile = *found;
    // From here on the logon stands. `userId` has to be set before Admit, which files the client
    // under it and ejects an earlier connection of the same user.
    MarkLoggedOn();
    userId = user;
    server.Admit(*this, digest);

    CMD_MB_LogonSuccess success;
    success.nIDUser = success.nIDGame = userId;
    success.arrcAccounts = account;
    success.arrcNickName = profile.playerData.name;
    // First, so that the game knows what it has no need to send again before it builds the profile that it shows.
    for (const uint64_t record : server.Users().LastRecords(userId, Device())) {
        KestovaTCP::UserDataChange receipt;
        receipt.recordId = record;
        SendReceipt(receipt);
    }
    Send(MDM_GP_Custom, SUB_GP_S_UpdateUserData, profile);
    Send(MDM_MB_LOGON, SUB_MB_LOGON_SUCCESS, success);
    for (PlatformService* service : server.services) service->OnLogon(*this);
}

// Leaves the connection open and `userId` at 0, so the game can try another logon on it until the
// time for logging on is over.
void PlatformClient::Refuse(const std::string& reason, int32_t result) {
    Send(MDM_MB_LOGON, SUB_MB_LOGON_FAILURE, CMD_MB_LogonFailure{result, reason});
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

    // Runs on the loop once the hash is done, and only while the client is still open. Whether the
    // name is free is settled by Bind and not before, as another client may take it during the
    // hashing.
    const auto store = [this, name = binding.szAccounts](const PasswordHash::Hash& password) {
        switch (server.Users().Bind(userId, name, password)) {
            case UserStore::Binding::Done: return SendSuccess(Bound);
            case UserStore::Binding::NameIsTaken: return SendFailure(NameIsTaken);
            case UserStore::Binding::IsBoundAlready: return SendFailure(IsBoundAlready);
        }
    };
    Hash([digest = binding.szPassword] { return PasswordHash::Make(digest); }, store, [this] { SendFailure(Busy); });
}

// Keeps a device's records in order. If record 7 cannot be stored, `refusedRecord` becomes 7 and
// record 8 is dropped without an answer; when 7 comes again and is applied, the field returns to
// 0, and 8 is taken once the game sends it again.
void PlatformClient::ChangeProfile(KestovaTCP::UserDataChange change) {
    if (refusedRecord != 0 && change.recordId != refusedRecord) return;
    switch (server.Users().Change(userId, Device(), change)) {
        case UserStore::Changed::Applied: break;
        // Keeps only the id, so the receipt does not echo blocks that were not applied this time.
        case UserStore::Changed::Repeated: change = {.recordId = change.recordId}; break;
        case UserStore::Changed::TooLarge: Fail("its profile would outgrow a message");
        case UserStore::Changed::NotStored:
            refusedRecord = change.recordId;
            return Send(MDM_GP_USER_SERVICE, SUB_GP_OPERATE_FAILURE,
                        CMD_GP_OperateFailure{OPERATE_NOT_STORED, NotStored});
    }
    refusedRecord = 0;
    SendReceipt(std::move(change));
}

void PlatformClient::SendReceipt(KestovaTCP::UserDataChange change) {
    // Whatever account data the game sent is dropped: only the user's id goes back in that block.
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
