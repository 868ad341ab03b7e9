/*
 * Runs a platform server and talks to it as game clients do, then checks the answers, the stored
 * profiles and what a restart leaves of them. A Player that is given a device logs on while it is
 * constructed and keeps the profile, id and receipts of its welcome; one without a device merely
 * connects, so that a test can send the logon itself. Messages are read in the order in which they
 * come. What no message shows is read inside the server, through Ask.
 */
#include <fstream>
#include <future>
#include <thread>

#include "engine/core/Digest.h"
#include "engine/platform/Database.h"
#include "net/wire/NetMessages.h"
#include "support/EngineTest.h"
#include "support/ScriptedClient.h"
#include "support/TestServer.h"

namespace {

using namespace NetMessages;
using KestovaTCP::UserData;
using KestovaTCP::UserDataChange;
using MKBasic::Net::Bytes;
using MKBasic::Net::Packet;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

CMD_MB_LogonVistor VisitorLogon(std::string_view device) {
    CMD_MB_LogonVistor logon;
    logon.Account = logon.MachineID = Md5Hex(device);
    return logon;
}

// The amount is added to the gold that is there, so 70 and then 5 make 75. Tests that repeat a
// change give it a record id, by which the server knows it again.
UserDataChange Gold(int amount, uint64_t record = 0) {
    UserDataChange change;
    change.changeType = KestovaTCP::UserDataType_Base;
    change.playerData.playerGold = amount;
    change.recordId = record;
    return change;
}

struct Player : ScriptedClient {
    enum Anonymity { Unnamed };

    explicit Player(const TestServer& server) : ScriptedClient(server.Port()) {}
    Player(const TestServer& server, const char* from, Anonymity) : ScriptedClient(server.Port(), from) {}
    Player(const TestServer& server, std::string_view device) : Player(server) {
        Send(MDM_MB_LOGON, SUB_GP_LOGON_VISTOR, VisitorLogon(device));
        ExpectWelcome();
    }

    /// The receipts of what this device sent last come before the profile.
    void ExpectWelcome() {
        MPInfo message = Receive().value();
        // A welcome is zero or more receipts, one profile and then the logon success with the id.
        // The loop ends at the first message that is no receipt, which therefore has to be the
        // profile.
        for (; message.Is(MDM_GP_Custom, SUB_GP_S_UpdateUserDataChange); message = Receive().value()) {
            receipts.push_back(Packet::Deserialize<UserDataChange>(message.data).value().recordId);
        }
        ASSERT_TRUE(message.Is(MDM_GP_Custom, SUB_GP_S_UpdateUserData));
        profile = Packet::Deserialize<UserData>(message.data).value();
        id = Expect<CMD_MB_LogonSuccess>(MDM_MB_LOGON, SUB_MB_LOGON_SUCCESS).nIDUser;
        // Bind takes the very next message as its answer, so nothing of the welcome may be left
        // over when this method ends.
        Settle();
    }

    void LogOn(const std::string& account, std::string_view password) {
        CMD_GP_C_LogonAccount logon;
        logon.szAccounts = account;
        logon.szPassword = Md5Hex(password);
        Send(MDM_GP_Custom, SUB_GP_C_LogonAccount, logon);
    }

    void AskToBind(uint32_t user, const std::string& account, const std::string& digest) {
        Send(MDM_GP_Custom, SUB_GP_C_BindAccount, CMD_GP_C_BindAccount{user, account, digest, "", "", 0});
    }

    bool Bind(const std::string& account, const std::string& digest) {
        AskToBind(id, account, digest);
        return Receive().value().Is(MDM_GP_USER_SERVICE, SUB_GP_OPERATE_SUCCESS);
    }

    void Change(const UserDataChange& change) { Send(MDM_GP_Custom, SUB_GP_C_UpdateUserDataChange, change); }
    UserDataChange ExpectReceipt() { return Expect<UserDataChange>(MDM_GP_Custom, SUB_GP_S_UpdateUserDataChange); }

