/*
 * Tests the game's web traffic: ranks, analytics, the heartbeat and downloaded advert rules. Some
 * tests talk to the server that OnlineTest provides, others to FakeHost, a small HTTP server on
 * the local machine that runs on its own thread, gives a set answer and records requests. Web
 * enters the hall first and owns a channel to the fake host; Deliver uses it to play a chosen
 * reply to whatever has registered there. Replies cross real sockets, so the tests wait for a
 * condition instead of counting frames.
 */
#include <httplib.h>

#include "data/AllPamConfig.h"
#include "data/profile/UserData.h"
#include "engine/platform/Database.h"
#include "engine/platform/SettingsStore.h"
#include "frame/helpers/CommonTool.h"
#include "game/GameMgr.h"
#include "server/web/WebService.h"
#include "services/adverts/ADCenter.h"
#include "services/analytics/IcQuvMgr.h"
#include "services/analytics/PXMgr.h"
#include "services/web/HallConnect.h"
#include "services/web/RankConnect.h"
#include "services/wire/JsonMessage.h"
#include "services/wire/Reports.h"
#include "services/wire/WebScramble.h"
#include "support/OnlineTest.h"

using namespace MKBasic::Common;
using Kestova::GameMgr;
using Kestova::UserData;
using testing::Contains;
using testing::ElementsAre;
using Tonnel::Main::TNMain;

namespace {

/// A web host that answers whatever the test has set, and remembers what it was asked.
class FakeHost {
public:
    FakeHost() {
        const auto answer = [this](const httplib::Request& request, httplib::Response& response) {
            // Runs on a thread of the HTTP server while the test sets answers and reads requests,
            // so the three share this lock.
            const std::scoped_lock lock(mutex);
            std::string text = request.body;
            // Brings the body back to plain text, so that the tests can compare requests as JSON.
            WebScramble::ThroughRecvMap(text);
            // Path and body are joined by one space; a test gets the body back by cutting at the
            // first space.
            requests.push_back(request.path + " " + text);
            response.status = status;
            response.body = body;
        };
        // Closing each connection after one request leaves no idle one for the shutdown to wait
        // on.
        http.Get(".*", answer).Post(".*", answer).set_keep_alive_max_count(1);
        // Binding before the thread starts settles the port, so the address is known as soon as
        // the constructor is done.
        url = fmt::format("http://127.0.0.1:{}", http.bind_to_any_port("127.0.0.1"));
        thread = std::thread([this] { http.listen_after_bind(); });
        while (!http.is_running()) std::this_thread::yield();
    }
    ~FakeHost() {
        // Must come before the join: the thread returns from listening only once the server is
        // stopped.
        http.stop();
        thread.join();
    }

    void AnswerWith(std::string newBody, int newStatus = 200) {
        const std::scoped_lock lock(mutex);
        body = std::move(newBody);
        status = newStatus;
    }
    // Returns a copy made under the lock, so that a caller can go through it while further
    // requests arrive.
    std::vector<std::string> Requests() {
        const std::scoped_lock lock(mutex);
        return requests;
    }

    std::string url;

private:
    std::mutex mutex;
    std::string body;
    int status = 200;
    std::vector<std::string> requests;
    httplib::Server http;
    std::thread thread;
};

class Web : public OnlineTest {
protected:
    Web() { EnterHall(); }

    /// Sends one request, and waits until the channel has dealt with `reply`.
    void Deliver(const std::string& reply, int status = 200) {
        host.AnswerWith(reply, status);
        // What is asked does not matter. The id inside the reply picks the listener: 20017 stands
        // for {2, 17}, which is 2 times 10000 plus 17.
        channel.Quest({2, 6}, "");
        Await([&] {
            channel.OnUpdate();
            return !channel.IsWaiting();
        });
    }

