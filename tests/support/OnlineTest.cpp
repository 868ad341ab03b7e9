/*
 * Takes the game from a restart through the login into the hall, over a real connection to a
 * server.
 */
#include "support/OnlineTest.h"

#include "data/AllPamConfig.h"
#include "data/profile/UserData.h"
#include "frame/config/HostSettings.h"

using namespace std::chrono_literals;

void OnlineTest::StartOnline(const std::filesystem::path& dataFolder, uint16_t port) {
    Restart(dataFolder);
    Tonnel::Main::TNMain::isOnlineGame = true;
    // Online mode and port are both set before the scenes load.
    HostSettings::Override(AllPamConfig::Cfg.path, "SinglePort", std::to_string(port));
    Kestova::UserData::SaveEveryLesson();
    LoadGame();
}

void OnlineTest::EnterHall(const std::filesystem::path& dataFolder) {
    StartOnline(dataFolder, server.Port());
    FinishLogin();
}

void OnlineTest::FinishLogin() {
    Await([] { return Login().IsloginState; });
    ASSERT_TRUE(StepUntil([] { return Scene::Find("UIHall"); }));
}

void OnlineTest::Await(const std::function<bool()>& condition) {
    // Frames of zero seconds keep the game's clock still, so the limit of a minute has to run on
    // the steady clock.
    const double usual = std::exchange(frameSeconds, 0);
    for (const auto deadline = std::chrono::steady_clock::now() + 60s; !condition(); StepFrames()) {
        if (std::chrono::steady_clock::now() > deadline) Fail("what the test waits for has not happened");
        // Leaves the server's thread time to answer, instead of spinning through frames.
        std::this_thread::sleep_for(1ms);
    }
    frameSeconds = usual;
}
