#include <fstream>

#include <httplib.h>

#include "server/web/WebService.h"
#include "services/wire/WebScramble.h"
#include "support/EngineTest.h"
#include "support/TestServer.h"

using namespace MKBasic::Common;
using testing::ElementsAre;

namespace {

const std::string Ann(31, 'a'), Bob(31, 'b'), Cat(31, 'c');

class WebSide : public testing::Test {
protected:
    httplib::Client Client(const char* from = "127.0.0.1") const {
        httplib::Client client("127.0.0.1", server.Port() + 2);
        client.set_interface(from);
        return client;
    }

    httplib::Result Post(const std::string& path, std::string text, const char* from = "127.0.0.1") const {
        WebScramble::ThroughSendMap(text);
        return Client(from).Post(path, text, "application/octet-stream");
    }
    httplib::Result Post(uint32_t id, std::string text, const char* from = "127.0.0.1") const {
        return Post(fmt::format("/GameStatic.asmx/GameStaticData{}", id), std::move(text), from);
    }

    /// As the platform server tells it.
    void LogOn(const std::string& machine, uint32_t user) {
        server.Ask([&](Server::Peers& peers) { peers.Web().NoteLogon(user, machine); });
    }

    template <class Reply, IMessage Request>
    Reply Ask(const Request& request) const {
        const WebReply reply =
            WebReply::FromBody(Post(Request::Id.Number(), JsonMessage::Serialize(request))->body).value();
        EXPECT_EQ(reply.id, Request::Id.Number());
        return JsonMessage::Deserialize<Reply>(reply.payload).value_or(Reply());
    }

    void Submit(const std::string& machine, int user, const std::string& name, float value) const {
        Ask<GameRankList>(GameRank{
            .Machine = machine, .NickName = name, .RankType = RankType::Grading, .Num = value, .Userid = user});
    }
    GameRankList Board(const std::string& machine, int user) const {
        return Ask<GameRankList>(
            PlayerRankDataQuest{.Machine = machine, .rankType = RankType::Grading, .Userid = user});
    }
    std::vector<std::string> Rows() const {
        std::vector<std::string> rows;
        for (const GameRankListInfo& row : Board(Cat, 0).list) {
            rows.push_back(fmt::format("{} {} {}{}", row.Rank, row.NickName, row.Num, row.Machine));
        }
        return rows;
    }
    int Redeem(const std::string& code) const {
        return Ask<ExchangeCodeGood>(ExchangeCode{.Machine = Ann, .Code = code, .UserID = 1}).GoodNum;
    }
    int RedemptionStatus(const std::string& machine, int user, const char* from) const {
        const ExchangeCode quest{.Machine = machine, .Code = "guess", .UserID = user};
        return Post(ExchangeCode::Id.Number(), JsonMessage::Serialize(quest), from)->status;
    }

