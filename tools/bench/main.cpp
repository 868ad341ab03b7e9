#include <chrono>
#include <ctime>
#include <fstream>

#include <sys/resource.h>
#include <unistd.h>

#include "app/GameRun.h"
#include "drive/Autoplayer.h"
#include "engine/platform/Window.h"
#include "engine/ui/Input.h"
#include "frame/entry/GameMainKestova.h"
#include "seeded/SeededDevice.h"

namespace {

constexpr double FrameSeconds = 0.01;
constexpr int LongestMatchFrames = 200'000;
/// Memory is compared after these many matches.
constexpr int WarmMatches = 10;
constexpr int AllMatches = 100;
/// One networked match for each pairing of roles.
constexpr int Pairings = 36;

template <class Work>
double Milliseconds(Work work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

double Percentile(std::vector<double> samples, size_t percent) {
    std::ranges::sort(samples);
    return samples.at((samples.size() - 1) * percent / 100);
}

/// By the kernel's record, so that loading the libraries counts too.
double MillisecondsSinceProcessStart() {
    constexpr size_t StartTimeField = 21;
    std::string status;
    std::getline(std::ifstream("/proc/self/stat"), status);
    const double started = Parse<double>(Words(status).at(StartTimeField)) / static_cast<double>(sysconf(_SC_CLK_TCK));
    timespec now{};
    clock_gettime(CLOCK_BOOTTIME, &now);
    return (static_cast<double>(now.tv_sec) - started) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

double ResidentMegabytes() {
    std::string sizes;
    std::getline(std::ifstream("/proc/self/statm"), sizes);
    return Parse<double>(Words(sizes).at(1)) * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1024 * 1024);
}

void Print(std::string_view name, double value) {
    fmt::print("{} {:.2f}\n", name, value);
}

/// The game as the desktop host runs it, drawn into memory.
class Bench {
public:
    void MeasureStart() {
        do {
            Frame();
        } while (run.IsLoading());
        Print("start_ms", MillisecondsSinceProcessStart());
    }

    void MeasureWindows() {
        MKBasic::UI::UIMgr& windows = *Tonnel::Core::GameMainKestova::Ins->WinMgr;
        double slowest = 0;
        for (const char* name :
             {"UIMessageBox", "UIAwardView", "UITaskDoneHint", "UIGameSettle", "UIUserPersonal", "UISet"}) {
            Ref<MKBasic::UI::UIBase> opened;
            slowest = std::max(slowest, Milliseconds([&] {
                                   opened = windows.CreateUIByPath<MKBasic::UI::UIBase>(
                                       fmt::format("Assets/Games/Kestova/Prefabs/UI/{}.prefab", name));
                                   Frame();
                               }));
            opened->Close();
        }
        Print("window_open_ms_max", slowest);
    }

    void MeasureFrames() {
        std::vector<double> logic, whole;
        int drawCalls = 0;
        PlayMatch([&] {
            logic.push_back(Milliseconds([&] { Update(); }));
            whole.push_back(logic.back() +
                            Milliseconds([&] { drawCalls = std::max(drawCalls, window.Show(picture)); }));
        });
        Print("frame_cpu_ms_p50", Percentile(logic, 50));
        Print("frame_cpu_ms_p99", Percentile(logic, 99));
        Print("frame_ms_p50", Percentile(whole, 50));
        Print("draw_calls_max", drawCalls);
    }

    static void MeasureMemory() {
        rusage usage{};
        getrusage(RUSAGE_SELF, &usage);
        Print("rss_mb", static_cast<double>(usage.ru_maxrss) / 1024);
    }

    void MeasureGrowth() {
        double warm = 0;
        for (int match = 1; match <= AllMatches; ++match) {
            PlayMatch([this] { run.Step(FrameSeconds); });
            if (match == WarmMatches) warm = ResidentMegabytes();
        }
        Print("rss_growth_mb", ResidentMegabytes() - warm);
    }

    /// The mean over whole matches, with all that a step sets off on the screen.
    void MeasureLogicStep() {
        SeededDevice device([this](double seconds) { run.Step(seconds); });
        device.isWatching = false;
        int steps = 0;
        for (int number = 0; number < Pairings; ++number) steps += device.Play(number, 0, 20).steps;
        Print("logic_step_us", device.logicSeconds * 1e6 / steps);
    }

private:
    static bool IsOpen(std::string_view window) {
        return static_cast<bool>(Scene::Find(fmt::format("Canvas/{}", window)));
    }

    static GameOptions PastTheTutorial() {
        GameOptions options;
        options.skipsTutorial = options.isOffline = true;
        return options;
    }

    /// From the hall to the hall.
    void PlayMatch(const std::function<void()>& frame) {
        bool hasSettled = false;
        for (int count = 0; count < LongestMatchFrames; ++count) {
            bot.Play();
            frame();
            hasSettled = hasSettled || IsOpen("UIGameSettle");
            if (hasSettled && IsOpen("UIHall")) return Input::FeedKey("Return", false);
            // Return is the main button of every window on the way, and Escape leaves those that have none.
            const bool isBetweenMatches = hasSettled || !IsOpen("UIGame") || IsOpen("UIMysticalBox");
            Input::FeedKey("Return", isBetweenMatches && count % 2 == 0);
            Input::FeedKey("Escape", IsOpen("UISignView") && count % 2 == 1);
        }
        Fail("the match does not end");
    }

    void Update() {
        run.Step(FrameSeconds);
        picture.Build();
    }

    void Frame() {
        Update();
        window.Show(picture);
    }

    GameRun run{PastTheTutorial(), {.seed = 1}};
    Window window{{.isOffscreen = true}};
    DrawList picture;
    Autoplayer bot{1};
};

}  // namespace

int main(int count, char** arguments) {
    const CommandLine line("kestova-bench", "Prints how fast and how large the game is, one \"name value\" a line.");
    return line.Run(count, arguments, [](const std::vector<std::string>& others) {
        if (!others.empty()) Fail("unexpected argument {} (try --help)", others.front());
        Bench bench;
        bench.MeasureStart();
        bench.MeasureWindows();
        bench.MeasureFrames();
        Bench::MeasureMemory();
        bench.MeasureGrowth();
        bench.MeasureLogicStep();
    });
}
