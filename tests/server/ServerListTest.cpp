/*
 * Plays both neighbours of the platform server: visitors who open a room and start a match, and a
 * game server run by the test itself. The game server says hello, proves the secret against the
 * challenge and registers, after which matches may be sent to it. The players learn where to go
 * once it has granted a table. The test decides when it reports its load, answers, ends a table or
 * breaks off.
 */
#include <fstream>

#include "engine/core/Digest.h"
#include "net/wire/LoginRecords.h"
#include "net/wire/NetMessages.h"
#include "rooms/wire/RoomRecords.h"
#include "server/cluster/ClusterSecret.h"
#include "server/platform/ServerList.h"
#include "server/store/PasswordHash.h"
#include "support/EngineTest.h"
#include "support/ScriptedClient.h"
#include "support/TestServer.h"

namespace {

using namespace GRMessage;
using namespace GRMessage::Message;
using namespace NetMessages;
using namespace Server::ClusterMessages;
using Engine::Md5Hex;

/// A visitor who opens a room with another and starts it.
struct Visitor : ScriptedClient {
    Visitor(uint16_t port, const std::string& device) : ScriptedClient(port), machineId(Md5Hex(device)) {
        Send(MDM_MB_LOGON, SUB_GP_LOGON_VISTOR, CMD_MB_LogonVistor{.MachineID = machineId});
        id = Await<CMD_MB_LogonSuccess>(MDM_MB_LOGON, SUB_MB_LOGON_SUCCESS).nIDUser;
        servers = Await<GameServerList>(MDM_MB_SERVER_LIST, SUB_MB_LIST_SERVER).servers;
    }

    ResultType_Private Ask(int subId, const auto& request) {
        Send(MDM_GP_Manager, subId, request);
        return Await<PlazaRoomResult>(MDM_GP_Manager, subId).eResult;
    }

    /// With the guest.
    void Start(Visitor& guest) {
        Send(MDM_GP_Manager, SUB_GP_C_RequestCreateGame_Select,
             CMD_GP_C_RequestCreateGame_Select{.nIDKind = 3500, .arrcName = "Den", .arrnUserData = {1}});
        room = Await<CMD_GP_S_RequestCreateGame_Select>(MDM_GP_Manager, SUB_GP_C_RequestCreateGame_Select).nIDTable;
        guest.Send(MDM_GP_Manager, SUB_GP_C_RequestJoinGame_Select,
                   CMD_GP_C_RequestJoinGame_Select{.nIndexTable = room, .arrnUserData = {1}});
        guest.Await(MDM_GP_Manager, SUB_GP_C_RequestJoinGame_Select);
        ASSERT_EQ(guest.Ask(SUB_GP_C_PlazaRoomUserReady, CMD_GP_C_PlazaRoomUserReady{room, 1}),
                  ResultType_Private_Success);
        ASSERT_EQ(Ask(SUB_GP_C_PlazaRoomUserReady, CMD_GP_C_PlazaRoomUserReady{room, 1}), ResultType_Private_Success);
    }

    // The value that a reservation should carry for this visitor. The machine id is already the
    // MD5 of the device's name and is hashed once more before the fingerprint is taken; the
    // platform server has to arrive at the same bytes.
    Digest Fingerprint() const {
        const Server::PasswordHash::Hash hash = Server::PasswordHash::Fingerprint(Md5Hex(machineId));
        Digest digest{};
        std::ranges::copy(hash, digest.begin());
        return digest;
    }

    const std::string machineId;
    uint32_t id = 0;
    uint32_t room = 0;
    // The list as it stood at the logon; changes after that do not reach it.
    std::vector<tagGameServer> servers;
};

/// What a game server elsewhere says to the platform server.
struct GameServerElsewhere : ScriptedClient {
    // Returns without waiting for the verdict, since it differs: an impostor is cut off, an honest
    // server receives Registered with its id. What goes out is a proof made from the secret and
    // this connection's challenge, not the secret itself.
    GameServerElsewhere(uint16_t port, const std::string& secret) : ScriptedClient(port) {
        Send(MDM_SS_GameServer, SUB_SS_C_Hello);
        const Digest challenge = Await<Challenge>(MDM_SS_GameServer, SUB_SS_S_Challenge).nonce;
        Send(MDM_SS_GameServer, SUB_SS_C_Register,
             Registration{Server::ClusterSecret::Prove(secret, challenge),
                          tagGameServer{.wKindID = 3500, .wServerPort = 4242, .szServerName = "Elsewhere"}});
    }

    Server::ClusterMessages::Reserve AwaitReservation() {
        return Await<Server::ClusterMessages::Reserve>(MDM_SS_GameServer, SUB_SS_S_Reserve);
    }
};

struct ServerListTest : testing::Test {
    std::string Secret() const {
        std::ifstream file(server.DataFolder() / Server::ClusterSecret::FileName);
        std::string secret;
        std::getline(file, secret);
        return secret;
    }