    TestServer server;
};

TEST_F(WebSide, BoardsAreOrderedKeptAndChangedOnlyByTheirOwners) {
    LogOn(Cat, 1);
    LogOn(Ann, 1);
    LogOn(Bob, 2);
    Submit(Ann, 1, "Ann", 5);
    Submit(Bob, 2, "Bob", 9);
    Submit(Bob, 2, "Bob", 5);
    Submit(Ann, 1, "Ann", 5);
    Submit(Cat, 1, "');--", 1.25f);
    Ask<ChangeNameBack>(ChangeNameQuest{.Machine = Bob, .NickName = "小雨"});
    Ask<CountryBack>(GameRankCountry{.Machine = Bob, .CountryID = 86});
    server.Stop();
    server.Start();

    EXPECT_THAT(Rows(), ElementsAre("1 Ann 5", "2 小雨 5", "3 ');-- 1.25"));
    EXPECT_EQ(Board(Bob, 2).UserRank, 2);
    EXPECT_EQ(Board(Bob, 2).UserCountryID, 86);
    EXPECT_EQ(Board(Bob, 7).UserRank, 0);
    EXPECT_TRUE(Ask<GameRankList>(PlayerRankDataQuest{.Machine = Ann, .rankType = RankType::SuperLeague}).list.empty());
}

TEST_F(WebSide, ACodePaysOnceAndABrokenEditKeepsTheLastSettings) {
    const auto write = [&](const char* text) { std::ofstream(server.DataFolder() / "web.json") << text; };
    LogOn(Ann, 1);
    write(R"({"PlatformSwitch": 1, "Codes": [{"Code": "One", "GoodNum": 7}, {"Code": "Two", "GoodNum": 8}]})");
    EXPECT_EQ(Redeem("none"), 0);
    EXPECT_EQ(Redeem(" ONE "), 7);
    server.Stop();
    server.Start();
    LogOn(Ann, 1);
    write("{");
    EXPECT_EQ(Redeem("one"), 0);
    EXPECT_EQ(Redeem("two"), 8);
}

TEST_F(WebSide, WritesComeOnlyFromADeviceOnWhichTheirUserHasLoggedOn) {
    std::ofstream(server.DataFolder() / "web.json")
        << R"({"PlatformSwitch": 1, "Codes": [{"Code": "One", "GoodNum": 7}]})";
    LogOn(Ann, 1);
    LogOn(Bob, 1);
    LogOn(Bob, 2);
    const auto from = [](const std::string& machine, int user) {
        return fmt::format(
            R"({{"Machine": "{}", "Userid": {}, "UserID": {}, "NickName": "Eve", "RankType": 2, "Num": 6, )"
            R"("CountryID": 1, "Code": "one"}})",
            machine, user, user);
    };
    for (const uint32_t id : {GameRank::Id.Number(), ChangeNameQuest::Id.Number(), GameRankCountry::Id.Number(),
                              ExchangeCode::Id.Number()}) {
        EXPECT_EQ(Post(id, from(Cat, 1))->status, 403) << id;
    }
    // The device has been Bob's since.
    for (const uint32_t id : {GameRank::Id.Number(), ExchangeCode::Id.Number()}) {
        EXPECT_EQ(Post(id, from(Bob, 1))->status, 403) << id;
    }
    EXPECT_TRUE(Rows().empty());
    EXPECT_EQ(Redeem("one"), 7);
}

TEST_F(WebSide, GuessingCodesIsSlowedDownByDeviceAndByAddress) {
    for (const std::string& machine : {Ann, Bob}) LogOn(machine, machine == Ann ? 1 : 2);
    std::vector<int> statuses;
    for (int guess = 0; guess < 8; ++guess) statuses.push_back(RedemptionStatus(Ann, 1, "127.0.0.2"));
    // Five in a row, and then one in twenty seconds.
    EXPECT_THAT(statuses, ElementsAre(200, 200, 200, 200, 200, 429, 429, 429));
    EXPECT_EQ(RedemptionStatus(Bob, 2, "127.0.0.2"), 200);

    int refused = 0;
    for (int user = 10; user < 40; ++user) {
        const std::string machine = fmt::format("{:031}", user);
        LogOn(machine, user);
        refused += RedemptionStatus(machine, user, "127.0.0.3") == 429;
    }
    // Twenty in a row, and then one in five seconds.
    EXPECT_GE(refused, 1);
    EXPECT_LE(refused, 10);
    EXPECT_EQ(RedemptionStatus(Bob, 2, "127.0.0.4"), 200);
}

TEST_F(WebSide, MalformedRequestsGetAnErrorAndChangeNothing) {
    LogOn(Ann, 1);
    Submit(Ann, 1, "Ann", 5);
    const auto from = [](const std::string& machine, const std::string& members) {
        return fmt::format(R"({{"Machine": "{}", "Userid": 1, {}}})", machine, members);
    };
    const std::pair<uint32_t, std::string> requests[] = {
        {20005, ""},
        {20005, "[1]"},
        {20005, from("", R"("NickName": "Eve", "RankType": 2, "Num": 6)")},
        {20005, from(Ann, R"("NickName": "Ann", "RankType": 9, "Num": 6)")},
        {20005, from(Ann, R"("NickName": "Ann", "RankType": 2, "Num": 1e30)")},
        {20005, from(Ann, R"("NickName": "Ann", "RankType": 2, "Num": "6")")},
        {20005, from(Ann, R"("NickName": "Ann", "RankType": 2, "Num": 6)" + std::string(5000, ' '))},
        {20008, from(Ann, R"("NickName": "")")},
        {20008, from(Ann, R"("NickName": "Annabel")")},
        {20008, from(Ann, R"("NickName": "A\nn")")},
        {20008, from(Ann, R"("NickName": "A\u202en")")},
        {20005, from(Ann, R"("NickName": "\u200b", "RankType": 2, "Num": 6)")},
        {20099, "{}"},
    };
    for (const auto& [id, text] : requests) EXPECT_GE(Post(id, text)->status, 400) << text;
    EXPECT_GE(Post("/Events", from(Ann, R"("MainKey": "Win", "Dic": 3)"))->status, 400);
    EXPECT_THAT(Rows(), ElementsAre("1 Ann 5"));
}

TEST_F(WebSide, ARegistrationIsAcceptedOnlyWithTheDigestOfItsLowerCaseValues) {
    std::ofstream(server.DataFolder() / "web.json") << R"({"ChannelKey": "K"})";
    const auto resultFor = [&](const std::string& keycode) {
        const std::string query = "?Machine=A%26B&Typetelecom=1&Channel=Ch&PackageName=P&keycode=" + keycode;
        const std::string body = Client().Get("/ThirdGameData.asmx/NetTavorRegist" + query)->body;
        return JsonMessage::Deserialize<PXSDK::DataStruct>(body).value().Result;
    };
    // The MD5 of "channel=ch&machine=a&b&packagename=p&typetelecom=1&key=k".
    EXPECT_EQ(resultFor("5086b120311a997bb9856584c3dde9b2"), "0");
    EXPECT_EQ(resultFor(std::string(32, '0')), "1");
}

TEST(Throttle, LetsAFewTriesThroughInARowAndThenOneInAWhileForEachKey) {
    using std::chrono::seconds;
    Server::Throttle throttle(3, seconds(10));
    const Server::Throttle::Clock::time_point start;
    const auto triesAt = [&](const std::string& key, seconds when, int tries) {
        int allowed = 0;
        for (int attempt = 0; attempt < tries; ++attempt) allowed += throttle.Allow(key, start + when);
        return allowed;
    };
    EXPECT_EQ(triesAt("a", seconds(0), 5), 3);
    EXPECT_EQ(triesAt("b", seconds(0), 1), 1);
    EXPECT_EQ(triesAt("a", seconds(9), 1), 0);
    EXPECT_EQ(triesAt("a", seconds(10), 2), 1);
    EXPECT_EQ(triesAt("a", seconds(100), 5), 3);
}

TEST(LeagueTime, ANewWeekEmptiesOnlyTheLeaguesBoard) {
    Server::WebStore store({});
    const auto rowsOf = [&](RankType board) { return store.Board({.Machine = Ann, .rankType = board}).list.size(); };
    store.BeginLeagueWeek("first");
    for (const RankType board : {RankType::Grading, RankType::SuperLeague}) {
        store.Submit({.Machine = Ann, .RankType = board});
    }
    store.BeginLeagueWeek("first");
    EXPECT_EQ(rowsOf(RankType::SuperLeague), 1u);
    store.BeginLeagueWeek("second");
    EXPECT_EQ(rowsOf(RankType::SuperLeague), 0u);
    EXPECT_EQ(rowsOf(RankType::Grading), 1u);
}

TEST(LeagueTime, RunsFromTuesdayToSundayAndIsSettledOnMonday) {
    for (const auto& [day, week] : {std::pair{22, 2}, {27, 0}, {28, 1}}) {
        const NowTime time = Server::WebService::LeagueTime(DateTime::Of(2026, 12, day, 23, 59));
        EXPECT_EQ(time.week, week);
        EXPECT_EQ(time.StartTime + " " + time.EndTime, "2026/12/22 2026/12/27");
    }
}

}  // namespace
