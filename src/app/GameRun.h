#pragma once

#include "app/GameOptions.h"
#include "engine/core/Log.h"
#include "engine/platform/Runtime.h"

/// One run of the game, for any host. While it starts, the first thing that goes wrong is thrown to the host; after
/// that the engine only reports.
class GameRun {
public:
    static constexpr const char* FirstScene = "Assets/Main.scene";

    /// Loads the first scene. The game's own scene follows within the first frames.
    GameRun(const GameOptions& game, const Engine::RuntimeOptions& options, const std::string& scene = FirstScene);
    ~GameRun();

    void Step(double realSeconds);
    /// `Step` does this itself.
    void ThrowIfBroken();
    bool IsLoading() const;
    Engine::Runtime& GetRuntime() { return *runtime; }

    /// Makes every content error end the run, as befits a test.
    bool isStrict = false;

private:
    void Hear(Engine::Log::Level level, std::string_view text);

    std::optional<Engine::Runtime> runtime;
    std::string firstFault;
    bool isStarting = true;
};
