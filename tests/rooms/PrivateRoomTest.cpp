/*
 * Checks the private rooms of the online match from both sides of the wire. One test packs and
 * reads back a player's record, a second group sends requests to a running server through three
 * scripted players, and the last drives the game's own windows against one scripted player. A
 * scripted player remembers the room he last created or asked to join, and his later requests name
 * it, so the order of calls within a test matters. Reading the list or the news uses up what has
 * arrived, and the next reading starts from there.
 */
#include "data/profile/UserData.h"
#include "engine/core/Digest.h"
#include "engine/ui/Input.h"
#include "engine/ui/InputField.h"
#include "net/login/UINetLoading.h"
#include "net/transport/NetMgr.h"
#include "net/wire/LoginRecords.h"
#include "net/wire/NetMessages.h"
#include "rooms/private/GameRoomMgr.h"
#include "server/game/GameServer.h"
#include "server/platform/PrivateRooms.h"
#include "support/OnlineTest.h"
#include "support/ScriptedClient.h"

using namespace GRMessage;
using namespace NetMessages;
using MKBasic::Net::enSocketType;
using MKBasic::Net::MPInfo;
using MKBasic::Net::Packet;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

using Entered = CMD_GP_S_RequestJoinGame_Select;

/// Another player, logged on as the visitor of a device. It speaks in the protocol's own numbers.
struct Peer : ScriptedClient {
    // The device name serves twice: it is the player's name in his record, and its digest is the
    // machine he logs on from. A second Peer of the same device is therefore the same player to
    // the server, which the test of the next logon relies on.
    Peer(uint16_t port, const std::string& device, int role = 10000) : ScriptedClient(port) {
        data = Packet::ByteArray(C_PlayerData{role, device}).value();
        CMD_MB_LogonVistor logon;
        logon.MachineID = Md5Hex(device);
        Send(MDM_MB_LOGON, SUB_GP_LOGON_VISTOR, logon);
        id = Await<CMD_MB_LogonSuccess>(MDM_MB_LOGON, SUB_MB_LOGON_SUCCESS).nIDUser;
    }

    uint32_t Create(const std::string& name, const std::string& password = {}, bool isPublic = true) {
        Send(5, 200, CMD_GP_C_RequestCreateGame_Select{3500, isPublic, 0, name, password, data});
        return room = Await<Entered>(5, 200).nIDTable;
    }

    // The number is kept before the answer comes, so even a refused Join changes the room that
    // Ready, Leave and Kick will name. After Join(0) they would all ask about room 0.
    ResultType_Private Join(uint32_t number, const std::string& password = {}) {
        Send(5, 201, CMD_GP_C_RequestJoinGame_Select{room = number, password, data});
        return Await<Entered>(5, 201).eResult;
    }

    // The answer comes back under the sub id of the request, so one number serves for both.
    ResultType_Private Ask(int subId, const auto& request) {
        Send(5, subId, request);
        return Await<PlazaRoomResult>(5, subId).eResult;
    }
    ResultType_Private Ready() { return Ask(403, CMD_GP_C_PlazaRoomUserReady{room, 1}); }
    ResultType_Private Leave() { return Ask(402, CMD_GP_C_PlazaRoomUserLeave{room}); }
    ResultType_Private Kick(uint32_t user) { return Ask(400, CMD_GP_C_PlazaRoomKickUser{user, room}); }

    /// Each as its name and how many are in it.
    std::vector<std::string> List() {
        // Throws away what came earlier, or a room's record from before the request would be
        // counted as part of the list. It also means that a call of News afterwards tells only
        // what happened since.
        Settle();
        Send(5, 300, CMD_GP_C_RefreshPlazaRoom{3500});
        std::vector<std::string> rooms;
        for (const MPInfo& message : Settle()) {
            // The list comes as one message for each room, mixed with whatever else arrives
            // meanwhile.
            if (!message.Is(5, 300)) continue;
            const auto info = Packet::Deserialize<CMD_GP_S_PlazaRoomInfo>(message.data).value();
            rooms.push_back(fmt::format("{} {}", info.arrcRoomName, info.nCountUser));
        }
        return rooms;
    }

    /// The sub ids of what has come about rooms.
    std::vector<int> News() {
        std::vector<int> ids;
        for (const MPInfo& message : Settle()) {
            if (message.mainId == 5) ids.push_back(message.subId);
        }
        return ids;
    }

