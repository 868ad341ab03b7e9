#pragma once

#include "frame/entry/GameMainKestova.h"
#include "support/EngineTest.h"

/// The game, started as far as its root and with no window open.
class GameTest : public EngineTest {
protected:
    GameTest() { StartGame(); }

    /// Ends the run and starts the game again, on `dataFolder` when there is one.
    void StartGame(const std::filesystem::path& dataFolder = {});

    static MKBasic::UI::UIMgr& Windows() { return *Tonnel::Core::GameMainKestova::Ins->WinMgr; }
    /// A pointer's press and release at the middle of an active node.
    void Tap(std::string_view path);
};
