#include <ctime>
#include <filesystem>
#include <fstream>

#include <sys/resource.h>
#include <unistd.h>

#include "app/GameRun.h"
#include "bench/Openings.h"
#include "drive/Autoplayer.h"
#include "engine/platform/Window.h"
#include "engine/ui/Input.h"
#include "frame/entry/GameMainKestova.h"
#include "game/GameMgr.h"
#include "game/popups/UIAwardView.h"
#include "game/popups/UITaskDoneHint.h"
#include "hall/HallTexts.h"
#include "hall/popups/UIExplain.h"
#include "lockstep/match/MiniKestovaData.h"
#include "seeded/SeededDevice.h"

namespace {

constexpr double FrameSeconds = 0.01;
constexpr int LongestMatchFrames = 200'000;
/// Memory is compared after these many matches.
constexpr int WarmMatches = 10;
constexpr int AllMatches = 100;
/// One networked match for each pairing of roles.
constexpr int Pairings = 36;
/// A skimmed match draws one frame in so many.
constexpr int SkimmedFrames = 100;

constexpr std::string_view WindowFolder = "Assets/Games/Kestova/Prefabs/UI";
/// A match opens these, or they lie within another window, or only a developer sees them.
constexpr std::string_view NotFromTheHall[]{"GoodsItem",     "OnlineGame",     "UIADText",     "UIDemos",
                                            "UIExpression",  "UIGame",         "UIGameSettle", "UIGameSkillExplain",
                                            "UIGuideDrag",   "UIGuideFrame",   "UIGuideServe", "UIMatching",
                                            "UIMysticalBox", "UIUltimateAnim", "UIWG"};
/// These take the hall's place. The others open over it.
constexpr std::string_view Screens[]{"UIRole", "UIRoom", "UIShop", "UISignView", "UISkill", "UISuperLeague", "UITask"};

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
    std::fflush(stdout);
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

    void MeasureFrames() {
        std::vector<double> logic, whole;
        PlayMatch([&] {
            const FrameCost frame = Frame();
            logic.push_back(frame.logic);
            whole.push_back(frame.whole);
        });
        Print("frame_cpu_ms_p50", Percentile(logic, 50));
        Print("frame_cpu_ms_p99", Percentile(logic, 99));
        Print("frame_ms_p50", Percentile(whole, 50));
    }

    /// Plays a match, but draws little of it besides the opening of its windows.
    void SkimMatch() {
        int count = 0;
        PlayMatch([&] { Frame({}, ++count % SkimmedFrames == 0); });
    }

    /// All that a match does not open. They are found by their templates, so that none is forgotten.
    void VisitWindows() {
        Linger();
        for (const std::string& path : Content::List(WindowFolder, Template::Extension)) {
            const std::string name = std::filesystem::path(path).stem();
            if (!openings.HasSeen(name) && std::ranges::count(NotFromTheHall, name) == 0) Visit(name, path);
        }
    }

    void ReportWindows(bool printsEach) const {
        if (printsEach) openings.PrintEach();
        Print("window_open_ms_max", openings.Slowest());
        Print("draw_calls_max", mostDrawCalls);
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
        for (int number = 0; number < Pairings; ++number) steps += device.Play(number, {}).steps;
        Print("logic_step_us", device.logicSeconds * 1e6 / steps);
    }

private:
    /// In milliseconds.
    struct FrameCost {
        double logic = 0;
        double whole = 0;
    };

    static MKBasic::UI::UIMgr& Windows() { return *Tonnel::Core::GameMainKestova::Ins->WinMgr; }

    /// With something in it, where its opener has to fill it.
    static void Open(const std::string& name, const std::string& path) {
        using namespace Kestova;
        if (std::ranges::count(Screens, name) > 0) Windows().CloseAll(false);
        if (name == "UIMessageBox") {
            Tonnel::Core::GameMainKestova::Ins->MessageBox("The connection to the server was lost.", "Notice", {}, {});
        } else if (name == "UIExplain") {
            UIExplain::Show(HallTexts::AboutGrading);
        } else if (name == "UIAwardView") {
            UIAwardView::ShowAwardViewData({{.num = 500}, {.type = EAwardType::Coupon, .num = 20}}, "Rewards", {}, true,
                                           false);
        } else if (name == "UITaskDoneHint") {
            UITaskDoneHint::AddTaskID(1);
            UITaskDoneHint::PlayHint();
        } else {
            // It shows a change, and closes at once without one.
            if (name == "UIGameOverGrading")
                GameMgr::Instance().GameData->enterGameGrading = MiniKestovaData::GetGradingLevel() + 1;
            Windows().CreateUIByPath(path);
        }
    }

    void Visit(const std::string& name, const std::string& path) {
        Frame([&] { Open(name, path); });
        // The role's tips come only by chance.
        if (!openings.HasSeen(name)) fmt::print(stderr, "{} closed at once, and is not measured\n", name);
        Linger();
        Frame([] {
            Windows().CloseAll(false);
            Kestova::GameMgr::Instance().OpenHall();
        });
        Frame();
    }

    void Linger() {
        while (openings.IsWatching()) Frame();
    }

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

    /// `deed` stands for what a tap would set off in this frame.
    FrameCost Frame(const std::function<void()>& deed = {}, bool isAlwaysDrawn = true) {
        FrameCost frame;
        int drawCalls = 0;
        const Cost whole = Cost::Of([&] {
            frame.logic = Cost::Of([&] {
                              if (deed) deed();
                              run.Step(FrameSeconds);
                              picture.Build();
                          }).byClock;
            if (isAlwaysDrawn || openings.IsWatching()) drawCalls = window.Show(picture);
        });
        frame.whole = whole.byClock;
        mostDrawCalls = std::max(mostDrawCalls, drawCalls);
        openings.Note(whole, drawCalls);
        return frame;
    }

    GameRun run{PastTheTutorial(), {.seed = 1}};
    Window window{{.isOffscreen = true}};
    DrawList picture;
    Autoplayer bot{1};
    Openings openings;
    int mostDrawCalls = 0;
};

}  // namespace

int main(int count, char** arguments) {
    bool isBrief = false;
    CommandLine line("kestova-bench [options]",
                     "Prints how fast and how large the game is, one \"name value\" a line.");
    line.Add("--windows", "list each window's first opening, and leave out the long measurements",
             [&](const std::string&) { isBrief = true; });
    return line.Run(count, arguments, [&](const std::vector<std::string>& others) {
        if (!others.empty()) Fail("unexpected argument {} (try --help)", others.front());
        Bench bench;
        bench.MeasureStart();
        bench.VisitWindows();
        isBrief ? bench.SkimMatch() : bench.MeasureFrames();
        bench.ReportWindows(isBrief);
        Bench::MeasureMemory();
        if (isBrief) return;
        bench.MeasureGrowth();
        bench.MeasureLogicStep();
    });
}
