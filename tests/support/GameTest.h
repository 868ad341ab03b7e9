#pragma once

#include "frame/entry/GameMainKestova.h"
#include "support/EngineTest.h"

/// The game, started as far as its root, with the tutorial done and no window open.
class GameTest : public EngineTest {
protected:
    GameTest() { StartGame(); }

    /// Ends the run and starts the game again, on `dataFolder` when there is one.
    void StartGame(const std::filesystem::path& dataFolder = {});
    /// The same for a player who has not finished the tutorial. What the game opens stays open.
    void StartWithTutorial(const std::filesystem::path& dataFolder = {});

    static MKBasic::UI::UIMgr& Windows() { return *Tonnel::Core::GameMainKestova::Ins->WinMgr; }
    /// A pointer's press and release at the middle of an active node.
    void Tap(std::string_view path);
    /// After `Restart`: loads the scenes, and leaves open what the game opens.
    void LoadGame();
};