    uint32_t id = 0;
    uint32_t room = 0;
    Bytes data;
};

TEST(RoomRecordsTest, APlayersDataFitsWhateverHisName) {
    // A letter takes two bytes and at most 31 are kept: 5 letters give 134 + 10 = 144, while 32
    // and 90 both give 134 + 62 = 196.
    for (const auto& [letters, size] : {std::pair(0, 134), std::pair(5, 144), std::pair(32, 196), std::pair(90, 196)}) {
        const C_PlayerData player{30000, std::string(letters, 'x'), {300, 1000}, {2, 1}, {.GatherPeasSpeed = 1.5f}};
        const Bytes bytes = Packet::ByteArray(player).value();
        EXPECT_EQ(bytes.size(), size);
        const C_PlayerData read = Packet::Deserialize<C_PlayerData>(bytes).value();
        // The fields besides the name must read back unchanged even when the name was cut short.
        EXPECT_EQ(read.skillsLevel, player.skillsLevel);
        EXPECT_EQ(read.roleData.GatherPeasSpeed, 1.5f);
    }
}

class RoomServerTest : public testing::Test {
protected:
    // The guest must be ready first, because the host's Ready is what starts the match and fails
    // while the guest is not. A failed ASSERT leaves only this helper, and the calling test goes
    // on.
    void StartMatch() {
        guest.Join(host.Create("Den"));
        guest.Ready();
        ASSERT_EQ(host.Ready(), ResultType_Private_Success);
        EXPECT_EQ(host.Await(5, 504).data, guest.Await(5, 504).data);
    }

    /// A player who is given another table has left his match.
    void EndMatch() {
        // The table is reserved from within the server, with no request from either client.
        // Waiting for the host's notice makes sure that the room has closed before the test
        // continues.
        server.Ask([this](Server::Peers& peers) { return peers.Game().ReserveTable({host.id, guest.id}, [] {}); });
        EXPECT_EQ(host.Await<CMD_GP_S_PlazaRoomClose>(5, 304).eReason, PlazaRoomCloseReason_GameEnd);
    }

    // The server stands before the players because they need its port when they are built, and
    // members are destroyed in reverse, so the players go first.
    TestServer server;
    Peer host{server.Port(), "host"};
    Peer guest{server.Port(), "guest"};
    Peer stranger{server.Port(), "stranger"};
};

TEST_F(RoomServerTest, ARoomTakesOneGuestWhoKnowsItsPasswordAndNeverTellsIt) {
    const std::string password = "sesame";
    const uint32_t room = host.Create("Den", password);
    stranger.Create("Hidden", "", false);
    EXPECT_THAT(guest.List(), ElementsAre("Den 1"));
    EXPECT_EQ(guest.Join(room), ResultType_Private_PasswordError);
    EXPECT_EQ(guest.Join(room, "sesam"), ResultType_Private_PasswordError);
    EXPECT_EQ(guest.Join(0), ResultType_Private_NoExistIDTable);

    // Sent without a helper, since Await would pick out one answer and this test needs everything
    // that arrives, in its order.
    guest.Send(5, 202, CMD_GP_C_RequestJoinGameID_Select{room, password, guest.data});
    std::vector<int> order;
    for (const MPInfo& message : guest.Settle()) {
        order.push_back(message.subId);
        EXPECT_FALSE(Contains(std::string(message.data.begin(), message.data.end()), password));
    }
    // The answer to the request, 202, comes last, after the four pieces of news about the room.
    EXPECT_THAT(order, ElementsAre(300, 501, 501, 500, 202));
    EXPECT_EQ(host.Expect<CMD_GP_S_PlazaRoomUserEnter>(5, 501).arrnUserData, guest.data);
    // The password is right this time, so the refusal can only come from the two seats being
    // taken.
    EXPECT_EQ(stranger.Join(room, password), ResultType_Private_NoFreeChair);
}

