/*
 * Runs the game client against a server that can be stopped, restarted, filled up or robbed of its
 * data, and checks that the profile and the login survive it. Changes go from the profile into
 * NetDataCache, which keeps them on the device until the server has them. Most tests enter the
 * hall, disturb the connection, change something and compare both sides after AwaitSync. Messages
 * that a server would rarely send are put straight into the client's dispatcher by Deliver.
 */
#include "data/profile/UserData.h"
#include "engine/platform/Database.h"
#include "engine/ui/InputField.h"
#include "frame/helpers/GameUtils.h"
#include "frame/log/XDebug.h"
#include "localmatch/match/GameStateMgr.h"
#include "matchui/tutorial/UIGuideMgr.h"
#include "net/login/UINetLoading.h"
#include "net/profile/NetDataCache.h"
#include "net/transport/LogHelper.h"
#include "net/transport/NetMgr.h"
#include "net/wire/NetMessages.h"
#include "server/net/Listener.h"
#include "support/LoopThread.h"
#include "support/OnlineTest.h"

namespace {

using namespace NetMessages;
using MKBasic::Net::enSocketType;
using MKBasic::Net::Packet;
using testing::HasSubstr;
using testing::Not;
using Tonnel::Main::TNMain;

class LoginTest : public OnlineTest {
protected:
    static Kestova::UserData& User() { return Kestova::UserData::Instance(); }
    static Kestova::PlayerData& Profile() { return *User().MyRoleData; }
    static NetDataCache& Store() { return NetDataCache::Instance(); }
    static int Gold() { return Profile().playerGold.Value(); }
    static std::string TextAt(std::string_view path) { return Scene::Find(path)->GetComponent<Text>()->GetText(); }

    /// Until the server's copy is what the game takes it to be.
    void AwaitSync() {
        // Sends what is pending at once, without waiting for the timer, and then compares the two
        // copies by their serialized bytes.
        Store().DoSend();
        Await([&] { return Packet::ByteArray(server.ProfileOf(Login().UserID())) == Packet::ByteArray(Store().self); });
    }

    void LoseServer() {
        // Both sides are made equal first, so whatever a test changes afterwards is known to be
        // missing on the server.
        AwaitSync();
        server.Stop();
        Await([] { return !Login().IsloginState; });
    }

    void AwaitReconnect() {
        server.Start();
        // A single try may fail, so this waits for the running one to end, looks at its result and
        // otherwise goes on to the next. The assertion only leaves this helper; the calling test
        // carries on.
        ASSERT_TRUE(StepUntil([&] {
            Await([] { return !Login().IsLoggingIn(); });
            return Login().IsloginState;
        }));
    }

    void Bind(const std::string& account) {
        Login().BindAccount(account, "hunter2");
        Await([] { return Scene::Find("UIMessageBox"); });
        EXPECT_THAT(TextAt("UIMessageBox/Message"), HasSubstr("is bound"));
    }

    void BackToLogin() {
        TNMain::Instance->SetCurGameState(GameState::Login);
        StepFrames(2);
    }

    void SubmitForm(const std::string& account, const std::string& password) {
        Tap("UILogin/Choices/Account");
        Scene::Find("Form/Name")->GetComponent<InputField>()->SetValue(account);
        Scene::Find("Form/Password")->GetComponent<InputField>()->SetValue(password);
        Tap("Form/Login");
    }

    // An empty name stands for the visitor. The switch goes through the login window, as a
    // player's would.
    void SwitchTo(const std::string& account) {
        BackToLogin();
        account.empty() ? Tap("UILogin/Visitor") : SubmitForm(account, "hunter2");
        FinishLogin();
    }

    void StartMatch() {
        Windows().CloseAll();
        Windows().CreateUIByPath("Assets/Games/Kestova/Prefabs/UI/UIMatching.prefab");
        ASSERT_TRUE(StepUntil([] { return Scene::Find("UIGame"); }, 30));
    }

