/*
 * Plays the LAN mode of the running game over real loopback sockets while the test takes the part
 * of the other device. That part is either a host, reached through a listening socket, or a joiner
 * that connects to the game. Between game frames an open link is polled into one list of messages,
 * and waiting for a message uses that list up. The tests then judge the game by its screens, its
 * network type and its match data.
 */
#include <random>

#include <netinet/in.h>
#include <unistd.h>

#include "data/AllPamConfig.h"
#include "data/profile/GrowSysHelper.h"
#include "data/profile/UserData.h"
#include "engine/ui/InputField.h"
#include "game/GameMgr.h"
#include "lockstep/lan/LanGameMgr.h"
#include "lockstep/match/Lockstep.h"
#include "lockstep/match/MiniKestovaData.h"
#include "net/lan/LanMessage.h"
#include "net/lan/LanNetMgr.h"
#include "net/lan/LanSockets.h"
#include "net/transport/NetMgr.h"
#include "support/GameTest.h"

namespace {

using namespace LanGame::LanDefing;
using namespace MKBasic::Net;
using namespace MKFrameSync::Network;
using testing::HasSubstr;
using testing::Not;
using Tonnel::Main::TNMain;

constexpr const char* Loopback = "127.0.0.1";
constexpr const char* LoopbackBroadcast = "127.255.255.255";

/// The game in its lobby, on loopback. The test plays the other device.
class LanGameTest : public GameTest {
protected:
    // Runs after otherHost has been built as a member, so its port can be read here. Zero as the
    // LAN port lets the system pick a free one, and the long time-out keeps silence from ending a
    // link until a test sets it to zero.
    LanGameTest() {
        Settings().LanListenAddress = Loopback;
        Settings().LanBroadcastAddress = LoopbackBroadcast;
        Settings().LanPort = 0;
        // The number of a port that is held for the whole test, so no other test has it.
        Settings().LanDiscoveryPort = otherHost.Port();
        Settings().LanTimeOut = 600;
        Kestova::GameMgr::Instance().OpenHall();
        StepSeconds(1);
        Press("UIHall/LanTest");
    }

    static AllPamConfig& Settings() { return AllPamConfig::Instance(); }
    static NetMgr& Sockets() { return *TNMain::Instance->NetMgr; }
    static std::string TextAt(std::string_view path) { return Scene::Find(path)->GetComponent<Text>()->GetText(); }

    void Press(std::string_view path) {
        Tap(path);
        StepSeconds(0.5);
    }

    /// Loopback delivers within the call that sends, so frames are all that is needed.
    void Until(const std::function<bool()>& condition) {
        // Each poll first collects what the link has received, so a condition may look at heard.
        // Before a connection there is no link, and only the condition runs.
        const auto poll = [&] {
            if (other) std::ranges::move(other->Poll(), std::back_inserter(heard));
            return condition();
        };
        if (!StepUntil(poll, 600)) Fail("what the test waits for has not happened");
    }

    MPInfo Await(int sub, int main = 200) {
        const auto isIt = [=](const MPInfo& message) { return message.Is(main, sub); };
        Until([&] { return std::ranges::any_of(heard, isIt); });
        MPInfo message = *std::ranges::find_if(heard, isIt);
        // The other collected messages go too, so two that arrive together cannot be awaited one
        // after the other.
        heard.clear();
        return message;
    }

    template <class Record>
    void Say(int sub, const Record& record, int main = 200) {
        other->Send({.mainId = main, .subId = sub, .data = Packet::ByteArray(record).value()});
    }
    void Say(int sub) { other->Send({.mainId = 200, .subId = sub, .data = NoRecord}); }

    // Only the role varies; the third order stays that of role 30000. Card(-5) is therefore wrong
    // in its role alone.
    static CMD_PlayerDataShell Card(int role = 30000) {
        return {"小虎", role, {}, GrowSysHelper::GetRoleThirdOrder(30000)};
    }

    void TypeAddress(const std::string& address) {
        // After a refused address the form is still open, and the two presses that lead to it are
        // skipped.
        if (Scene::Find("Modes")) {
            Press("Join/Choose");
            Press("ByAddress");
        }
        Scene::Find("Form/Field")->GetComponent<InputField>()->SetValue(address);
        Press("Form/Connect");
    }

