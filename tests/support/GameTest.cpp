/*
 * Restarts the engine's run, loads the first scene and steps frames until the game says loading is
 * over, so that a test can then tap nodes by their path.
 */
#include "support/GameTest.h"

#include "app/GameRun.h"
#include "data/profile/UserData.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Input.h"
#include "frame/entry/GameCenter.h"

void GameTest::StartGame(const std::filesystem::path& dataFolder) {
    Restart(dataFolder);
    // Comes before the load, so that the game already finds the lessons done as it starts.
    Kestova::UserData::SaveEveryLesson();
    LoadGame();
    Windows().CloseAll();
    StepFrames();
}

void GameTest::StartWithTutorial(const std::filesystem::path& dataFolder) {
    Restart(dataFolder);
    LoadGame();
}

void GameTest::LoadGame() {
    Scene::Load(GameRun::FirstScene);
    ASSERT_TRUE(StepUntil([] { return Tonnel::Core::GameCenter::IsLoadGameOver; }));
    StepFrames();
}

void GameTest::Tap(std::string_view path) {
    const Ref<Node> node = Scene::Find(path);
    ASSERT_TRUE(node) << path;
    // The tap lands on the node's middle as the screen has it.
    const Vector2 center = Canvas::LocalToScreen(*node, node->LocalRect().Center());
    Input::FeedPointerDown(0, center);
    Input::FeedPointerUp(0, center);
    StepFrames();
}