    template <class Record>
    static void Deliver(int main, int sub, const Record& record) {
        // Throws if the record cannot be serialized, so a malformed one cannot slip through as an
        // empty message.
        const MKBasic::Net::MPInfo message{.mainId = main, .subId = sub, .data = Packet::ByteArray(record).value()};
        TNMain::Instance->NetMgr->MessageDispatch().MessageDispatch(message, enSocketType::Login);
    }

    /// Into `killed`, the device's files as a kill at this moment would leave them.
    void Kill(const TemporaryFolder& killed) const {
        std::filesystem::copy(device.Path(), killed.Path(), std::filesystem::copy_options::recursive);
    }

    static int Goods() { return User().goodsDatas.GetCountByID(1); }

    TemporaryFolder device;
};

TEST_F(LoginTest, AProfileFromTheServerBecomesStoredValuesAndItsEchoesChangeNothing) {
    EnterHall();
    KestovaTCP::UserData profile = Store().self;
    // The entries are id, level and count.
    profile.skillData.skillList = {{1, 4, 7}, {2, 5, 8}, {3, 6, 9}};
    profile.goodsData.goodItemList.clear();
    Store().ReceiveData(profile);
    const auto stored = [](const std::string& key) { return Store().Find("PlayerData_" + key); };
    // A list is stored as a chain: Origin names the first key, and each entry's n and p name its
    // next and previous one. The first has no p and the last no n, and a list without entries has
    // no Origin.
    EXPECT_EQ(stored("skillList_Origin"), SettingsStore::Value("PlayerData_skillList_0"));
    EXPECT_EQ(stored("skillList_0_n"), SettingsStore::Value("PlayerData_skillList_1"));
    EXPECT_EQ(stored("skillList_2_p"), SettingsStore::Value("PlayerData_skillList_1"));
    EXPECT_EQ(stored("skillList_1_Level"), SettingsStore::Value(5));
    EXPECT_EQ(stored("skillList_MaxId"), SettingsStore::Value(3));
    EXPECT_FALSE(stored("skillList_2_n"));
    EXPECT_FALSE(stored("skillList_0_p"));
    EXPECT_FALSE(stored("goodsDatas_Origin"));

    const auto held = Packet::ByteArray(Store().self);
    const auto pending = Store().needSend.changeType;
    KestovaTCP::UserDataChange echo;
    // The change carries the player's own id, so it is taken as an echo of something already done
    // here. Skill 2 therefore stays, and nothing new is queued for sending.
    echo.accountData.userid = static_cast<int32_t>(Login().UserID());
    echo.skillDataChange.del = {{2, 5, 8}};
    echo.MakeMask(KestovaTCP::UserDataType_Skill);
    Deliver(MDM_GP_Custom, SUB_GP_S_UpdateUserDataChange, echo);
    Store().SuperLeagueDataChange(1, 7, "");
    EXPECT_EQ(Packet::ByteArray(Store().self), held);
    EXPECT_EQ(stored("skillList_MaxId"), SettingsStore::Value(3));
    EXPECT_EQ(Store().needSend.changeType, pending);
}

TEST_F(LoginTest, EveryPartOfTheProfileComesBackAfterARestart) {
    EnterHall(device.Path());
    // An open hall would draw today's tasks.
    Windows().CloseAll();
    EXPECT_EQ(Profile().level.Value(), 1);
    EXPECT_EQ(Profile().curBallSkin.Value(), 2);
    EXPECT_TRUE(Profile().skillSlotsData.IsUseSkill(20000, Profile().curCommonSkill.Value()));

    // The second name is shorter than the first, so leftovers of the old value would show after
    // the restart.
    Profile().name.SetValue("A long name");
    Profile().name.SetValue("小虎");
    Profile().level.SetValue(7);
    User().UpdateGold(100);
    User().UpdateGold(-20);
    Profile().StandingsData.winGameCounts.Add(2);
    Profile().gradingAward.AddFirst()->SetValue(4);
    User().AddSkillDebris(700, 9);
    // The upgrade uses 4 of the 9 pieces, which leaves the level at 1 and 5 pieces.
    User().UpGradeSkill(700, 4, 0, false);
    User().goodsDatas.AddGoods(2, 5);
    User().BuyProbationSkin(30000, std::chrono::hours(2), false);
    User().BuyProbationSkin(30000, std::chrono::hours(2), false);
    // Already an hour past its end, so the update below has to remove it, while skin 30000 stays.
    User().BuyProbationSkin(40000, -std::chrono::hours(1), false);
    User().UpdateProbationSkinData();
    User().RandomTask();
    Profile().taskUpdateTime.SetValue("2026-03-04 05:06:07");
    Profile().GrowupData.SetValue(1, 20000, 3);
    Profile().GrowupData.SetValue(1, 20000, 8);
    Profile().talentSkillData.SetSkill(20000, 11, 2);
    Profile().talentSkillData.SetSkill(20000, 12, 2);
    // 700 takes the place of 300, while 1000, which the new profile brought along, keeps its own.
    Profile().skillSlotsData.SetSkills(20000, 300);
    Profile().skillSlotsData.SetSkills(20000, 700);
    // Expiry and task are noted here because one depends on the clock and the other on a draw, so
    // neither can be written into the checks as a fixed value.
    const std::string expiry = User().GetProbationSkin(30000)->time.Value();
    const int task = Profile().taskDatas.GetNode(0)->id.Value();
    // The last of it leaves by the timer.
    StepSeconds(0.6);
    EXPECT_EQ(Store().needSend.changeType, 0u);
    AwaitSync();

    // A new start from the same folder, so what is read below has passed through the device and
    // the server.
    StartOnline(device.Path(), server.Port());
    Await([] { return Login().IsloginState; });
    EXPECT_EQ(Profile().name.Value(), "小虎");
    EXPECT_EQ(Profile().level.Value(), 7);
    EXPECT_EQ(Gold(), 80);
    EXPECT_EQ(Profile().StandingsData.winGameCounts.Value(), 2);
    EXPECT_EQ(Profile().gradingAward.GetNode(0)->Value(), 4);
    EXPECT_EQ(User().GetSkillLevel(700), 1);
    EXPECT_EQ(User().GetSkillDebrisCount(700), 5);
    EXPECT_EQ(User().goodsDatas.GetCountByID(2), 5);
    EXPECT_EQ(User().GetProbationSkin(30000)->time.Value(), expiry);
    EXPECT_FALSE(User().GetProbationSkin(40000));
    EXPECT_EQ(Profile().taskDatas.Count(), 5);
    EXPECT_TRUE(User().taskLocalData.GetDataByID(task));
    EXPECT_EQ(Profile().taskUpdateTime.Value(), "2026-03-04 05:06:07");
    EXPECT_EQ(Profile().GrowupData.GetValue(1, 20000), 8);
    EXPECT_EQ(Profile().talentSkillData.GetSkillByPos(20000, 2)->talentSkillID.Value(), 12);
    EXPECT_THAT(Profile().skillSlotsData.GetSkills(20000), testing::ElementsAre(1000, 700));
}

TEST_F(LoginTest, WhatChangesWhileTheServerIsAwayReachesItAfterwards) {
    EnterHall();
    // Gives the server an item to start with, whose later changes can then be confused with those
    // of its successor.
    User().goodsDatas.AddGoods(1, 1);
    LoseServer();
    EXPECT_TRUE(UINetLoading::IsShown());

    User().UpdateGold(100);
    User().UpdateGold(-30);
    // Updates of an item that then goes must not reach its successor.
    User().goodsDatas.AddGoods(1, 10);
    User().goodsDatas.AddGoods(1, 20);
    // The item stands at 1 + 10 + 20 = 31 when it is removed. The new one under the same id must
    // arrive with 3, and neither with 31 nor with 34.
    Profile().goodsDatas.Remove(*Profile().goodsDatas.GetNode(0));
    User().goodsDatas.AddGoods(1, 3);
    for (int count = 0; count < 3000; ++count) User().AddSkillDebris(300, 1);

    AwaitReconnect();
    EXPECT_FALSE(UINetLoading::IsShown());
    AwaitSync();
    const KestovaTCP::UserData kept = server.ProfileOf(Login().UserID());
    EXPECT_EQ(kept.playerData.playerGold, 70);
    EXPECT_EQ(kept.goodsData.goodItemList.at(0).count, 3);
    // The 3000 single steps come on top of the one piece that the list showed before.
    EXPECT_EQ(kept.skillData.skillList.at(0).curCount, 3001);
}

// A kill within half a second of a purchase once charged the gold and lost the good.
TEST_F(LoginTest, APurchaseOutlastsAKillWhetherTheServerHadItOrNot) {
    // The first round loses only the server's answer, the second the whole connection. Both have
    // to end with one charge and one good.
    for (const bool hasServer : {true, false}) {
        EnterHall(device.Path());
        AwaitSync();
        // Read anew in each round, since both use the same device and the first leaves its
        // purchase behind.
        const int gold = Gold(), goods = Goods();
        if (!hasServer) LoseServer();
        User().UpdateGold(-300);
        User().goodsDatas.AddGoods(1, 1);
        // One frame is less than the send timer waits, so the copy shows the device right after
        // the purchase.
        StepFrames(1);
        TemporaryFolder killed;
        Kill(killed);
        if (hasServer) {
            // Applied, and the answer dies with the game.
            Await([&] { return server.ProfileOf(Login().UserID()).playerData.playerGold == gold - 300; });
        } else {
            server.Start();
        }

        // Starts from the copy, which knows of the purchase but not whether the server took it. It
        // sends again, and the server must not apply the change twice.
        StartOnline(killed.Path(), server.Port());
        Await([] { return Login().IsloginState; });
        EXPECT_EQ(Gold(), gold - 300) << hasServer;
        EXPECT_EQ(Goods(), goods + 1) << hasServer;
        AwaitSync();
        Await([] { return Store().Unanswered() == 0; });
        const KestovaTCP::UserData kept = server.ProfileOf(Login().UserID());
        EXPECT_EQ(kept.playerData.playerGold, gold - 300) << hasServer;
        EXPECT_EQ(kept.goodsData.goodItemList.at(0).count, goods + 1) << hasServer;
    }
}

TEST_F(LoginTest, WhatTheServerCannotStoreStaysOnTheDeviceAndGoesAgain) {
    EnterHall(device.Path());
    AwaitSync();
    const int gold = Gold();
    server.FillDisk();
    User().UpdateGold(40);
    Await([] { return Scene::Find("UIMessageBox"); });
    EXPECT_THAT(TextAt("UIMessageBox/Message"), HasSubstr("cannot store"));
    Tap("UIMessageBox/Close");
    // The second change meets the same full disk, but raises no second message.
    User().UpdateGold(2);
    StepSeconds(1);
    EXPECT_EQ(server.ProfileOf(Login().UserID()).playerData.playerGold, gold);
    EXPECT_GE(Store().Unanswered(), 1u);
    EXPECT_FALSE(Scene::Find("UIMessageBox")) << "the player is told once";

    TemporaryFolder killed;
    Kill(killed);
    server.FreeDisk();
    StartOnline(killed.Path(), server.Port());
    FinishLogin();
    // The 40 and the 2 were never stored by the server, so they can only have come from the copied
    // device files.
    EXPECT_EQ(Gold(), gold + 42);
    AwaitSync();
    EXPECT_EQ(server.ProfileOf(Login().UserID()).playerData.playerGold, gold + 42);

    server.FillDisk();
    User().UpdateGold(8);
    Await([] { return Scene::Find("UIMessageBox"); });
    server.FreeDisk();
    // This time the game keeps running: after the disk has room again, the 8 has to arrive without
    // a restart, which makes 50 in all.
    StepSeconds(6);
    AwaitSync();
    EXPECT_EQ(server.ProfileOf(Login().UserID()).playerData.playerGold, gold + 50);
}

TEST_F(LoginTest, AChoiceThatWasLostOnTheWayDoesNotSpoilTheNext) {
    EnterHall();
    LoseServer();
    Profile().curBallSkin.SetValue(5);
    Profile().curSceneSkin.SetValue(1001);
    // As if a connection that was already dead had taken them.
    Store().needSend = {};
    Profile().curBallSkin.SetValue(1);

    AwaitReconnect();
    AwaitSync();
    const KestovaTCP::PlayerData kept = server.ProfileOf(Login().UserID()).playerData;
    EXPECT_EQ(kept.curBallSkin, 1);
    // Only the ball skin was chosen again, yet the scene skin has to arrive too. The server is
    // thus brought up to the whole local state and not just to the latest change.
    EXPECT_EQ(kept.curSceneSkin, 1001);
}

TEST_F(LoginTest, ChangesStayWithTheirUserThroughReconnectsSwitchesAndRestarts) {
    // Without a folder this is a device of its own, on which the account ann comes into being with
    // level 9.
    EnterHall();
    Profile().level.SetValue(9);
    Bind("ann");
    const uint32_t ann = Login().UserID();

    // From here on a second device is used, with a new visitor who shares it with ann.
    EnterHall(device.Path());
    const uint32_t visitor = Login().UserID();
    SwitchTo("ann");
    EXPECT_EQ(Profile().level.Value(), 9);
    EXPECT_EQ(User().userInfoFromServer.nIDUser, ann);
    // Kept on the device and not on the server, so its count tells below whether local data is
    // held apart by user.
    Profile().gradingAward.AddFirst()->SetValue(1);

    LoseServer();
    User().UpdateGold(5);
    AwaitReconnect();
    EXPECT_EQ(Login().UserID(), ann);

    LoseServer();
    // Left unsent when the user changes. It must not show up with the visitor, whose gold is
    // checked to be 0.
    User().UpdateGold(50);
    server.Start();
    SwitchTo("");
    EXPECT_EQ(Login().UserID(), visitor);
    EXPECT_EQ(Gold(), 0);
    EXPECT_EQ(Profile().gradingAward.Count(), 0);

    LoseServer();
    User().UpdateGold(700);
    server.Start();
    EnterHall(device.Path());
    EXPECT_EQ(Gold(), 700);
    SwitchTo("ann");
    // The 5 from the reconnect and the 50 that waited through the visitor's session and a restart.
    EXPECT_EQ(Gold(), 55);
    EXPECT_EQ(Profile().gradingAward.Count(), 1) << "the paid grading rewards stay on the device with their user";
    AwaitSync();
    EXPECT_EQ(server.ProfileOf(visitor).playerData.playerGold, 700);

    // Neither the password, its hash nor the machine's id may turn up in a log line, and the
    // settings must not have a password entry.
    for (const std::string& secret :
         {std::string("hunter2"), GameUtils::GetMD5String("hunter2"), GameUtils::GetMachineID()}) {
        EXPECT_THAT(logLines, testing::Each(Not(HasSubstr(secret))));
    }
    EXPECT_FALSE(SettingsStore::Current().Has("Login_Password"));
}

TEST_F(LoginTest, ARefusedReloginSaysWhyAndTheTriesGoOn) {
    EnterHall();
    LoseServer();
    // The server is down, so the refusal is handed to the client directly while it is trying to
    // reconnect.
    Deliver(MDM_MB_LOGON, SUB_MB_LOGON_FAILURE, CMD_MB_LogonFailure{1, "Not now"});
    EXPECT_THAT(TextAt("UIMessageBox/Message"), HasSubstr("Reconnecting failed: Not now"));
    // A message without a choice: the tries go on by themselves, and the player stays in the hall.
    EXPECT_FALSE(Scene::Find("UIMessageBox/Cancel"));
    AwaitReconnect();
    EXPECT_EQ(State(), GameState::Hall);
}

TEST_F(LoginTest, ADamagedProfileIsToldAndNotTriedAgain) {
    EnterHall();
    LoseServer();
    // Written into the database while the server is stopped, so that it meets the single byte when
    // the player logs in again.
    Engine::Database(server.DataFolder() / "users.db").Run("UPDATE users SET profile = x'00'");
    server.Start();
    ASSERT_TRUE(StepUntil([&] {
        Await([] { return !Login().IsLoggingIn(); });
        return Scene::Find("UIMessageBox") != nullptr;
    }));
    EXPECT_THAT(TextAt("UIMessageBox/Message"),
                HasSubstr("Reconnecting failed: Your profile on this server is damaged"));
    // Trying again cannot mend a damaged profile, so no retry is planned, and a minute later there
    // is still none under way.
    EXPECT_FALSE(Login().SecondsToRetry());
    StepSeconds(60);
    EXPECT_FALSE(Login().IsLoggingIn() || Login().IsloginState || UINetLoading::IsShown());
}

/// A server that hangs up on every logon, as one did on a profile that it could not read.
struct HangingUp {
    struct Client : Server::Connection {
        void OnMessage(const MKBasic::Net::MPInfo&) override { Close(); }
    };