    void JoinOther(const CMD_PlayerDataShell& hostsCard = Card()) {
        TypeAddress(fmt::format("{}:{}", Loopback, otherHost.Port()));
        Until([&] { return (other = otherHost.Accept()) != nullptr; });
        const auto own = Packet::Deserialize<CMD_PlayerDataShell>(Await(SUB_C_PLAYERDATA).data).value();
        // Chair 1 first, then the list of both players with the game's own card sent back to it. A
        // list that comes without a chair means that the room is full, as the test of failed joins
        // shows.
        Say(SUB_S_PLAYERCHAIR, CMD_S_PlayerChaire{1});
        Say(SUB_S_PLAYERDATA, CMD_S_PlayersData{0, {0, 1}, {hostsCard, own}});
        Until([] { return Scene::Find("Chair1/Ready"); });
    }

    void StartAsJoiner() {
        Say(SUB_S_GAME_CONFIG, CMD_S_GameConfig{100, 30});
        Say(SUB_S_GAME_STATUS, CMD_S_GameStatus(), 100);
        // The room goes away whether the match starts or is refused, so callers check which it
        // was.
        Until([] { return !Scene::Find("Room"); });
    }

    /// Told so at once, and from the settlement back to the lobby.
    void ExpectWonAlone() {
        Until([] { return Scene::Find("UISimpleMsg"); });
        EXPECT_THAT(Scene::Find("UISimpleMsg")->GetComponentInChildren<Text>()->GetText(),
                    HasSubstr("has left the match, so you win"));
        Until([] { return Scene::Find("UIGameSettle"); });
        const Kestova::MiniKestovaData& match = *Kestova::GameMgr::Instance().GameData;
        // Compared with the game's own chair, so the check serves for a joiner in chair 1 and for
        // a host in chair 0.
        EXPECT_EQ(match.GetSettleData().chair, static_cast<int>(match.selfChair));
        StepSeconds(5);
        Press("UIGameSettle/Continue");
        // The win may have raised the grading.
        Until([] { return Scene::Find("UIHall") || Scene::Find("UIGameOverGrading/Continue"); });
        if (Scene::Find("UIGameOverGrading")) Press("UIGameOverGrading/Continue");
        Until([] { return Scene::Find("UIHall"); });
        EXPECT_EQ(Sockets().m_NetType, NetType::Network);
        Press("UIHall/LanTest");
    }

    void ExpectMessageAndHall(const char* words) {
        Until([] { return Scene::Find("UIMessageBox"); });
        EXPECT_THAT(TextAt("UIMessageBox/Message"), HasSubstr(words));
        EXPECT_TRUE(Scene::Find("UIHall") && !Scene::Find("UIGame"));
        EXPECT_EQ(Sockets().m_NetType, NetType::Network);
        // Holds only while no match has been counted in this test, so a mishap that ends here must
        // come before one that ends in a win.
        EXPECT_EQ(Kestova::UserData::Instance().MyRoleData->StandingsData.allGameCounts.Value(), 0);
        StepSeconds(0.5);
        Press("UIMessageBox/Sure");
        Press("UIHall/LanTest");
    }

