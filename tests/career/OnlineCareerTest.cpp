/*
 * Runs the tapping player with the network on, against a TestServer of its own or a web side that
 * misbehaves on purpose. Game time is virtual while answers come by the real clock, so steps that
 * depend on the web go through AwaitWeb, which keeps the game running until both connections are
 * idle. SkipThenWatch compares the stored gold with the player's tally, so the tally must be right
 * before the call, and the caller enters the payment afterwards.
 */
#include <fstream>
#include <thread>

#include <asio/io_context.hpp>
#include <asio/ip/tcp.hpp>
#include <asio/write.hpp>

#include "career/CareerTest.h"
#include "data/GameConfigMgr.h"
#include "data/league/SuperLeagueData.h"
#include "data/profile/UserData.h"
#include "game/GameMgr.h"
#include "services/web/RankConnect.h"
#include "support/Eventually.h"
#include "support/TestServer.h"

using namespace Kestova;

namespace {

/// A web side that is down, that takes connections and never answers, or that answers each with rubbish.
class BrokenWebSide {
public:
    enum class Kind { Down, Silent, Rubbish };

    explicit BrokenWebSide(Kind kind) : acceptor(context, {asio::ip::make_address("127.0.0.1"), 0}) {
        // Port 0 lets the system choose a free port, so the address has to be read before a web
        // side that is down closes its acceptor.
        url = fmt::format("http://127.0.0.1:{}", acceptor.local_endpoint().port());
        if (kind == Kind::Down) acceptor.close();
        // The system completes a connection that nobody accepts.
        if (kind != Kind::Rubbish) return;
        // The first accept is queued before the thread starts, because run() returns at once when
        // the context has no work.
        Accept();
        thread = std::thread([this] { context.run(); });
    }
    ~BrokenWebSide() {
        // An accept is normally pending, so run() would not return by itself. The join must come
        // before the members that the thread uses are destroyed; where no thread was started there
        // is nothing to join.
        context.stop();
        if (thread.joinable()) thread.join();
    }

    std::string url;

private:
    // A request is read before the answer, so that the game hears the rubbish and not a reset connection.
    void Accept() {
        acceptor.async_accept([this](std::error_code error, asio::ip::tcp::socket accepted) {
            if (error) return;
            // The handlers share the socket, which keeps it open until the answer has been
            // written; after the last handler it closes by itself.
            auto client = std::make_shared<asio::ip::tcp::socket>(std::move(accepted));
            client->async_read_some(asio::buffer(request), [client](std::error_code, size_t) {
                asio::async_write(*client, asio::buffer(Reply), [client](std::error_code, size_t) {});
            });
            // Accepting again gives every further connection the same answer and keeps the context
            // in work.
            Accept();
        });
    }

    // The body has exactly the 8 bytes announced, two unprintable ones and the six of the tag, so
    // the HTTP is well formed and only the content is nonsense.
    static constexpr std::string_view Reply = "HTTP/1.1 200 OK\r\nContent-Length: 8\r\n\r\n\x01\xff<html>";

    // Shared by all connections, which does no harm because the content is never looked at.
    std::array<char, 4096> request;
    // Stands before the acceptor, which is constructed on it and must be destroyed before it.
    asio::io_context context;
    asio::ip::tcp::acceptor acceptor;
    std::thread thread;
};

class OnlineCareer : public CareerTest {
protected:
    OnlineCareer() {
        options.game.isOffline = false;
        options.game.ChooseServer(fmt::format("127.0.0.1:{}", server.Port()));
    }
    // The game belongs to the base class and would outlive `server`, since a derived class's
    // members are destroyed first. Ending it here lets it close while the server still runs.
    ~OnlineCareer() override { game.reset(); }

