/*
 * Runs the game in a desktop window. The options are read first, then Play makes the run and paces
 * its frames until the window or the game asks to quit. A failure on the way reaches
 * CommandLine::Run, which prints it and returns 1.
 */
#include <chrono>
#include <thread>

#include "app/GameRun.h"
#include "engine/audio/Speaker.h"
#include "engine/core/Failure.h"
#include "engine/platform/Device.h"
#include "engine/platform/SettingsStore.h"
#include "engine/platform/Window.h"

using namespace Engine;

namespace {

using Clock = std::chrono::steady_clock;

/// The device's settings key of the window's place, as `DesktopArea` writes it.
constexpr const char* WindowPlaceKey = "Desktop_window";

void Play(const GameOptions& options) {
    const std::string folder = options.dataFolder.empty() ? CommandLine::DefaultDataFolder() : options.dataFolder;
    // Made first, as the settings read below need its runtime, and so destroyed last, after the
    // window and the speaker.
    GameRun run(options, {.dataFolder = folder, .usesKeyring = true});
    SettingsStore& settings = SettingsStore::Current();
    Window window({.title = "Kestova",
                   .icon = "Assets/Resources/Icon.png",
                   .waitsForTheDisplay = true,
                   .remembered = DesktopArea::FromText(settings.GetString(WindowPlaceKey))});
    Speaker speaker;
    DrawList picture;

    const Device::Requests& requests = Device::HostRequests();
    for (Clock::time_point last = Clock::now(); window.ReadEvents(run.GetRuntime()) && !requests.quit;) {
        const Clock::time_point start = Clock::now();
        // The exchange yields the previous frame's start and stores this one, so a step covers the
        // time between two starts, sleep included.
        run.Step(std::chrono::duration<double>(start - std::exchange(last, start)).count());
        speaker.Update();
        picture.Build();
        window.Show(picture);
        // Counted from the frame's start, so the work is part of the interval: at a rate of 50 a
        // frame lasts 20 ms, and 5 ms of work leave 15 to sleep. The rate is a divisor and must
        // not be 0.
        std::this_thread::sleep_until(start + std::chrono::nanoseconds(std::nano::den / requests.targetFrameRate));
    }
    // The run saves it as it ends.
    settings.SetString(WindowPlaceKey, window.Place().ToText());
}

}  // namespace

int main(int count, char** arguments) {
    GameOptions options;
    CommandLine line("kestova [options]", "A kick-ball game for two.");
    // The callbacks keep a pointer to the options, which must therefore stay in place until the
    // line has run.
    options.AddTo(line);
    options.remembersLanguage = true;
    return line.Run(count, arguments, [&](const std::vector<std::string>& others) {
        if (!others.empty()) Fail("unexpected argument {} (try --help)", others.front());
        Play(options);
    });
}