TEST_F(RoomServerTest, OnlyTheHostKicksDismissesAndStarts) {
    const uint32_t room = host.Create("Den");
    EXPECT_EQ(host.Ready(), ResultType_Private_StartGameFail);
    guest.Join(room);
    EXPECT_EQ(host.Ready(), ResultType_Private_StartGameFail);
    EXPECT_EQ(guest.Kick(host.id), ResultType_Private_NoRightKick);
    EXPECT_EQ(guest.Ask(401, CMD_GP_C_PlazaRoomHostDismiss{room}), ResultType_Private_NoRightDismiss);
    EXPECT_EQ(host.Kick(stranger.id), ResultType_Private_UserNotInRoom);

    // The host of another room has no say in this one.
    stranger.Create("Other");
    // Kick names the room kept here, so overwriting it makes the stranger ask about a room he is
    // not in.
    stranger.room = room;
    EXPECT_EQ(stranger.Kick(guest.id), ResultType_Private_UserNotInRoom);
    EXPECT_THAT(guest.News(), IsEmpty());

    guest.Ready();
    EXPECT_EQ(host.Kick(guest.id), ResultType_Private_Success);
    EXPECT_THAT(guest.News(), ElementsAre(502, 400));
    // The client's record of a room marks an empty seat with user 0, so a kick of user 0 must not
    // count as finding somebody in the seat just emptied.
    EXPECT_EQ(host.Kick(0), ResultType_Private_UserNotInRoom);
    EXPECT_EQ(host.Ready(), ResultType_Private_StartGameFail) << "the seat is no longer ready";
    EXPECT_EQ(host.Ask(401, CMD_GP_C_PlazaRoomHostDismiss{room}), ResultType_Private_Success);
    EXPECT_THAT(guest.List(), ElementsAre("Other 1"));
}

TEST_F(RoomServerTest, ARoomPassesToItsGuestAndClosesWithItsLastPlayer) {
    guest.Join(host.Create("Den"));
    EXPECT_THAT(stranger.List(), ElementsAre("Den 2"));
    host.Close();
    EXPECT_EQ(guest.Await<CMD_GP_S_PlazaRoomHostChange>(5, 500).nIDUserHost, guest.id);
    // The guest is alone in Den by now, and opening another room takes him out of it, which closes
    // it. The stranger hears 303 as Den loses its host, 304 as it closes and 303 for Second.
    guest.Create("Second");
    EXPECT_THAT(stranger.News(), ElementsAre(303, 304, 303));
    EXPECT_THAT(stranger.List(), ElementsAre("Second 1"));

    // Asking for the list also brought the stranger news of later changes. This request ends that,
    // so the closing of Second passes him by until he asks again.
    stranger.Send(5, 301, CMD_GP_C_DisShowPlazaRoom{3500});
    stranger.Settle();
    guest.Leave();
    EXPECT_THAT(stranger.News(), IsEmpty());
    EXPECT_THAT(stranger.List(), IsEmpty());
}

TEST_F(RoomServerTest, ARunningMatchHoldsItsSeatsAndIsReportedAtTheNextLogon) {
    StartMatch();
    EXPECT_EQ(guest.Leave(), ResultType_Private_Playing);
    EXPECT_EQ(host.Kick(guest.id), ResultType_Private_Playing);
    EXPECT_EQ(stranger.Join(host.room), ResultType_Private_Playing);
    // The inner call runs first and opens a room with a free seat, so the refusal is due to the
    // guest's running match and not to the room.
    EXPECT_EQ(guest.Join(stranger.Create("Other")), ResultType_Private_NoInTable);

    guest.Close();
    // The same device logs on again as the same player, and is told of his match without asking.
    // Once the match has ended, the same logon brings nothing.
    EXPECT_THAT(Peer(server.Port(), "guest").News(), ElementsAre(507, 507, 506));
    EndMatch();
    EXPECT_THAT(Peer(server.Port(), "guest").News(), IsEmpty());
}

TEST_F(RoomServerTest, ARoomClosesForEverybodyWhenItsMatchEnds) {
    StartMatch();
    // A room stays on the list while its match runs. Asking for the list is also what lets the
    // stranger hear of the closing below.
    EXPECT_THAT(stranger.List(), ElementsAre("Den 2"));
    EndMatch();
    EXPECT_EQ(stranger.Await<CMD_GP_S_PlazaRoomClose>(5, 304).eReason, PlazaRoomCloseReason_GameEnd);
    for (Peer* player : {&stranger, &guest, &host}) {
        EXPECT_THAT(player->List(), IsEmpty());
        EXPECT_EQ(player->Join(host.room), ResultType_Private_NoExistIDTable);
    }
    // The two meet again in a new room.
    EXPECT_EQ(guest.Join(host.Create("Den")), ResultType_Private_Success);
    EXPECT_THAT(stranger.List(), ElementsAre("Den 2"));
}

