/*
 * Owns the runtime of one run and turns fatal log lines into exceptions for the host. The sink
 * only keeps the first such line; ThrowIfBroken throws it before or after a step, not from inside
 * the logging call.
 */
#include "app/GameRun.h"

#include "app/GameTypes.h"
#include "frame/entry/TNMain.h"
#include "frame/log/XDebug.h"

using Tonnel::Core::GameCenter;
using Tonnel::Main::TNMain;

GameRun::GameRun(const GameOptions& game, const RuntimeOptions& options, const std::string& scene) {
    runtime.emplace(options);
    AddGameTypes();
    game.Apply();
    Log::SetSink(std::bind_front(&GameRun::Hear, this));
    Guarded([&] { Scene::Load(scene); });
}

GameRun::~GameRun() {
    // The runtime ends while the sink is still set, so what it logs on the way out is heard.
    runtime.reset();
    Log::SetSink({});
}

void GameRun::Step(double realSeconds) {
    ThrowIfBroken();
    runtime->Step(realSeconds);
    ThrowIfBroken();
    // This can only turn from true to false, since IsLoading requires it.
    isStarting = IsLoading();
}

bool GameRun::IsLoading() const {
    return isStarting && (Time::FrameCount() == 0 || (TNMain::Instance && !GameCenter::IsLoadGameOver));
}

void GameRun::Hear(Log::Level level, std::string_view text) {
    // Routine progress is for whoever has switched a channel of the log on.
    if (level == Log::Level::Info && !XDebug::Active(UINT32_MAX)) return;
    const bool isFatal =
        level == Log::Level::ContentError ? isStarting || isStrict : level == Log::Level::Failure && isStarting;
    if (!isFatal) {
        Log::Print(level, text);
    } else if (firstFault.empty()) {
        firstFault = text;
    }
}

void GameRun::ThrowIfBroken() {
    // Emptied as it is thrown, so one fault is thrown once.
    if (!firstFault.empty()) throw Failure(std::exchange(firstFault, {}));
}