    // Declared before the channel, whose address is made from it, and therefore also destroyed
    // after it.
    FakeHost host;
    NetMgr channel{host.url + "/m"};
};

TEST_F(Web, TheGameAndOurServerUnderstandEachOther) {
    const HallConnect& hall = HallConnect::Instance();
    Await([&] { return hall.nowTime && hall.Aannouncement && hall.hallSwitch.PlatformSwitch == 1; });
    // Sets the local calendar far off, so that the next check can hold only if today's date is
    // taken from the server.
    Calendar::Set(DateTime::Of(2001, 1, 1));
    EXPECT_EQ(UserData::GetToDay().ToString(), hall.nowTime->Now);

    RankConnect& ranks = *GameMgr::Instance().RankConnect;
    std::vector<std::string> renames;
    ranks.changeName.Add([&](const std::string& name) { renames.push_back(name); });
    const std::string name = RankConnect::NickName();
    UserData::Instance().SetGradingLevel(12);
    Await([&] {
        // Asks again whenever the connection is free, because an early answer may have been made
        // before the new grade was stored.
        if (!GameMgr::Instance().RankNetMgr->IsWaiting())
            ranks.SendQuest(true, RankType::Grading, RankConnect::OwnUser);
        const GameRankListInfo* own = ranks.GetMyRankInfo(RankType::Grading);
        return own && own->Rank == 1 && own->Num == 12;
    });
    ranks.ChangeName("Annabelle");
    ranks.SendCountryID(86);
    EXPECT_THAT(renames, Contains(name)) << "a board tells the own name";
    // The nine letters of "Annabelle" come back cut to six.
    Await([&] { return !renames.empty() && renames.back() == "Annabe" && RankConnect::CountryID() == 86; });
    EXPECT_EQ(RankConnect::NickName(), "Annabe");

    StepSeconds(15);
    const Ref<PXSDK::PXMgr> heartbeat = Scene::FindComponent<PXSDK::PXMgr>();
    Await([&] { return heartbeat->dataStruct.has_value(); });
    EXPECT_FALSE(PXSDK::PXMgr::IsClear());

    Database stored(server.DataFolder() / "web.db");
    for (const std::string key : {"GameLogin", "Public_OnlineTime_XK", "A--D--S+3+1+house-reward+1"}) {
        // Waits for each key by itself, as the events are stored independently of one another.
        Await([&] { return stored.FirstRow("SELECT 1 FROM events WHERE key = ?", key).has_value(); });
    }
}

TEST_F(Web, APlayerHasOneRowWhicheverDevicesHeHasPlayedOn) {
    const auto awaitRows = [&](const std::vector<float>& wanted) {
        RankConnect& ranks = *GameMgr::Instance().RankConnect;
        Await([&] {
            if (!GameMgr::Instance().RankNetMgr->IsWaiting())
                ranks.SendQuest(true, RankType::Grading, RankConnect::OwnUser);
            const RankConnect::Rows* rows = ranks.GetListInfo(RankType::Grading);
            // Compares the Num column in board order, so {20, 12} checks the ranking as well as
            // the number of rows.
            return rows && std::ranges::equal(*rows, wanted, {}, &GameRankListInfo::Num);
        });
    };
    // Bears the own user id under the machine id of another device, which like the real one has 31
    // characters.
    GameRank elsewhere{.Machine = std::string(31, 'e'),
                       .NickName = "Ann",
                       .RankType = RankType::Grading,
                       .Num = 20,
                       .Userid = UserData::Instance().UserId()};
    // He played on the other device before this one.
    server.Ask([&](Server::Peers& peers) {
        for (const std::string& machine : {elsewhere.Machine, CommonTool::GetMachineID31()}) {
            peers.Web().NoteLogon(UserData::Instance().UserId(), machine);
        }
    });
    GameMgr::Instance().RankNetMgr->Send(elsewhere);
    awaitRows({20});
    UserData::Instance().SetGradingLevel(12);
    // The row of the other device is gone although its 20 was the better result: the device he
    // logged on with last takes its place.
    awaitRows({12});

    // A device that merely names him removes nothing.
    GameMgr::Instance().RankNetMgr->Send(elsewhere);
    awaitRows({20, 12});
}

TEST_F(Web, RepliesGoToTheFirstListenerOfTheirOwnIdAndFailuresToNone) {
    std::vector<std::string> heard;
    channel.RegisterListener({2, 17}, [&](const std::string& payload) { heard.push_back("first " + payload); });
    // Registered second for the same id, so it is never called.
    channel.RegisterListener({2, 17}, [&](const std::string& payload) { heard.push_back("second " + payload); });
    channel.ResisterErrorListener([&] { heard.push_back("error"); });

    const std::string reply = WebReply{20017, "x"}.ToBody();
    // Four bytes are enough for the id and give an empty payload, hence "first " with nothing
    // after it. Three bytes hold no complete id, and 20018 has no listener.
    for (const std::string& body : {reply, reply.substr(0, 4), reply.substr(0, 3), WebReply{20018, "x"}.ToBody()}) {
        Deliver(body);
    }
    Deliver(reply, 500);
    Deliver(reply + std::string(2 << 20, ' '));
    // Six deliveries leave four entries. Two reach the first listener, two are reported as errors
    // and two pass without a word; a failed status and a reply of more than two mebibytes are not
    // handed on as payload.
    EXPECT_THAT(heard, ElementsAre("first x", "first ", "error", "error"));
}

TEST_F(Web, RubbishLeavesTheBoardsAndTheNameAsTheyWere) {
    RankConnect ranks(channel);
    const std::string name = RankConnect::NickName();
    // A good answer comes first, so that there is a board for the rubbish to damage.
    Deliver(WebReply{20006, R"({"list": [{"Rank": 1}], "UserRank": 4, "RankType": 2})"}.ToBody());
    // Each payload is tried under both ids, ten deliveries in all. Some are not JSON, and others
    // are well formed but hold the wrong type or no usable name.
    for (const char* payload : {"", "null", "<html>", R"({"list": 3, "RankType": 2})", R"({"NickName": ""})"}) {
        for (const uint32_t id : {20006, 20008}) Deliver(WebReply{id, payload}.ToBody());
    }
    EXPECT_EQ(ranks.GetListInfo(RankType::Grading)->size(), 1u);
    EXPECT_EQ(ranks.GetMyRankInfo(RankType::Grading)->Rank, 4);
    EXPECT_EQ(RankConnect::NickName(), name);
}

TEST_F(Web, OurAnalyticsAnnouncesTheDeviceAndSendsAValueUnderItsOwnKey) {
    using namespace IC::IcQuv;
    IcQuvConfig settings;
    settings.TypeID = 3;
    settings.Url = host.url + "/events";
    IcQuvMgr backend(settings);
    backend.SendEvent("Skin", "3");
    // Two requests are due although one event was sent: the backend announces the device on its
    // own.
    Await([&] { return host.Requests().size() >= 2; });
    // Each is posted by itself, so they may arrive in either order.
    std::map<std::string, IcQuvStruct> events;
    for (const std::string& request : host.Requests()) {
        const auto event = JsonMessage::Deserialize<IcQuvStruct>(request.substr(request.find(' ') + 1)).value();
        events[event.MainKey] = event;
    }
    EXPECT_THAT(events.at(IcQuvConst::GameLogin).Dic.ToText(), testing::HasSubstr(IcQuvConst::TeleOperators));
    // The value travels in the dictionary under the event's own key, and the sub key stays empty.
    EXPECT_EQ(events.at("Skin").Dic.ToText(), R"({"Skin":"3"})");
    for (const auto& [key, event] : events) {
        EXPECT_EQ(event.TypeID, 3);
        EXPECT_EQ(event.SubKey, "");
        EXPECT_EQ(event.Machine.size(), 31u);
    }
}

// An answer for a player who has no row carries no name, and an empty one would be taken for a rename.
TEST_F(Web, ABoardAnswerTellsTheOwnNameFirst) {
    RankConnect ranks(channel);
    std::vector<std::string> heard;
    // Both listeners write to one list, which is what makes their order visible.
    ranks.changeName.Add([&](const std::string& name) { heard.push_back("name " + name); });
    ranks.OnGetResult.Add([&](RankType board) { heard.push_back(fmt::format("board {}", static_cast<int>(board))); });
    Deliver(WebReply{20006, R"({"list": [], "UserNickName": "Bea", "RankType": 2})"}.ToBody());
    Deliver(WebReply{20006, R"({"list": [], "RankType": 3})"}.ToBody());
    EXPECT_THAT(heard, ElementsAre("name Bea", "board 2", "board 3"));
}

TEST_F(Web, ABoardIsAskedForOnceAMinuteAndValuesHaveTwoDecimals) {
    RankConnect ranks(channel);
    server.Stop();
    frameSeconds = 0.25;
    std::vector<bool> asked;
    // The steps add up to 0, 30, 61, 62 and 121 seconds. At 30 the minute is not over, at 61 it
    // is, and at 62 the request is forced. The last comes 59 seconds after the forced one and is
    // refused, so a forced request starts the minute anew.
    for (const auto& [seconds, isForced] : {std::pair{0, false}, {30, false}, {31, false}, {1, true}, {59, false}}) {
        StepSeconds(seconds);
        ranks.SendQuest(isForced, RankType::Grading, 5);
        // Comes before the check, so that a request of its own would show up in the rounds that
        // expect none.
        ranks.ChangeName("");
        asked.push_back(channel.IsWaiting());
        // Drops the pending request; otherwise the next round would find the channel waiting and
        // count as asked.
        channel.Clear();
    }
    EXPECT_THAT(asked, ElementsAre(true, false, true, true, false));

    // 1.236 is sent as 1.24. Only the start and end of the request are compared, since the machine
    // id in between differs.
    ranks.SendRequest(1.236f, RankType::Grading, 5);
    const auto isSubmission = [](const std::string& request) {
        return request.starts_with(R"(/m20005 {"KindID":6,"Machine":")") &&
               request.ends_with(R"("RankType":2,"Num":1.24,"Userid":5})");
    };
    Await([&] { return std::ranges::any_of(host.Requests(), isSubmission); });
}

TEST_F(Web, OnlyARefusalEndsTheHeartbeat) {
    AllPamConfig::Instance().WebUrl = host.url;
    const Ref<PXSDK::PXMgr> heartbeat = Scene::FindComponent<PXSDK::PXMgr>();
    host.AnswerWith("<html>");
    // Filled by hand, so that its disappearance shows that the unreadable answer has been dealt
    // with.
    heartbeat->dataStruct.emplace();
    heartbeat->SendHeartBeat();
    Await([&] { return !heartbeat->dataStruct; });
    EXPECT_FALSE(PXSDK::PXMgr::IsClear());

    host.AnswerWith(R"({"Result": "1"})");
    heartbeat->SendHeartBeat();
    Await(PXSDK::PXMgr::IsClear);
}

// The device id is full of characters with a meaning of their own in a query, such as & and %,
// plus one outside ASCII. If the signed value and the value the server reads back differed, the
// signature would not match.
TEST_F(Web, TheHeartbeatSignsTheDevicesValuesAsTheyAreAndSendsThemEscaped) {
    SettingsStore::Current().SetString("DeviceId", "a&b c+%é=");
    const Ref<PXSDK::PXMgr> heartbeat = Scene::FindComponent<PXSDK::PXMgr>();
    // Forgets any earlier answer, so that the wait below ends with the answer to this heartbeat.
    heartbeat->dataStruct.reset();
    heartbeat->SendHeartBeat();
    Await([&] { return heartbeat->dataStruct.has_value(); });
    EXPECT_EQ(heartbeat->dataStruct->Result, "0");
    EXPECT_FALSE(PXSDK::PXMgr::IsClear());
}

TEST_F(Web, DownloadedRulesWaitForTheAdvertThatIsPlayingAndRubbishIsSkipped) {
    // Its answer is valid JSON without any rules, and the centre has to go on to the second
    // address.
    FakeHost rubbish;
    rubbish.AnswerWith("{}");
    host.AnswerWith(
        R"({"ADInfo": [{"Id": 1, "ADMgrType": 3, "ADId": "house-shop"}], "RuleInfo": [{"Id": 9, "Ads": [1]}]})");
    MKBasic::AD::ADCenter centre({rubbish.url, host.url}, nullptr);
    std::vector<std::string> results;
    centre.OnResult.Add([&](int, const std::string& error) { results.push_back(error); });
    // Rule 0 can be loaded and played while the download is still under way.
    centre.Load(0);
    centre.OnUpdate();
    centre.Play(0);
    Await([&] {
        centre.OnUpdate();
        return !centre.IsDownloading();
    });
    // The download is finished, but its rules are held back because an advert is playing. They
    // take effect once it has been collected and the centre updated.
    EXPECT_FALSE(centre.GetRule(9));

    StepSeconds(6);
    Tap("UIHouseAdvert/Collect");
    centre.OnUpdate();
    EXPECT_THAT(results, ElementsAre(""));
    EXPECT_TRUE(centre.GetRule(9));
}

TEST_F(Web, OfflineNothingIsSent) {
    TNMain::isOnlineGame = false;
    channel.Quest({2, 6}, "");
    channel.OnUpdate();
    EXPECT_FALSE(channel.IsWaiting());
    StepFrames(10);
    EXPECT_TRUE(host.Requests().empty());
}

}  // namespace