    LanListener otherHost{Loopback, 0};
    std::unique_ptr<LanLink> other;
    std::vector<MPInfo> heard;
};

TEST_F(LanGameTest, HostsAreListedByTheirNamesAndEachFailureToJoinIsExplained) {
    Press("Join/Choose");
    LanBroadcast air(LanBroadcast::Role::Sender, LoopbackBroadcast, otherHost.Port());
    // Neither bytes that form no announcement nor one with a foreign key may add a room, and the
    // same host heard twice must stay one entry.
    air.Send({1, 2, 3});
    air.Send(Packet::ByteArray(Announcement{7, 7, "Another game"}).value());
    for (int times = 0; times < 2; ++times) {
        air.Send(Packet::ByteArray(Announcement{Announcement::Key, otherHost.Port(), "小虎"}).value());
    }
    Until([] { return Scene::Find("Hosts/Entry"); });
    EXPECT_EQ(Sockets().Lan().ServerRooms().size(), 1u);
    EXPECT_EQ(TextAt("Entry/Name"), "小虎");

    Press("Entry/Enter");
    Until([&] { return (other = otherHost.Accept()) != nullptr; });
    Say(SUB_S_PLAYERDATA, CMD_S_PlayersData{0, {0, 1}, {Card(), Card()}});
    Until([] { return Scene::Find("Modes"); });
    EXPECT_THAT(TextAt("UILAN/Hint"), HasSubstr("full"));

    TypeAddress("next door");
    EXPECT_THAT(TextAt("UILAN/Hint"), HasSubstr("not an address"));
    Scene::Find("Form/Field")->GetComponent<InputField>()->SetValue("127.0.0.");
    EXPECT_THAT(TextAt("UILAN/Hint"), Not(HasSubstr("not an address")));
    TypeAddress("127.0.0.1:1");
    Until([] { return Scene::Find("Modes"); });
    EXPECT_THAT(TextAt("UILAN/Hint"), HasSubstr("Nobody"));

    // The test's own listener holds this port, so the game cannot open it to host.
    Settings().LanPort = otherHost.Port();
    Press("Host/Choose");
    EXPECT_THAT(TextAt("UILAN/Hint"), HasSubstr("cannot host"));

    JoinOther(Card(-5));
    // The LAN carries the game's socket alone.
    EXPECT_TRUE(Sockets().IsSocketConnect(enSocketType::Game));
    EXPECT_FALSE(Sockets().IsSocketConnect(enSocketType::Login));
    StartAsJoiner();
    EXPECT_THAT(TextAt("UILAN/Hint"), HasSubstr("cannot be played"));
    Press("UILAN/Close");
    EXPECT_FALSE(Scene::Find("UILAN"));
    EXPECT_EQ(Sockets().m_NetType, NetType::Network);
}

TEST_F(LanGameTest, AHostThatVanishesOrFallsSilentLosesTheMatchAndOneThatSendsRubbishCostsIt) {
    // The one that counts no match first.
    const std::pair<std::function<void()>, const char*> mishaps[] = {
        {[&] {
             Say(SUB_S_ROUND_END, CMD_RoundEnd{9, WinType::WinChair0});
         },
         "cannot be played"},
        {[&] { other.reset(); }, "so you win"},
        {[&] { Settings().LanTimeOut = 0; }, "so you win"},
    };
    for (const auto& [happen, words] : mishaps) {
        Settings().LanTimeOut = 600;
        JoinOther();
        StartAsJoiner();
        ASSERT_TRUE(Scene::Find("UIGame"));
        std::minstd_rand chance;
        for (int count = 0; count < 200; ++count) {
            Bytes noise(chance() % 40);
            std::ranges::generate(noise, [&] { return static_cast<uint8_t>(chance()); });
            // The remainder stays below SUB_S_GAME_END, so the noise cannot end the match by its
            // id. The messages are whole; only the bodies, 0 to 39 bytes long, are random.
            other->Send({.mainId = 200, .subId = count % SUB_S_GAME_END, .data = noise});
        }
        StepSeconds(1);
        happen();
        if (std::string_view(words).ends_with("win")) {
            ExpectWonAlone();
        } else {
            ExpectMessageAndHall(words);
        }
    }
}

TEST_F(LanGameTest, BytesThatAreNoMessageCutTheHostOffAndLoseHimTheMatch) {
    // A plain socket, because a LanLink sends whole messages and this test needs stray bytes. Port
    // 0 lets the system choose, and getsockname reads the choice back after bind.
    const int listener = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{.sin_family = AF_INET, .sin_port = 0, .sin_addr = {htonl(INADDR_LOOPBACK)}, .sin_zero = {}};
    socklen_t size = sizeof address;
    auto* generic = reinterpret_cast<sockaddr*>(&address);
    ASSERT_TRUE(bind(listener, generic, size) == 0 && listen(listener, 1) == 0 &&
                getsockname(listener, generic, &size) == 0);
    TypeAddress(fmt::format("{}:{}", Loopback, ntohs(address.sin_port)));
    const int host = accept(listener, nullptr, nullptr);

    Bytes stream;
    const auto add = [&](int main, int sub, const auto& record) {
        LanMessage::Append(stream, {.mainId = main, .subId = sub, .data = Packet::ByteArray(record).value()});
    };
    add(200, SUB_S_PLAYERCHAIR, CMD_S_PlayerChaire{1});
    add(200, SUB_S_PLAYERDATA, CMD_S_PlayersData{0, {0, 1}, {Card(), Card()}});
    add(200, SUB_S_GAME_CONFIG, CMD_S_GameConfig{100, 30});
    add(100, SUB_S_GAME_STATUS, CMD_S_GameStatus());
    EXPECT_EQ(write(host, stream.data(), stream.size()), std::ssize(stream));
    Until([] { return Scene::Find("UIGame"); });
    // Read as a head, r and u give a length of 114 + 117 * 256 = 30066, and the two b's a type of
    // 25186 where a message has 10000. The socket is closed only after the win, so the win comes
    // from these bytes and not from a lost connection.
    EXPECT_EQ(write(host, "rubbish", 7), 7);
    ExpectWonAlone();
    close(host);
    close(listener);
}

TEST_F(LanGameTest, AJoinerAsksForMissingFramesAndThenPlaysOn) {
    int steps = 0;
    Kestova::Lockstep::Instance().OnStep.Add([&] { ++steps; });
    JoinOther();
    EXPECT_EQ(TextAt("UILAN/Hint"), "Connected to the host");
    Press("Chair1/Ready");
    Press("Chair1/Ready");
    Until([] { return true; });
    EXPECT_EQ(std::ranges::count(heard, +SUB_C_GAME_READY, &MPInfo::subId), 1);
    StartAsJoiner();

    for (const uint32_t first : {0, 21}) {
        // Frame 19 arrives with none before it, so the gap starts at 0 and the request must name
        // 0. The resend brings 0 to 19, frame 20 follows on, and 21 frames of three steps each
        // make 63. The second pass leaves a gap from 21 in mid-match and ends at 42 frames, 126
        // steps.
        Say(SUB_S_UPDATE_FRAME, CMD_S_UpdateFrame{first + 19, {}});
        EXPECT_EQ(Packet::Deserialize<CMD_C_ReqRetransmit>(Await(SUB_C_REQUEST_RETRANSMIT).data)->FromIndex, first);
        Say(SUB_S_REUPDATE_FRMAE_BEGIN);
        Say(SUB_S_REUPDATE_FRMAE, CMD_S_ReUpdateFrame{first + 19, std::vector<OneFrame>(20)});
        Say(SUB_S_REUPDATE_FRMAE_END);
        // Having run dry it must not ask for the next frame: a host would never answer.
        StepSeconds(1);
        Say(SUB_S_UPDATE_FRAME, CMD_S_UpdateFrame{first + 20, {}});
        Until([&] { return steps == 3 * static_cast<int>(first + 21); });
    }
}

TEST_F(LanGameTest, AHostKeepsSendingThroughAFreezeAndSettlesWhenTheJoinerGoes) {
    Press("Host/Choose");
    EXPECT_TRUE(Scene::Find("Chair0/Owner") && !Scene::Find("Chair0/Ready") && !Scene::Find("Chair1/Card"));
    // The system chose the port, so it has to be read from the address the game reports.
    const IPEndPoint host = NetworkHelper::ToIPEndPoint(Sockets().Lan().HostAddress());
    other = LanLink::Connect(host.host, host.port);
    Until([&] { return other->IsOpen(); });
    Say(SUB_C_PLAYERDATA, Card());
    Until([] { return Scene::Find("Chair1/Card"); });
    EXPECT_EQ(TextAt("Chair1/Kind"), "Scientist");
    EXPECT_THAT(TextAt("UILAN/Hint"), HasSubstr(Sockets().Lan().HostAddress()));
    Say(SUB_C_GAME_READY);
    // Nothing is pressed for the host: the joiner's two messages are enough to start the frames.
    Say(1, CMD_GF_GameOption(), 100);
    Await(SUB_S_UPDATE_FRAME);

    Time::SetScale(0);
    // Await has just emptied the list, so the messages counted here came after the frame it found,
    // with game time standing still.
    Until([&] { return heard.size() > 30; });
    other.reset();
    ExpectWonAlone();
    EXPECT_EQ(Sockets().Lan().HostAddress(), "");
}

}  // namespace
