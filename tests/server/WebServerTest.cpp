/*
 * Checks the web side over HTTP, on the port two above the game's, and a few of its parts without
 * a server. WebSide posts scrambled JSON under the request's number and unpacks the reply. LogOn
 * tells the web side which user is on which device; writes depend on that, while boards can be
 * read without it. RawClient works on the bare socket where the timing or the pieces of a request
 * matter.
 */
#include <fstream>

#include <arpa/inet.h>
#include <httplib.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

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
    // The source address is chosen here, so one machine can play several clients against limits
    // that count by address.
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
        // A payload that does not parse becomes an empty reply, so a test then sees zeros and
        // empty lists; a body that is no web reply at all fails at value() above.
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
            // The machine is appended without a space: rows that end with the number show that a
            // board does not give away whose device it is.
            rows.push_back(fmt::format("{} {} {}{}", row.Rank, row.NickName, row.Num, row.Machine));
        }
        return rows;
    }
    /// The amount, or the type of a refusal.
    int Redeem(const std::string& code) const {
        const auto good = Ask<ExchangeCodeGood>(ExchangeCode{.Machine = Ann, .Code = code, .UserID = 1});
        return good.GoodNum != 0 ? good.GoodNum : good.CodeType;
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
    // Bob's later 5 replaces his 9, so the last value counts and not the best. He then ties with
    // Ann, who stays first although she sends her 5 once more after him.
    Submit(Ann, 1, "Ann", 5);
    Submit(Bob, 2, "Bob", 9);
    Submit(Bob, 2, "Bob", 5);
    Submit(Ann, 1, "Ann", 5);
    // User 1 is on Cat's device as well and gets a row of its own there, so a row belongs to a
    // device.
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
    // Breaks the file while the server runs. Two still pays its 8, which only the settings before
    // this edit name.
    write("{");
    EXPECT_EQ(Redeem("one"), ExchangeCodeGood::Spent) << "a spent code is told from an unknown one";
    EXPECT_EQ(Redeem("two"), 8);
}

TEST_F(WebSide, WritesComeOnlyFromADeviceOnWhichTheirUserHasLoggedOn) {
    std::ofstream(server.DataFolder() / "web.json")
        << R"({"PlatformSwitch": 1, "Codes": [{"Code": "One", "GoodNum": 7}]})";
    // The last logon on a device decides: Bob's belongs to user 1 and then to user 2, so user 1
    // may no longer write from it, though he may from Ann's.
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
    std::vector<int> statuses(8);
    for (int& status : statuses) status = RedemptionStatus(Ann, 1, "127.0.0.2");
    // Five in a row, and then one in twenty seconds.
    EXPECT_THAT(statuses, ElementsAre(200, 200, 200, 200, 200, 429, 429, 429));
    // The same address, but another device: the five tries were counted for Ann's.
    EXPECT_EQ(RedemptionStatus(Bob, 2, "127.0.0.2"), 200);

    int refused = 0;
    // Each device makes one try, so it is the limit by address that refuses: 30 - 20 = 10 at most,
    // and fewer if the loop is slow and earns new tries on the way.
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
    // The digest covers the decoded values, so A%26B counts as a&b, and takes the members in the
    // order of their names, whatever their order in the query.
    const auto resultFor = [&](const std::string& keycode) {
        const std::string query = "?Machine=A%26B&Typetelecom=1&Channel=Ch&PackageName=P&keycode=" + keycode;
        const std::string body = Client().Get("/ThirdGameData.asmx/NetTavorRegist" + query)->body;
        return JsonMessage::Deserialize<PXSDK::DataStruct>(body).value().Result;
    };
    // The MD5 of "channel=ch&machine=a&b&packagename=p&typetelecom=1&key=k".
    EXPECT_EQ(resultFor("5086b120311a997bb9856584c3dde9b2"), "0");
    EXPECT_EQ(resultFor(std::string(32, '0')), "1");
}

