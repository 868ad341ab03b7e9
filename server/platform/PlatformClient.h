#pragma once

#include "net/wire/LoginRecords.h"
#include "net/wire/ProfileRecords.h"
#include "server/net/Connection.h"
#include "server/store/PasswordHash.h"

namespace Server {

class PlatformServer;

/// One game at the platform server. Until it has logged on it may do nothing else, and after that it reaches only its
/// own user's profile, whatever its messages name.
class PlatformClient final : public Connection {
public:
    explicit PlatformClient(PlatformServer& platform) : server(platform) {}

    /// 0 until it has logged on.
    uint32_t UserId() const { return userId; }
    /// Of the device, as its logon names it. For a visitor it is the password.
    const std::string& MachineId() const { return machineId; }

    // The game shows these texts in a message box, translated if its language table has them.
    void SendSuccess(const std::string& text);
    void SendFailure(const std::string& text);
    /// Says that the user has logged on elsewhere, and hangs up.
    void Eject();
    /// A game server that has proved the shared secret stays connected as long as a user who has logged on.
    void AdmitGameServer() { MarkLoggedOn(); }

private:
    void OnMessage(const MPInfo& message) override;
    void OnClosed() override;

    void OnLogonMessage(const MPInfo& message);
    void LogOnVisitor(const CMD_MB_LogonVistor& logon);
    void LogOnAccount(const CMD_GP_C_LogonAccount& logon);
    void Accept(uint32_t user, const std::string& account, std::string_view digest);
    void Refuse(const std::string& reason, int32_t result = CMD_MB_LogonFailure::Refused);

    void BindAccount(const CMD_GP_C_BindAccount& binding);
    void ChangeProfile(KestovaTCP::UserDataChange change);
    /// That the store holds the record. A receipt without blocks answers a record that it held already.
    void SendReceipt(KestovaTCP::UserDataChange change);
    PasswordHash::Hash Device() const { return PasswordHash::Fingerprint(machineId); }

    /// Does slow work off the loop, and goes on with its result unless the client has left by then; or at once says
    /// that the server is busy.
    template <class Work, class Then, class Busy>
    void Hash(Work work, Then then, Busy onBusy);

    PlatformServer& server;
    uint32_t userId = 0;
    std::string machineId;
    /// A client has one password hashed at a time.
    bool isHashing = false;
    /// The record that could not be stored. Until the game sends it again, its later records are left unread, so
    /// that none is applied before it.
    uint64_t refusedRecord = 0;
};

}  // namespace Server