/// The real game and its windows, with a scripted player on the other side.
class RoomWindowTest : public OnlineTest {
protected:
    RoomWindowTest() {
        EnterHall();
        // Gives the player the role 50000, which a test later picks inside the room.
        Kestova::UserData::Instance().BuyProbationSkin(50000, {}, true);
        StepSeconds(1);
        Tap("UIHall/Fight");
        StepFrames(2);
    }

    // Waits until the spinner has gone, which covers the player's own request. What another player
    // causes can arrive later and needs AwaitNode.
    void Press(std::string_view path) {
        Tap(path);
        Await([] { return !UINetLoading::IsShown(); });
        StepFrames(2);
    }
    void AwaitNode(std::string_view path) {
        Await([path] { return static_cast<bool>(Scene::Find(path)); });
    }
    static void Fill(std::string_view path, std::string text) {
        Scene::Find(path)->GetComponent<InputField>()->SetValue(std::move(text));
    }
    // A missing node gives an empty text, so a comparison fails with a message instead of the test
    // crashing.
    static std::string TextAt(std::string_view path) {
        const Ref<Node> node = Scene::Find(path);
        return node ? node->GetComponentInChildren<Text>()->GetText() : "";
    }
    /// Closes the message box, and gives what it said.
    std::string TakeMessage() {
        AwaitNode("UIMessageBox");
        StepSeconds(0.5);
        std::string message = TextAt("UIMessageBox/Body");
        Press("UIMessageBox/Close");
        return message;
    }

    void CreateRoom(const std::string& name) {
        // The panel stays open after a refused name, so a second try must not press Create again.
        if (!Scene::Find("NamePanel")) Press("Main/Create");
        Fill("NamePanel/Field", name);
        Press("NamePanel/Sure");
    }
    void JoinOthersRoom() {
        Press("Main/Join");
        Press("Room0/Join");
    }

    // Hands the record straight to the game's dispatcher as if it had come over the login
    // connection, so a test can feed it news that the server has no cause to send.
    static void Hear(int subId, const auto& record) {
        Tonnel::Main::TNMain::Instance->NetMgr->MessageDispatch().MessageDispatch(
            {5, subId, 0, 0, Packet::ByteArray(record).value()}, enSocketType::Login);
    }

    static GameRoomMgr& Rooms() { return GameRoomMgr::Ins(); }
    static uint32_t RoomNumber() { return Parse<uint32_t>(TextAt("Inside/Number/Value")); }

    Peer other{server.Port(), "Ada"};
};

TEST_F(RoomWindowTest, TheHostSeesHisGuestComeGetReadyAndBeKicked) {
    CreateRoom("  ");
    EXPECT_EQ(TakeMessage(), "Give the room a name first");
    CreateRoom("Sixteen letters!");
    EXPECT_EQ(TextAt("Inside/Sign"), "Sixteen letters!");
    Press("Inside/Enter");
    EXPECT_EQ(TextAt("UISimpleMsg"), "Nobody has joined the room yet");

    other.Join(RoomNumber());
    Await([] { return Rooms().m_roominfo.userIds[1] != 0; });
    // The earlier message must vanish first, or the next check could read its old text.
    ASSERT_TRUE(StepUntil([] { return !Scene::Find("UISimpleMsg"); }));
    Press("Inside/Enter");
    EXPECT_EQ(TextAt("UISimpleMsg"), "Not everybody is ready yet!");
    other.Ready();
    AwaitNode("Seat1/ReadyTag");
    EXPECT_EQ(TextAt("Seat1/PlayerName"), "Ada");
    EXPECT_TRUE(Scene::Find("Seat1/Player10000"));

    Press("Inside/Role1");
    AwaitNode("Seat0/Player50000");
    const Bytes sent = other.Await<CMD_GP_S_PlazaRoomUserChangeData>(5, 505).arrnUserData;
    EXPECT_EQ(Packet::Deserialize<C_PlayerData>(sent)->roleid, 50000);

    // The seat empties when the server's word of the kick comes back, which may be after the spinner has gone.
    Press("Seat1/Kick");
    AwaitNode("Seat1/WaitPart");
    EXPECT_FALSE(Scene::Find("UIMessageBox"));
    Press("UIRoom/Back");
    Press("UIRoom/Back");
    EXPECT_TRUE(Scene::Find("UIHall"));
    // The guest was kicked, so the host was the last one in, and the room must close when he goes
    // back to the hall.
    Await([this] { return other.List().empty(); });
}