    /// Closes the button's advert early, which must leave the window as it was, and then watches one to its end.
    void SkipThenWatch(const std::string& button) {
        const PlayerData& profile = *UserData::Instance().MyRoleData;
        Do(fmt::format("tap {}\nuntil UIHouseAdvert\nwait 3", button));
        Tap("UIHouseAdvert/Close");
        EXPECT_EQ(profile.playerGold.Value(), gold) << button;
        EXPECT_FALSE(Shows("UIAwardView")) << button;
        Do(fmt::format("tap {}\nuntil UIHouseAdvert/Collect", button));
        Tap("UIHouseAdvert/Collect");
    }

    void Rename(const std::string& name) {
        for (const char* button : {"UIHall/OpenMenu", "DownMenu/UINickName", "UINickName/NewName"}) Tap(button);
        // Sixteen presses clear a name of up to sixteen letters; anything left over would stand in
        // front of the new one.
        for (int letter = 0; letter < 16; ++letter) Do("key Backspace down\nkey Backspace up");
        Do("type " + name);
        Tap("UINickName/Confirm");
        AwaitWeb();
        if (Shows("DownMenuMask")) Do("key Escape down\nkey Escape up\nwait 0.5");
    }

    /// The web side answers by the clock, whatever the game's time does.
    void AwaitWeb() {
        ASSERT_TRUE(Eventually([this] {
            Do("wait 0.02");
            return !Tonnel::Main::TNMain::Instance->HallNetMgr->IsWaiting() &&
                   !GameMgr::Instance().RankNetMgr->IsWaiting();
        }));
    }

    /// Nothing confirms that a grading has been submitted, so the board is opened until it has the player's.
    void OpenBoard() {
        // Closing and reopening the board on every try makes it ask again, until the stars it
        // reports equal the stored ones.
        const auto stars = static_cast<float>(UserData::Instance().MyRoleData->gradingLevel.Value());
        ASSERT_TRUE(Eventually([&] {
            if (Shows("UIRank")) Tap("UIRank/Close");
            Tap("UIHall/GradingImage");
            AwaitWeb();
            return GameMgr::Instance().RankConnect->GetMyRankInfo(RankType::Grading)->Num == stars;
        }));
    }