    std::vector<uint16_t> ListedIds() {
        std::vector<uint16_t> ids;
        // A new visitor looks each time, because a Visitor keeps the list of its logon. The loop
        // refers to a member of the temporary directly, which keeps the visitor alive until the
        // loop ends.
        for (const tagGameServer& entry : Visitor(server.Port(), "looker").servers) ids.push_back(entry.wServerID);
        return ids;
    }

    TestServer server;
};

TEST_F(ServerListTest, OnlyAGameServerThatProvesTheSecretRegisters) {
    GameServerElsewhere impostor(server.Port(), "a secret of its own, long enough");
    impostor.AwaitClose();

    ScriptedClient hasty(server.Port());
    hasty.Send(MDM_SS_GameServer, SUB_SS_C_Register, Registration{});
    hasty.AwaitClose();

    ScriptedClient unregistered(server.Port());
    unregistered.Send(MDM_SS_GameServer, SUB_SS_C_Load, Load{});
    unregistered.AwaitClose();

    // None of the three that were turned away is listed or has used up an id: the list holds the
    // own server, 1, and the honest one becomes 2.
    EXPECT_EQ(ListedIds(), std::vector<uint16_t>{1});
    GameServerElsewhere honest(server.Port(), Secret());
    EXPECT_EQ(honest.Await<Registered>(MDM_SS_GameServer, SUB_SS_S_Registered).serverId, 2);
    EXPECT_EQ(ListedIds(), (std::vector<uint16_t>{1, 2}));
}

TEST_F(ServerListTest, MatchesGoToTheLeastLoadedAndEndWithTheirServer) {
    // This one reports only when the test says so, and however slowly the test runs.
    server.Ask([](Server::Peers& peers) { return peers.List().silence = std::chrono::minutes(1); });
    GameServerElsewhere elsewhere(server.Port(), Secret());
    const uint16_t id = elsewhere.Await<Registered>(MDM_SS_GameServer, SUB_SS_S_Registered).serverId;
    elsewhere.Send(MDM_SS_GameServer, SUB_SS_C_Load, Load{0, 0});
    // Matches are placed by the reported load, so the report has to be noted before anyone starts
    // one.
    elsewhere.Await(MDM_SS_GameServer, SUB_SS_S_LoadNoted);

    // Both are empty: the own server comes first.
    Visitor first(server.Port(), "first"), second(server.Port(), "second");
    first.Start(second);
    EXPECT_EQ(first.Await<CMD_GP_S_PlazaRoomStartGame>(MDM_GP_Manager, SUB_GP_S_PlazaRoomStartGame).nIDServer, 1);

    // The own server now has a match and the other has none, so this one goes elsewhere.
    Visitor host(server.Port(), "host"), guest(server.Port(), "guest");
    ASSERT_EQ(host.servers.size(), 2);
    EXPECT_EQ(host.servers[1].szServerAddr, "127.0.0.1");
    EXPECT_EQ(host.servers[1].wServerPort, 4242);
    host.Start(guest);
    const Server::ClusterMessages::Reserve reservation = elsewhere.AwaitReservation();
    EXPECT_EQ(reservation.users, (std::array{host.id, guest.id}));
    EXPECT_EQ(reservation.fingerprints, (std::array{host.Fingerprint(), guest.Fingerprint()}));
    // The answer repeats the number of the request, which ties it to this match, and gives table
    // 7. The players then get a list headed by that server before the notice that sends them to
    // it.
    elsewhere.Send(MDM_SS_GameServer, SUB_SS_C_Reserved, Reserved{reservation.request, 7});
    for (Visitor* player : {&host, &guest}) {
        EXPECT_EQ(player->Await<GameServerList>(MDM_MB_SERVER_LIST, SUB_MB_LIST_SERVER).servers.at(0).wServerID, id);
        const auto notice = player->Await<CMD_GP_S_PlazaRoomStartGame>(MDM_GP_Manager, SUB_GP_S_PlazaRoomStartGame);
        EXPECT_EQ(notice.nIDServer, id);
        EXPECT_EQ(notice.nIndexTable, 7);
    }
    elsewhere.Send(MDM_SS_GameServer, SUB_SS_C_TableOver, TableOver{7});
    EXPECT_EQ(host.Await<CMD_GP_S_PlazaRoomClose>(MDM_GP_Manager, SUB_GP_S_PlazaRoomClose).eReason,
              PlazaRoomCloseReason_GameEnd);

    // Its report says that the table is free again. The next match waits for its table when the server dies: it is
    // over.
    elsewhere.Send(MDM_SS_GameServer, SUB_SS_C_Load, Load{0, 0});
    elsewhere.Await(MDM_SS_GameServer, SUB_SS_S_LoadNoted);
    host.Start(guest);
    elsewhere.AwaitReservation();
    // The connection ends with the reservation unanswered. The host is told that the game is over
    // instead of waiting, and the server leaves the list.
    elsewhere.Close();
    EXPECT_EQ(host.Await<CMD_GP_S_PlazaRoomClose>(MDM_GP_Manager, SUB_GP_S_PlazaRoomClose).eReason,
              PlazaRoomCloseReason_GameEnd);
    EXPECT_EQ(ListedIds(), std::vector<uint16_t>{1});
}

}  // namespace