TEST_F(RoomWindowTest, AGuestIsKickedComesBackAndInheritsTheRoom) {
    other.Create("Den");
    JoinOthersRoom();
    EXPECT_FALSE(Scene::Find("Inside/Kick"));
    // The button names what the next press will do. Three presses leave the guest ready, so the
    // "Ready" label after he is kicked and returns shows that his readiness was not kept.
    for (const char* label : {"Cancel ready", "Ready", "Cancel ready"}) {
        Press("Inside/Enter");
        EXPECT_EQ(TextAt("Inside/Enter"), label);
    }
    other.Kick(GameRoomMgr::userId());
    EXPECT_EQ(TakeMessage(), "The host has removed you from the room.");

    JoinOthersRoom();
    EXPECT_EQ(TextAt("Inside/Enter"), "Ready");
    other.Leave();
    AwaitNode("Seat1/HostTag");
    EXPECT_EQ(TextAt("Inside/Enter"), "Start");
    // Leaving does not clear the number, so the old host can return by it. He gets seat 0, while
    // the new host stays in seat 1 and now has the button to kick him.
    other.Join(other.room);
    AwaitNode("Seat0/Kick");
}

TEST_F(RoomWindowTest, TheListDropsARoomThatChangesAndRefusalsAreShown) {
    other.Create("Den", "sesame");
    Press("Main/Join");
    Press("ListPanel/JoinByNumber");
    EXPECT_EQ(TakeMessage(), "There is no room with that number");
    Press("Room0/Join");
    EXPECT_EQ(TakeMessage(), "Wrong password");

    Peer third(server.Port(), "third");
    third.Join(other.room, "sesame");
    // A room that changes is taken off the shown list, and comes back, now marked as full, only
    // with a refresh.
    AwaitNode("ListPanel/NoRooms");
    Press("ListPanel/Refresh");
    EXPECT_EQ(TextAt("Room0/Join"), "Full");
    Press("Room0/Join");
    EXPECT_FALSE(Scene::Find("UIMessageBox"));

    third.Leave();
    Rooms().EnterRoom(other.room, "sesame");
    AwaitNode("UIRoom/Inside");
}

TEST_F(RoomWindowTest, NonsenseAboutASeatShowsNoFigureAndALostServerClosesTheRoom) {
    CreateRoom("Den");
    Peer stranger(server.Port(), "stranger", 77);
    stranger.Join(RoomNumber());
    AwaitNode("Seat1/Kick");
    // The role 77 has no figure, yet the seat still counts as taken and can be kicked.
    EXPECT_EQ(Scene::Find("Seat1/ModePart")->ChildCount(), 0);

    // The seats are 0 and 1, so news about seat 2 must leave the count of players at 2.
    Hear(501, CMD_GP_S_PlazaRoomUserEnter{RoomNumber(), 2, 9, 0, {}, other.data});
    EXPECT_EQ(Rooms().m_roominfo.curnum, 2);

    server.Stop();
    AwaitNode("UIRoom/Main/Create");
}

TEST_F(RoomWindowTest, NewsOfAnotherRoomOrOfNothingNewChangesNothing) {
    CreateRoom("Den");
    const uint32_t number = RoomNumber();
    int events = 0;
    const auto count = [&events] { ++events; };
    // Added after the room has been created, so that its own events are not counted.
    Rooms().OnPlayerEnter.Add(count);
    Rooms().OnPlayerReadyChange.Add(count);
    Rooms().OnRoomClose.Add(count);
    Rooms().OnListRoomItemChange.Add(count);

    Hear(501, CMD_GP_S_PlazaRoomUserEnter{number + 1, 1, 9, 1, {}, other.data});
    // The player is not ready yet, so this repeats what the game already knows. The records before
    // and after it name a room that is not his.
    Hear(503, CMD_GP_S_PlazaRoomUserReady{GameRoomMgr::userId(), 0});
    Hear(304, CMD_GP_S_PlazaRoomClose{number + 1, PlazaRoomCloseReason_Dismiss});
    StepFrames(2);
    EXPECT_EQ(events, 0);
    EXPECT_EQ(Rooms().m_roominfo.curnum, 1);
    EXPECT_EQ(Rooms().m_roominfo.userIds[1], 0);
    EXPECT_TRUE(Scene::Find("Seat1/WaitPart"));
    EXPECT_TRUE(Scene::Find("UIRoom/Inside"));
}

}  // namespace
