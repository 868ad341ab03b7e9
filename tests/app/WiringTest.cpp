#include "data/GameMainConfig.h"
#include "data/league/SuperLeagueData.h"
#include "data/profile/UserData.h"
#include "frame/entry/GameMainKestova.h"
#include "frame/entry/TNMain.h"
#include "frame/helpers/Util.h"
#include "frame/storage/OnlineValues.h"
#include "game/GameMgr.h"
#include "net/profile/NetDataCache.h"
#include "support/EngineTest.h"

namespace {

using WiringTest = EngineTest;

// Most of these are only looked at when they are used, and some are then left out quietly: one that the app forgot
// would show nowhere else.
TEST_F(WiringTest, TheAppFillsEveryHookOfTheLowerFolders) {
    const Tonnel::Main::TNMain::Services& services = Tonnel::Main::TNMain::services;
    EXPECT_TRUE(services.start && services.update && services.quit);
    const Tonnel::Core::GameMainKestova::Parts& parts = Tonnel::Core::GameMainKestova::parts;
    EXPECT_TRUE(parts.loadTables && parts.openLogin && parts.startGame && parts.messageBox && parts.clickSound);
    const Kestova::UserData::Services& profile = Kestova::UserData::services;
    EXPECT_TRUE(profile.report && profile.serverToday && profile.sendGrading);
    EXPECT_TRUE(Kestova::SuperLeagueData::ShowAward);
    EXPECT_TRUE(Kestova::GameMainConfig::CanveOf);
    EXPECT_TRUE(Util::RoutineHost);
    const Kestova::GameMgr::RunHooks& root = Kestova::GameMgr::Hooks();
    EXPECT_TRUE(!root.Initializing.IsEmpty() && root.Report);
    EXPECT_EQ(&MKBasic::Common::OnlineValues::Current(),
              static_cast<MKBasic::Common::OnlineValues*>(&NetDataCache::Instance()));
}

}  // namespace