    TestServer server;
};

TEST_F(OnlineCareer, EveryAdvertPaysOnceWhenWatchedAndNothingWhenClosedEarly) {
    options.game.Tune("rightPlayIsAI=false");
    Launch();

    Tap("UIHall/SignIn");
    SkipThenWatch("AdvClick");
    gold += 2 * 60;
    Do("put PlayerData_level 3");
    // A plain tap, because Leave would go on to ArriveInHall, which takes the level's reward by
    // the ordinary button before the advert could be tried.
    Tap("UISignView/Back");

    Do("until UIUpGrade/getBtn");
    SkipThenWatch("UIUpGrade/adBtn");
    // The rewards of 50 and 60 gold are doubled by the advert: 220, entered by hand because Count
    // is not called on this window.
    gold += 2 * (50 + 60);
    EXPECT_FALSE(Shows("UIUpGrade"));
    ArriveInHall();

    Tap("UIHall/Shop");
    SkipThenWatch("Box0/Advert");
    Collect();
    EXPECT_FALSE(Shows("UIAwardView"));
    Tap("UIShop/Menu/Balls");
    SkipThenWatch("Skin2/BuyRect");
    EXPECT_EQ(TextAt("Skin2/Type0/Text"), "1/3");
    Leave("UIShop/Return");

    // Changed in the loaded table before the match starts, so that the box does not depend on
    // luck.
    GameConfigMgr::mysticalBox->boxAwardItems.front().gameBoxProbability = 100;
    PlayUntil("UIHall/Matching", "UIMysticalBox");
    SkipThenWatch("UIMysticalBox/getBtn");
    Collect();
    Settle();
    ArriveInHall();
    Launch();
}

TEST_F(OnlineCareer, AWebSideThatIsDownSilentOrTalksRubbishCostsTheGameNothing) {
    options.game.Tune("rightPlayIsAI=false");
    // Each round starts from this copy, so that one round's folder and web address do not carry
    // over into the next.
    const DriverOptions usual = options;
    for (const auto kind : {BrokenWebSide::Kind::Down, BrokenWebSide::Kind::Silent, BrokenWebSide::Kind::Rubbish}) {
        const BrokenWebSide web(kind);
        const TemporaryFolder device;
        options = usual;
        options.game.dataFolder = device.Path();
        options.game.Tune("WebUrl=" + web.url);
        gold = coupons = 0;
        Launch();

        Tap("UIHall/GradingImage");
        Do("expect UIRank/Own " + UserData::Instance().MyRoleData->name.Value());
        Tap("UIRank/Close");
        Tap("UIHall/SignIn");
        SkipThenWatch("AdvClick");
        gold += 2 * 60;
        Leave("UISignView/Back");
        PlayMatch("UIHall/Matching");
        ArriveInHall();
        // The game has gone through all that while its questions to a silent web side were still open.
        const bool isAsking = Tonnel::Main::TNMain::Instance->HallNetMgr->IsWaiting();
        EXPECT_TRUE(isAsking || kind != BrokenWebSide::Kind::Silent);
        // The game must end before `device` and `web` go out of scope at the end of the round.
        game.reset();
    }
}

TEST_F(OnlineCareer, TwoPlayersSeeEachOtherOnTheBoardAndLeagueWinsAreListed) {
    const TemporaryFolder otherDevice;
    Launch();
    Rename("Ann");
    UserData::Instance().SetGradingLevel(3);
    OpenBoard();

    // A second data folder on the same server makes a second player. Neither earns anything, so
    // the tally of zero holds on both devices.
    options.game.dataFolder = otherDevice.Path();
    Launch();
    Rename("Bob");
    OpenBoard();
    Do("expect UIRank/Row0 Ann\nexpect UIRank/Row1 Bob\nexpect UIRank/Standing No. 2");

    options.game.dataFolder = home.Path();
    Launch();
    OpenBoard();
    Do("expect UIRank/Row1 Bob\nexpect UIRank/Own Ann\nexpect UIRank/Standing No. 1");
    Tap("UIRank/Close");

    SuperLeagueData::Instance().DataStruct.weekWinAllCount = 4;
    Tap("UIHall/UISuperLeague");
    Tap("UISuperLeague/Rank");
    ASSERT_TRUE(Eventually([this] {
        GameMgr::Instance().RankConnect->SendQuest(true, RankType::SuperLeague, RankConnect::OwnUser);
        AwaitWeb();
        return Shows("UISuperLeagueRank/Row0");
    }));
    Do("expect UISuperLeagueRank/Row0 Ann\nexpect UISuperLeagueRank/Own/Wins 4");
}

TEST_F(OnlineCareer, TheNoticeShowsAndACodePaysOnce) {
    // The temporary stream is closed at the end of this statement, so the file is complete before
    // the game is launched.
    std::ofstream(server.DataFolder() / "web.json") << R"({"Notice": "Finals on Sunday", "PlatformSwitch": 1,
        "ChannelKey": "key", "Codes": [{"Code": "GOAL", "CodeType": 6, "GoodNum": 25}]})";
    const auto redeem = [this] {
        // The hall offers codes only if the web side has allowed them by the time that it opens.
        AwaitWeb();
        // A visit to the tasks makes the hall open once more, now that the answer is in.
        Tap("UIHall/Task");
        Leave("UITask/Back");
        for (const char* button : {"UIHall/Cash", "UICashRewards/Code"}) Tap(button);
        Do("type GOAL\ntap UICashRewards/Redeem");
        AwaitWeb();
    };

    Launch();
    redeem();
    Collect();
    EXPECT_EQ(coupons, 25);
    Launch();
    redeem();
    Do("expect UISimpleMsg used already");
    Leave("UICashRewards/Close");

    for (const char* button : {"UIHall/OpenMenu", "VersionsNotice"}) Tap(button);
    Do("expect UINewVersionsNotice Finals on Sunday");
}

}  // namespace