    // The order counts: the listener needs the loop, and the thread comes last, so that it starts
    // when the rest exists and is destroyed first.
    Server::EventLoop loop;
    // Atomic because the loop's thread counts while the test's thread reads.
    std::atomic<int> logons = 0;
    // Port 0 lets the system pick a free one, which the test then asks for. The comma expression
    // counts the connection before it returns the client for it.
    Server::Listener listener{loop, "127.0.0.1", 0, [this] { return ++logons, std::make_unique<Client>(); }};
    LoopThread thread{loop};
};

TEST_F(LoginTest, ALogonThatIsCutOffIsTriedAgainEverMoreSlowlyAndTheWindowSaysSo) {
    HangingUp hangingUp;
    StartOnline({}, hangingUp.listener.Port());
    std::vector<float> waits;
    // The limit doubles after each round until it reaches Longest. Each wait may fall short of it
    // by the share that Jitter allows, but may not exceed it.
    for (float longest = LogonBackoff::First; waits.size() < 6;
         longest = std::min(longest * 2, LogonBackoff::Longest)) {
        Await([] { return Login().SecondsToRetry().has_value(); });
        waits.push_back(*Login().SecondsToRetry());
        EXPECT_LE(waits.back(), longest);
        EXPECT_GE(waits.back(), longest * (1 - LogonBackoff::Jitter));
        StepFrames();
        // Rounded up, so that 0.2 seconds left are shown as 1 and the window never says 0 while it
        // is still waiting.
        const int shown = static_cast<int>(std::ceil(*Login().SecondsToRetry()));
        EXPECT_THAT(TextAt("UILogin/Progress/Percent"), HasSubstr(fmt::format("Trying again in {} s", shown)));
        ASSERT_TRUE(StepUntil([] { return !Login().SecondsToRetry(); }, LogonBackoff::Longest + 1));
    }
    Await([] { return Login().SecondsToRetry().has_value(); });
    // The first logon and one after each of the six waits. The seventh wait has begun but has not
    // led to another.
    EXPECT_EQ(hangingUp.logons, 7);
}

TEST_F(LoginTest, ALongLossAsksInTheHallButNeverInAMatch) {
    EnterHall();
    StartMatch();
    LoseServer();
    // Longer than the 15 seconds or so after which the hall asks, so the match is seen to be left
    // alone.
    StepSeconds(20);
    EXPECT_FALSE(Scene::Find("UIMessageBox") || UINetLoading::IsShown());
    AwaitReconnect();
    EXName::GameStateMgr::Instance().SetGameState(Kestova::EGameState::ExitGame);

    LoseServer();
    // At 14.5 seconds the overlay still turns, and at 15.5 the question has taken its place. Sure
    // begins another such wait, and Cancel leads to the login.
    StepSeconds(14.5);
    EXPECT_TRUE(Scene::Find("UILoading/Spinner"));
    StepSeconds(1);
    EXPECT_FALSE(UINetLoading::IsShown());
    Tap("UIMessageBox/Sure");
    EXPECT_TRUE(UINetLoading::IsShown());
    StepSeconds(15.5);
    Tap("UIMessageBox/Cancel");
    EXPECT_EQ(State(), GameState::Login);
    EXPECT_TRUE(Scene::Find("UILogin/Visitor"));
    EXPECT_FALSE(Scene::Find("UIHall"));
}

TEST_F(LoginTest, APlayerWhoIsThrownOutOfAMatchIsToldWhyAndCanLogInAgain) {
    EnterHall();
    StartMatch();
    // The user's id is copied into the lambda, which works on the server's objects and so needs
    // nothing of the client.
    server.Ask([user = Login().UserID()](Server::Peers& peers) { peers.Platform().ClientOf(user)->Eject(); });
    Await([] { return Scene::Find("UILogin"); });
    // Time enough for an automatic login to show itself. None may come, as it would throw out the
    // other device in turn.
    StepSeconds(5);
    EXPECT_EQ(State(), GameState::Login);
    EXPECT_FALSE(Scene::Find("UIGame") || Scene::Find("UIHall") || Login().IsLoggingIn());
    EXPECT_THAT(TextAt("UIMessageBox/Message"), HasSubstr("another device"));

    Tap("UIMessageBox/Close");
    Tap("UILogin/Visitor");
    FinishLogin();
    EXPECT_FALSE(Scene::Find("UILogin"));
    StartMatch();
}

TEST_F(LoginTest, ALessonThatIsCutShortBeginsAnewAfterTheNextLogin) {
    StartOnline({}, server.Port());
    // Without the saved string no lesson counts as done, so the tutorial starts from its first
    // one.
    SettingsStore::Current().Delete("GuideSaveKey");
    Await([] { return Login().IsloginState; });
    ASSERT_TRUE(StepUntil([] { return Scene::Find("UIGuideView"); }));
    const auto* firstStep = UIGuideMgr::Instance().GetCurChildGuideDataItem();
    // Moves on to the second step, so that coming back to the first is a real return.
    UIGuideMgr::Instance().OnOverGroupGuide(*firstStep);

    BackToLogin();
    StepSeconds(5);
    EXPECT_FALSE(Scene::Find("UIGame") || Scene::Find("UIGuideView"));
    Tap("UILogin/Visitor");
    FinishLogin();
    StepSeconds(1);
    Tap("UIHall/Matching");
    ASSERT_TRUE(StepUntil([] { return Scene::Find("UIGame") && Scene::Find("UIGuideView"); }, 30));
    // Progress within a lesson is not kept: after the new login the guide points to the same first
    // row of the table as before.
    EXPECT_EQ(UIGuideMgr::Instance().GetCurChildGuideDataItem(), firstStep);
}

TEST_F(LoginTest, AServerThatHasForgottenThePlayerGetsNoneOfTheOldChanges) {
    EnterHall();
    LoseServer();
    User().UpdateGold(500);
    // Done while the server is stopped, so it starts again without knowing the user who wants to
    // reconnect.
    std::filesystem::remove_all(server.DataFolder());
    server.Start();
    StepSeconds(1.1);
    // The client cannot resume the session and falls back to the login.
    Await([] { return State() == GameState::Login; });

    StepSeconds(0.5);
    Tap("UIMessageBox/Close");
    Tap("UILogin/Visitor");
    FinishLogin();
    EXPECT_EQ(Profile().level.Value(), 1);
    // The next visitor is a new user, and the 500 that waited for the old one must not be sent in
    // his name.
    EXPECT_EQ(Gold(), 0);
}

TEST_F(LoginTest, TheWindowSaysWhyALoginFailedAndOffersItAgain) {
    // Waits for the notice, checks its words and closes it, so that the next attempt starts with
    // the window uncovered.
    const auto dismiss = [&](const char* words) {
        Await([] { return Scene::Find("UILogin/Notice"); });
        StepSeconds(0.5);
        EXPECT_THAT(TextAt("Notice/Message"), HasSubstr(words));
        Tap("Notice/Sure");
    };
    // Stopped before the client starts, so that its very first login finds nobody at the port.
    server.Stop();
    StartOnline({}, server.Port());
    Await([] { return Scene::Find("UIMessageBox"); });
    StepSeconds(10.1);
    Tap("UIMessageBox/Close");
    dismiss("The login failed");

    server.Start();
    // An empty password is answered by the form's own notice; a wrong one below gets the server's
    // reason.
    SubmitForm("ann", "");
    dismiss("Enter both");
    Tap("Form/Close");
    SubmitForm("ann", "guess");
    dismiss("Login failed: The account or the password is wrong");
    Tap("UILogin/Visitor");
    FinishLogin();
}

TEST_F(LoginTest, NoticesOfTheServerAreHeeded) {
    EnterHall();
    for (const uint16_t type : {SMT_EJECT, SMT_CLOSE_LINK}) {
        Deliver(MDM_CM_SYSTEM, SUB_CM_SystemMessage, CMD_CM_SystemMessageNew{type, "Out"});
    }
    EXPECT_FALSE(Scene::Find("UIMessageBox"));

    // No user id is set, so the change belongs to somebody else and goes into other, not into the
    // player's own goods.
    KestovaTCP::UserDataChange theirs;
    theirs.changeType = KestovaTCP::UserDataType_Goods;
    // Item 1 is inserted and deleted again, and item 2 goes from 5 to 3. That leaves one entry
    // with a count of 3 at place 0.
    theirs.goodsDataChange = {.insert = {{1, 5}, {2, 5}}, .del = {{1, 0}}, .update = {{2, 3}}};
    Deliver(MDM_GP_Custom, SUB_GP_S_UpdateUserDataChange, theirs);
    EXPECT_EQ(Store().other.goodsData.goodItemList.at(0).count, 3);
    EXPECT_EQ(User().goodsDatas.GetCountByID(2), 0);

    Deliver(MDM_MB_LOGON, SUB_MB_SwitchServer, CMD_MB_SwitchServer{1});
    EXPECT_TRUE(Login().IsLoggingIn());
    Await([] { return Login().IsloginState; });

    // A logon while already logged in is not sent: the call returns false and the player is told.
    EXPECT_FALSE(TNMain::Instance->NetMgr->SendPacket(CMD_MB_LogonVistor(), 100, 9, enSocketType::Login));
    EXPECT_THAT(TextAt("UIMessageBox/Message"), HasSubstr("already"));

    CMD_GP_UpdateNotify outdated;
    // After the notice that an update is required, a lost connection no longer starts the wait for
    // a reconnect.
    outdated.cbMustUpdate = 1;
    Deliver(MDM_MB_LOGON, SUB_MB_UPDATE_NOTIFY, outdated);
    LoseServer();
    EXPECT_FALSE(UINetLoading::IsShown());
}

TEST_F(GameTest, TheWaitOverlayKeepsOnlyItsLastTimeOut) {
    int timeOuts = 0;
    // Ending a wait that was never started has to do nothing.
    UINetLoading::EndLoading();
    // The callbacks that must not run add 100 and the one that must adds 1, so the final count
    // tells which of them fired.
    UINetLoading::StartLoading(5, [&] { timeOuts += 100; });
    StepSeconds(0.9);
    EXPECT_FALSE(Scene::Find("UILoading/Spinner"));
    // Replaces the first wait, limit and callback together. The spinner is not up at 0.9 seconds,
    // and the overlay then lasts 10 seconds from this call.
    UINetLoading::StartLoading(10, [&] { ++timeOuts; });
    StepSeconds(9.9);
    EXPECT_TRUE(Scene::Find("UILoading/Spinner"));
    StepSeconds(0.2);
    EXPECT_FALSE(Scene::Find("UILoading"));

    UINetLoading::StartLoading(1, [&] { timeOuts += 100; });
    // Ends the wait before its second is over, so its callback is dropped with it.
    UINetLoading::EndLoading();
    // A limit of 0 means none at all: the overlay is still there after 5 seconds.
    UINetLoading::StartLoading(0);
    StepSeconds(5);
    EXPECT_TRUE(UINetLoading::IsShown());
    EXPECT_EQ(timeOuts, 1);
}

// The record codec's channel, both of whose bits are named, has no name of its own.
TEST_F(GameTest, TheLogNamesItsChannelsAtStart) {
    using namespace LogHelper;
    LogHelper::Init();
    // A key that joins several named bits gets no name, nor does one that was not registered.
    const std::pair<uint32_t, const char*> names[] = {
        {Dev1, "dev1"}, {Socket, "socket"}, {Message, "message"}, {CLIENT_HOT, "sys"},
        {SYS, "sys"},   {Net, "NoName"},    {0x40000, "NoName"},  {LogChannel::Errors, "NoName"},
    };
    for (const auto& [key, name] : names) EXPECT_EQ(XDebug::Key2Name(key), name) << key;
}

}  // namespace