/// A client of the web side that sends what the test says, when it says.
class RawClient {
public:
    RawClient(uint16_t port, const char* from) : socket(::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0)) {
        const timeval patience{.tv_sec = 30};
        setsockopt(socket, SOL_SOCKET, SO_RCVTIMEO, &patience, sizeof patience);
        sockaddr_in own{.sin_family = AF_INET};
        inet_pton(AF_INET, from, &own.sin_addr);
        const sockaddr_in server{.sin_family = AF_INET, .sin_port = htons(port), .sin_addr = {htonl(INADDR_LOOPBACK)}};
        EXPECT_EQ(bind(socket, reinterpret_cast<const sockaddr*>(&own), sizeof own), 0);
        EXPECT_EQ(connect(socket, reinterpret_cast<const sockaddr*>(&server), sizeof server), 0);
    }
    // A vector of clients moves them when it grows. The -1 left behind keeps the old object from
    // closing a socket that the new one owns.
    RawClient(RawClient&& other) noexcept : socket(std::exchange(other.socket, -1)) {}
    ~RawClient() {
        if (socket >= 0) close(socket);
    }

    // The server may have closed the connection already; without MSG_NOSIGNAL such a write could
    // end the whole test program.
    void Send(std::string_view text) const { send(socket, text.data(), text.size(), MSG_NOSIGNAL); }
    bool IsCut() const {
        char byte = 0;
        // recv gives 0 when the other side has closed and -1 when nothing has come yet. A waiting
        // byte would be taken out, so this is for connections that expect no answer.
        return recv(socket, &byte, 1, MSG_DONTWAIT) == 0;
    }
    std::string Receive(size_t count) const {
        std::string text(count, '\0');
        text.resize(std::max<ssize_t>(recv(socket, text.data(), count, MSG_WAITALL), 0));
        return text;
    }
    /// Whatever comes until the server closes the connection.
    std::string AwaitClose() const {
        std::string text;
        std::array<char, 512> bytes{};
        for (ssize_t count; (count = recv(socket, bytes.data(), bytes.size(), 0)) > 0;)
            text.append(bytes.data(), count);
        return text;
    }

private:
    int socket;
};

TEST_F(WebSide, ClientsThatSendSlowlyOrNothingHoldNobodyUp) {
    const uint16_t port = server.Port() + 2;
    std::vector<RawClient> crowd;
    for (int client = 0; client < 24; ++client) {
        crowd.emplace_back(port, "127.0.0.2").Send(client % 2 ? "GET /Config" : "");
    }
    EXPECT_EQ(Client().Get("/Config/6/3/ADRuleCfg_Android.json")->status, 200);
    for (const RawClient& waiting : crowd) EXPECT_FALSE(waiting.IsCut());

    const RawClient trickling(port, "127.0.0.3");
    int sent = 0;
    // The line has 49 bytes, almost ten seconds at 200 ms each. Fewer than 40 sent means that the
    // server gave up on it within about eight, although something kept coming.
    for (const char byte : std::string_view("GET /Config/6/3/ADRuleCfg_Android.json HTTP/1.1\r\n")) {
        if (trickling.IsCut()) break;
        trickling.Send({&byte, 1});
        ++sent;
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
    }
    EXPECT_LT(sent, 40) << "a byte now and then kept the request alive";
    for (const RawClient& waiting : crowd) EXPECT_EQ(waiting.AwaitClose(), "");
}

TEST_F(WebSide, AClientThatWaitsToSendItsBodyIsToldToGoAhead) {
    const RawClient client(server.Port() + 2, "127.0.0.1");
    // The body is held back until the server has asked for it. The 400 that follows is the verdict
    // on "{}", so the body was read.
    client.Send("POST /Events HTTP/1.1\r\nContent-Length: 2\r\nExpect: 100-continue\r\n\r\n");
    const std::string goAhead = "HTTP/1.1 100 Continue\r\n\r\n";
    EXPECT_EQ(client.Receive(goAhead.size()), goAhead);
    client.Send("{}");
    EXPECT_THAT(client.AwaitClose(), testing::HasSubstr("HTTP/1.1 400"));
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
    // Time is passed in, so nothing has to sleep. Key a uses its three tries at 0, has none at 9
    // and earns one at 10. By 100 nine more intervals have passed, but no more than three tries
    // pile up.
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
    // Beginning the same week again must keep the board; a different name empties it.
    store.BeginLeagueWeek("first");
    EXPECT_EQ(rowsOf(RankType::SuperLeague), 1u);
    store.BeginLeagueWeek("second");
    EXPECT_EQ(rowsOf(RankType::SuperLeague), 0u);
    EXPECT_EQ(rowsOf(RankType::Grading), 1u);
}

TEST(LeagueTime, RunsFromTuesdayToSundayAndIsSettledOnMonday) {
    // 22 December 2026 is a Tuesday, 27 a Sunday and 28 a Monday; week counts from Sunday as 0.
    // The Monday still reports the league that ended the day before.
    for (const auto& [day, week] : {std::pair{22, 2}, {27, 0}, {28, 1}}) {
        const NowTime time = Server::WebService::LeagueTime(DateTime::Of(2026, 12, day, 23, 59));
        EXPECT_EQ(time.week, week);
        EXPECT_EQ(time.StartTime + " " + time.EndTime, "2026/12/22 2026/12/27");
    }
}

}  // namespace
