/*
 * Gives a test a seeded runtime on a pinned clock and sorts the log into failures and other lines.
 * The sink is set before the first Restart, so failures during start-up are caught too.
 */
#include "support/EngineTest.h"

#include "app/GameTypes.h"
#include "engine/core/DateTime.h"
#include "frame/entry/TNMain.h"

EngineTest::EngineTest() {
    Log::SetSink([this](Log::Level level, std::string_view text) {
        (level >= Log::Level::Failure ? failures : logLines).emplace_back(text);
    });
    Restart();
}

EngineTest::~EngineTest() {
    // Ended while the sink still listens, so that failures during shutdown count as well. The sink
    // captures `this` and is removed next.
    runtime.reset();
    Log::SetSink({});
    EXPECT_THAT(failures, testing::IsEmpty());
}

void EngineTest::Restart(const std::filesystem::path& dataFolder) {
    // Without this, the new runtime would be built while the old one still lived.
    runtime.reset();
    runtime = std::make_unique<Runtime>(RuntimeOptions{.dataFolder = dataFolder, .seed = 1});
    Calendar::Set(DateTime::Of(2026, 3, 4, 12));
    AddGameTypes();
    Tonnel::Main::TNMain::isOnlineGame = false;
}

void EngineTest::StepFrames(int count) {
    for (int frame = 0; frame < count; ++frame) runtime->Step(frameSeconds);
}

void EngineTest::StepSeconds(double seconds) {
    StepFrames(static_cast<int>(std::lround(seconds / frameSeconds)));
}

bool EngineTest::StepUntil(const std::function<bool()>& condition, double seconds) {
    for (double waited = 0; !condition(); waited += frameSeconds) {
        if (waited >= seconds) return false;
        StepFrames();
    }
    return true;
}

Ref<Node> EngineTest::Build(std::string_view xml, Node* parent) {
    return Template::Parse(xml, "tests/Inline.prefab")->Instantiate(parent);
}

std::vector<std::string> EngineTest::TakeFailures() {
    return std::exchange(failures, {});
}