    UserData profile;
    uint32_t id = 0;
    std::vector<uint64_t> receipts;
};

struct PlatformServerTest : testing::Test {
    // Hashes once, as LogOn does before sending. A caller that passes a digest thus asks about the
    // digest of that digest.
    bool IsPasswordOf(uint32_t user, std::string_view password) {
        return server.Ask([&](Server::Peers& peers) { return peers.Platform().IsPasswordOf(user, Md5Hex(password)); });
    }

    TestServer server;
};

TEST_F(PlatformServerTest, AClientChangesOnlyItsOwnProfileAndThatOutlastsTheServer) {
    Player ann(server, "ann"), bob(server, "bob");
    EXPECT_EQ(ann.profile.playerData.level, 0);
    EXPECT_EQ(ann.profile.skillData.skillList.at(0).kind, ann.profile.playerData.curCommonSkill);
    EXPECT_EQ(ann.profile.skillData.skillList.at(1).kind, ann.profile.playerData.curMediumSkill);

    // The change names Bob as its owner but comes over Ann's connection. The server goes by the
    // connection: Ann ends up with 70 gold and Bob with 0.
    UserDataChange forged = Gold(70);
    forged.MakeMask(KestovaTCP::UserDataType_Account);
    forged.accountData.userid = static_cast<int32_t>(bob.id);
    ann.Change(forged);
    const auto echo = ann.Expect<UserDataChange>(MDM_GP_Custom, SUB_GP_S_UpdateUserDataChange);
    EXPECT_EQ(echo.accountData.userid, static_cast<int32_t>(ann.id));

    server.Start();
    const Player annAgain(server, "ann"), bobAgain(server, "bob");
    EXPECT_EQ(annAgain.id, ann.id);
    EXPECT_EQ(annAgain.profile.accountData.userid, static_cast<int32_t>(ann.id));
    EXPECT_EQ(annAgain.profile.playerData.playerGold, 70);
    EXPECT_EQ(bobAgain.profile.playerData.playerGold, 0);
}

// The game sends a record again when it cannot know whether it arrived: after a kill, or a connection that broke.
TEST_F(PlatformServerTest, ARecordIsAppliedOnceHoweverOftenItComesAndItsDeviceHearsOfItAtTheNextLogon) {
    Player ann(server, "ann");
    for (const UserDataChange& change : {Gold(70, 11), Gold(70, 11), Gold(5, 12)}) ann.Change(change);
    // One receipt per message, in order. The first 11 comes back with its gold, the repeated 11
    // with the account part as its type, which marks it as applied before: 70 + 5, not 145.
    const UserDataChange applied = ann.ExpectReceipt();
    EXPECT_EQ(applied.recordId, 11u);
    EXPECT_EQ(applied.playerData.playerGold, 70);
    EXPECT_EQ(applied.accountData.userid, static_cast<int32_t>(ann.id));
    const UserDataChange repeated = ann.ExpectReceipt();
    EXPECT_EQ(repeated.recordId, 11u);
    EXPECT_EQ(repeated.changeType, KestovaTCP::UserDataType_Account);
    EXPECT_EQ(ann.ExpectReceipt().recordId, 12u);

    server.Start();
    Player again(server, "ann"), bob(server, "bob");
    EXPECT_THAT(again.receipts, testing::ElementsAre(12, 11));
    EXPECT_THAT(bob.receipts, IsEmpty());
    EXPECT_EQ(again.profile.playerData.playerGold, 75);
    again.Change(Gold(70, 11));
    EXPECT_EQ(again.ExpectReceipt().changeType, KestovaTCP::UserDataType_Account);
    EXPECT_EQ(server.ProfileOf(ann.id).playerData.playerGold, 75);
}

// A full disk once cost an existing player his change, silently.
TEST_F(PlatformServerTest, AServerThatCannotStoreRefusesAChangeAndTakesNoLaterOneBeforeIt) {
    Player ann(server, "ann");
    server.FillDisk();
    ann.Change(Gold(70, 21));
    const auto refusal = ann.Expect<CMD_GP_OperateFailure>(MDM_GP_USER_SERVICE, SUB_GP_OPERATE_FAILURE);
    EXPECT_EQ(refusal.lResultCode, OPERATE_NOT_STORED);
    // Record 22 follows a refused 21, so it gets neither a receipt nor a refusal. Applying it
    // would put it before the one that the game still has to send again.
    ann.Change(Gold(5, 22));
    EXPECT_THAT(ann.Settle(), IsEmpty());
    EXPECT_EQ(server.ProfileOf(ann.id).playerData.playerGold, 0);

    server.FreeDisk();
    // With room on the disk the first 22 is still passed over, because 21 is outstanding. Then 21
    // and the second 22 are applied in order: two receipts for three messages, and 75 gold.
    for (const UserDataChange& change : {Gold(5, 22), Gold(70, 21), Gold(5, 22)}) ann.Change(change);
    EXPECT_EQ(ann.ExpectReceipt().recordId, 21u);
    EXPECT_EQ(ann.ExpectReceipt().recordId, 22u);
    EXPECT_THAT(ann.Settle(), IsEmpty());
    EXPECT_EQ(server.ProfileOf(ann.id).playerData.playerGold, 75);
}

TEST_F(PlatformServerTest, AnAccountLeadsToItsProfileFromAnyDeviceAndThrowsOutTheEarlierOne) {
    const std::string name = "Ann'); --", digest = Md5Hex("secret");
    Player ann(server, "ann"), bob(server, "bob");
    EXPECT_FALSE(ann.Bind(" ", digest));
    EXPECT_FALSE(ann.Bind(name, ""));
    EXPECT_TRUE(ann.Bind(name, digest));
    // A profile takes one account, and a name belongs to one player whatever its case, which is
    // why Bob's spelling in capitals is refused as well.
    EXPECT_FALSE(ann.Bind("second", digest));
    EXPECT_FALSE(bob.Bind("ANN'); --", digest));
    // The digest of the device's id stays a valid password of Ann's profile after she has bound an
    // account; Bob's profile does not accept it.
    EXPECT_TRUE(IsPasswordOf(ann.id, Md5Hex("ann")));
    EXPECT_FALSE(IsPasswordOf(bob.id, Md5Hex("ann")));

    Player elsewhere(server);
    for (const auto& [account, password] : {std::pair(name, "guess"), {"nobody", "secret"}, {"' OR ''='", "secret"}}) {
        elsewhere.LogOn(account, password);
        elsewhere.Expect(MDM_MB_LOGON, SUB_MB_LOGON_FAILURE);
    }
    elsewhere.LogOn(name, "secret");
    elsewhere.ExpectWelcome();
    EXPECT_EQ(elsewhere.id, ann.id);
    EXPECT_EQ(ann.Expect<CMD_CM_SystemMessageNew>(MDM_CM_SYSTEM, SUB_CM_SystemMessage).wType, 0x402);
    EXPECT_THAT(ann.AwaitClose(), IsEmpty());
    ann.Close();
    EXPECT_TRUE(IsPasswordOf(ann.id, "secret"));
    // Ann's old connection ends after the new one has taken over her id. Its end must not remove
    // the new client from the server's books.
    EXPECT_TRUE(server.Ask([&](Server::Peers& peers) { return peers.Platform().ClientOf(ann.id)->IsOpen(); }));

    server.Stop();
    std::ifstream file(server.DataFolder() / "users.db");
    const std::string stored(std::istreambuf_iterator<char>(file), {});
    // The file may hold the name, but neither the digest that the client sends nor the device's
    // id, since either would let a reader log on.
    EXPECT_THAT(stored, testing::AllOf(HasSubstr(name), Not(HasSubstr(digest)), Not(HasSubstr(Md5Hex("ann")))));
}

TEST_F(PlatformServerTest, AnAddressMakesOnlySoManyNewVisitorsAndKnownOnesStillComeIn) {
    const Player known(server, "known");
    const auto logOn = [&](const char* from, const std::string& device) {
        ScriptedClient player(server.Port(), from);
        player.Send(MDM_MB_LOGON, SUB_GP_LOGON_VISTOR, VisitorLogon(device));
        return player.Receive().value().Is(MDM_GP_Custom, SUB_GP_S_UpdateUserData);
    };
    int admitted = 0;
    for (int device = 0; device < 60; ++device) admitted += logOn("127.0.0.2", fmt::format("made up {}", device));
    // Twenty in a row, and one more every ten seconds.
    EXPECT_GE(admitted, 20);
    // All 60 could get in only if the loop took 400 seconds, for the 40 beyond the first twenty at
    // ten seconds each.
    EXPECT_LT(admitted, 60);
    // The address has used up its allowance, but a known device makes no new visitor. Another
    // address has its own allowance.
    EXPECT_TRUE(logOn("127.0.0.2", "known"));
    EXPECT_TRUE(logOn("127.0.0.3", "new elsewhere"));
}

TEST_F(PlatformServerTest, AClientThatMisbehavesLosesItsConnectionAndNothingElse) {
    Player bystander(server, "bystander");
    UserDataChange hoard;
    hoard.changeType = KestovaTCP::UserDataType_Goods;
    for (int id = 0; id < 2040; ++id) hoard.goodsDataChange.insert.push_back({id, 1});

    const std::function<void(Player&)> offences[] = {
        [](Player& player) {
            player.SendBytes(Bytes{1, 0, 2, 0});
        },
        [](Player& player) {
            player.Send(MDM_GP_Custom, SUB_GP_C_UpdateUserDataChange, Bytes{1, 0, 0, 0, 9});
        },
        [](Player& player) {
            player.Send(MDM_GP_Custom, SUB_GP_C_UpdateUserDataChange, Bytes{4, 0, 0, 0, 9, 9, 9, 9});
        },
        [&](Player& player) { player.Change(hoard); },
        [&](Player& player) { player.AskToBind(bystander.id, "mine", Md5Hex("now")); },
    };
    for (const auto& offend : offences) {
        Player offender(server, "offender");
        // The same device returns each round, so its empty list shows that the hoard of the round
        // before was not kept.
        EXPECT_THAT(offender.profile.goodsData.goodItemList, IsEmpty());
        offend(offender);
        EXPECT_THAT(offender.AwaitClose(), IsEmpty());
    }

    Player stranger(server);
    stranger.Send(MDM_MB_LOGON, SUB_GP_LOGON_VISTOR, CMD_MB_LogonVistor());
    stranger.Expect(MDM_MB_LOGON, SUB_MB_LOGON_FAILURE);
    stranger.Change(Gold(1));
    EXPECT_THAT(stranger.AwaitClose(), IsEmpty());

    EXPECT_TRUE(bystander.Bind("mine", Md5Hex("own")));
}

TEST_F(PlatformServerTest, AProfileThatCannotBeReadIsRefusedForGoodWithAReason) {
    const uint32_t damaged = Player(server, "damaged").id;
    Player(server, "sound").Settle();
    server.Stop();
    Engine::Database(server.DataFolder() / "users.db")
        .Run("UPDATE users SET profile = x'0102' WHERE id = ?", int64_t{damaged});
    server.Start();

    Player player(server);
    player.Send(MDM_MB_LOGON, SUB_GP_LOGON_VISTOR, VisitorLogon("damaged"));
    const auto failure = player.Expect<CMD_MB_LogonFailure>(MDM_MB_LOGON, SUB_MB_LOGON_FAILURE);
    EXPECT_TRUE(failure.IsForGood());
    EXPECT_THAT(failure.szDescribeString, HasSubstr("profile on this server is damaged"));
    EXPECT_THAT(player.Settle(), IsEmpty());
    EXPECT_TRUE(Player(server, "sound").id);
}

TEST_F(PlatformServerTest, PasswordsFromACrowdWaitTheirTurnAndTheRestAreToldThatTheServerIsBusy) {
    const std::string digest = Md5Hex("secret");
    {
        Player ann(server, "ann");
        ASSERT_TRUE(ann.Bind("ann", digest));
    }
    // All of them come while the loop is held, long before the first password has been checked.
    std::promise<void> held, release;
    // The function given to Ask runs on the server's loop and stays there until release is set. It
    // needs a thread because Ask does not return before that.
    std::thread holder([&] {
        server.Ask([&](Server::Peers&) {
            held.set_value();
            release.get_future().wait();
            return 0;
        });
    });
    held.get_future().wait();
    std::vector<std::unique_ptr<Player>> crowd;
    const auto guess = [&](const char* from) {
        // These connect without a device: a constructor that logs on would wait for a welcome
        // which the held loop cannot send.
        auto& player = crowd.emplace_back(std::make_unique<Player>(server, from, Player::Unnamed));
        player->LogOn("nobody", "guess");
    };
    for (int time = 0; time < 5; ++time) guess("127.0.0.2");
    // Guessers from more addresses, each as many as one address may have waiting.
    std::vector<std::string> addresses;
    for (int address = 3; address < 15; ++address) addresses.push_back(fmt::format("127.0.0.{}", address));
    for (const std::string& from : addresses) {
        guess(from.c_str());
        guess(from.c_str());
    }
    Player ann(server, "127.0.0.1", Player::Unnamed);
    ann.LogOn("ann", "secret");
    release.set_value();
    holder.join();

    ann.ExpectWelcome();
    std::vector<std::string> answers;
    answers.reserve(crowd.size());
    for (const auto& player : crowd) {
        answers.push_back(player->Expect<CMD_MB_LogonFailure>(MDM_MB_LOGON, SUB_MB_LOGON_FAILURE).szDescribeString);
    }
    const std::string wrong = "The account or the password is wrong",
                      busy = "The server is busy. Please try again in a moment.";
    // Two passwords per address may wait, so the third to the fifth from the first address are
    // turned away. Of the 29 guesses 2 + 2 * 12 = 26 are really checked.
    EXPECT_THAT(std::vector(answers.begin(), answers.begin() + 5),
                testing::ElementsAre(wrong, wrong, busy, busy, busy));
    EXPECT_EQ(std::ranges::count(answers, wrong), 2 + 2 * addresses.size());
}

TEST_F(PlatformServerTest, MessagesMayComeByteByByteAndOutOfOrder) {
    Player slow(server);
    const auto trickle = [&](uint32_t index, int main, int sub, const auto& record) {
        const Bytes data = Packet::ByteArray(record).value();
        for (const uint8_t byte : Player::Frame({.mainId = main, .subId = sub, .nIndex = index, .data = data})) {
            slow.SendBytes(Bytes{byte});
        }
    };
    // The change carries number 2 but comes before the logon, number 1, on which it depends, and
    // then once more after it. The two copies may count once between them: 5 gold, not 10.
    trickle(2, MDM_GP_Custom, SUB_GP_C_UpdateUserDataChange, Gold(5));
    trickle(1, MDM_MB_LOGON, SUB_GP_LOGON_VISTOR, VisitorLogon("slow"));
    trickle(2, MDM_GP_Custom, SUB_GP_C_UpdateUserDataChange, Gold(5));
    slow.ExpectWelcome();
    EXPECT_EQ(server.ProfileOf(slow.id).playerData.playerGold, 5);
}

}  // namespace
