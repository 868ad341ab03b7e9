/*
 * Drives the hall's windows against a running server: linking an account, redeeming a code and
 * returning to the login during the tutorial. The constructor already enters the hall, so each
 * test starts logged in. Choose taps and gives the next window time to open, while Await is used
 * where an answer has to come from the server.
 */
#include "data/UIPathDefine.h"
#include "data/profile/UserData.h"
#include "engine/platform/SettingsStore.h"
#include "engine/ui/InputField.h"
#include "matchui/tutorial/UIGuideMgr.h"
#include "services/web/HallConnect.h"
#include "support/OnlineTest.h"

using testing::HasSubstr;

namespace {

class HallOnlineTest : public OnlineTest {
protected:
    HallOnlineTest() { EnterHall(); }

    void Choose(std::string_view path) {
        Tap(path);
        StepSeconds(0.6);
    }

    static void Fill(std::string_view path, std::string text) {
        Scene::Find(path)->GetComponent<InputField>()->SetValue(std::move(text));
    }
    static std::string TextAt(std::string_view path) {
        return Scene::Find(path)->GetComponentInChildren<Text>()->GetText();
    }
};

TEST_F(HallOnlineTest, AnAccountLinkedInTheHallOpensTheSameProfileAfterASwitch) {
    const uint32_t visitor = Login().UserID();
    Choose("UIHall/OpenMenu");
    Choose("UIHall/Binding");
    Fill("Center/InputField", "ann");
    // Only the name is filled in, so the window has to ask for the password.
    Choose("Center/Button");
    EXPECT_THAT(TextAt("UISimpleMsg"), HasSubstr("password"));

    Fill("Center/InputField (1)", "hunter2");
    EXPECT_THAT(TextAt("Center/InputField (1)/Text"), testing::Not(HasSubstr("hunter")));
    Tap("Center/Button");
    Await([] { return Scene::Find("UIMessageBox"); });

    Windows().CloseAll();
    Windows().CreateUIByPath(UIPathDefine::UISet);
    StepSeconds(0.6);
    Choose("UISet/SwitchAccount");
    ASSERT_TRUE(Scene::Find("UILogin") && !Scene::Find("UIHall"));
    Login().StartLogin("ann", "hunter2");
    FinishLogin();
    // The linked name leads to the visitor's own user, so linking adds a login to the profile and
    // does not create another.
    EXPECT_EQ(Login().UserID(), visitor);
}

TEST_F(HallOnlineTest, AnExchangeCodeIsPaidOnce) {
    Await([] { return HallConnect::Instance().hallSwitch.PlatformSwitch == 1; });
    const Kestova::SInt& gold = Kestova::UserData::Instance().MyRoleData->playerGold;
    const int before = gold.Value();
    // The same code is sent twice. The first answer is the award window and the second a message,
    // and the gold has to be 500 above the start after both.
    for (const char* answer : {"UIAwardView", "UISimpleMsg"}) {
        Windows().CloseAll();
        Windows().CreateUIByPath(UIPathDefine::UIHall);
        StepSeconds(0.6);
        Choose("UIHall/Cash");
        Fill("UICashRewards/Code", "WELCOME");
        Tap("UICashRewards/Redeem");
        Await([answer] { return Scene::Find(answer); });
        EXPECT_EQ(gold.Value(), before + 500);
    }
    EXPECT_THAT(TextAt("UISimpleMsg"), HasSubstr("used already"));
}

TEST_F(HallOnlineTest, TheTutorialGoesOnAfterAReturnToTheLogin) {
    // Lesson 0 is marked as done before InitData reads the string, so a later lesson is current
    // when the player leaves for the login.
    SettingsStore::Current().SetString("GuideSaveKey", "1" + std::string(29, '0'));
    UIGuideMgr::Instance().InitData();
    Tonnel::Main::TNMain::Instance->SetCurGameState(GameState::Login);
    StepFrames(2);
    Tap("UILogin/Visitor");
    FinishLogin();
    EXPECT_TRUE(StepUntil([] { return Scene::Find("UIGuideView/Next"); }));
}

}  // namespace
