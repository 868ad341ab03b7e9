#include <cerrno>
#include <cstring>
#include <filesystem>
#include <map>

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include "app/GameRun.h"
#include "bench/Openings.h"
#include "bench/ProcessFigures.h"
#include "drive/Autoplayer.h"
#include "engine/audio/Speaker.h"
#include "engine/platform/Window.h"
#include "engine/render/Renderer.h"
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
/// A player's frame at the usual 60 Hz: memory grows by the match, not by the frame, so the matches whose growth is
/// measured are drawn at that rate rather than the finer one of the frame figures.
constexpr double PlayerFrameSeconds = 1.0 / 60;
constexpr int LongestMatchFrames = 200'000;
/// Memory is compared after these many matches.
constexpr int WarmMatches = 10;
constexpr int AllMatches = 100;
/// Frames in the hall after a match before its memory is read: the match's pictures are let go and the hall's are
/// decoded again as their parts over these, and a reading taken before then says which court was played last.
constexpr int SettleFrames = 120;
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

/// What the game measured, by name, to be printed beside the floor's.
using Measured = std::map<std::string, double, std::less<>>;

/// The game as the desktop host runs it: in a real window where there is a display, and else drawn into memory.
class Bench {
public:
    explicit Bench(Measured& measured) : measured(measured) {}

    void MeasureStart() {
        do {
            Frame();
        } while (run.IsLoading());
        Note("start_ms", Figures::MillisecondsSinceProcessStart());
    }

    void MeasureFrames() {
        std::vector<double> processCpu, whole;
        PlayMatch([&] {
            const FrameCost frame = Frame();
            processCpu.push_back(frame.processCpu);
            whole.push_back(frame.whole);
        });
        Note("frame_cpu_ms_p50", Figures::Percentile(processCpu, 50));
        Note("frame_cpu_ms_p99", Figures::Percentile(processCpu, 99));
        Note("frame_ms_p50", Figures::Percentile(whole, 50));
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

    void ReportWindows(bool printsEach) {
        if (printsEach) openings.PrintEach();
        Note("window_open_ms_max", openings.Slowest());
        fmt::print(stderr, "the slowest opening: {}\n", openings.SaySlowest());
        Note("draw_calls_max", mostDrawCalls);
    }

    void MeasureMemory() {
        Note("rss_mb", Figures::PeakResidentMegabytes());
        constexpr double Megabyte = 1 << 20;
        Note("large_pictures_budget_mb", static_cast<double>(Renderer::LargePictureBudget()) / Megabyte);
        Note("large_pictures_mb_max", static_cast<double>(Renderer::MostLargePictures()) / Megabyte);
    }

    /// Every match is drawn, as a player sees it.
    void MeasureGrowth() {
        frameSeconds = PlayerFrameSeconds;
        double warm = 0;
        for (int match = 1; match <= AllMatches; ++match) {
            PlayMatch([this] { Frame(); });
            for (int frame = 0; frame < SettleFrames; ++frame) Frame();
            const double resident = Figures::ResidentMegabytes();
            if (match == WarmMatches) warm = resident;
            // So that a run cut short still shows how far memory has grown.
            if (match % WarmMatches == 0) {
                fmt::print(stderr, "{} of {} matches played, resident {:.2f} MB, grown {:.2f} MB\n", match, AllMatches,
                           resident, resident - warm);
            }
        }
        frameSeconds = FrameSeconds;
        Note("rss_growth_mb", Figures::ResidentMegabytes() - warm);
    }

    /// The mean over whole matches, with all that a step sets off on the screen. The hash is timed apart.
    void MeasureLogicStep() {
        SeededDevice device([this](double seconds) { run.Step(seconds); });
        device.isWatching = false;
        device.timesHashes = true;
        int steps = 0;
        for (int number = 0; number < Pairings; ++number) steps += device.Play(number, {}).steps;
        Note("logic_step_us", (device.logicSeconds - device.hashSeconds) * 1e6 / steps);
        Note("step_hash_us", device.hashSeconds * 1e6 / steps);
    }

private:
    /// In milliseconds.
    struct FrameCost {
        double processCpu = 0;
        double whole = 0;
    };

    void Note(std::string_view name, double value) {
        measured.insert_or_assign(std::string(name), value);
        fmt::print(stderr, "{} {:.2f}\n", name, value);
    }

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
            // Return is the main button of every window on the way, and Escape leaves those that have none. An advert
            // is watched to its end: a key while it counts would close it unwatched, and the box that played it
            // would offer it again for ever.
            const bool isAdvertCounting = IsOpen("UIHouseAdvert") && !IsOpen("UIHouseAdvert/Collect");
            const bool isBetweenMatches = hasSettled || !IsOpen("UIGame") || IsOpen("UIMysticalBox");
            // Escape is meant for the daily gifts, and would reach whatever covers them. A key reaches the screen a
            // frame after it is fed, so none is fed while the box is up, which opens its advert at once.
            const bool isGiftsOnTop =
                IsOpen("UISignView") && !IsOpen("UIGame") && !IsOpen("UIMysticalBox") && !IsOpen("UIHouseAdvert");
            Input::FeedKey("Return", isBetweenMatches && !isAdvertCounting && count % 2 == 0);
            Input::FeedKey("Escape", isGiftsOnTop && count % 2 == 1);
        }
        Fail("the match does not end");
    }

    /// `deed` stands for what a tap would set off in this frame.
    FrameCost Frame(const std::function<void()>& deed = {}, bool isAlwaysDrawn = true) {
        FrameCost frame;
        int drawCalls = 0;
        const double cpuBefore = Figures::ProcessCpuMilliseconds();
        const Cost whole = Cost::Of([&] {
            if (deed) deed();
            if (!isOffscreen) window.ReadEvents(run.GetRuntime());
            run.Step(frameSeconds);
            speaker.Update();
            picture.Build();
            if (isAlwaysDrawn || openings.IsWatching()) drawCalls = window.Show(picture);
        });
        frame.processCpu = Figures::ProcessCpuMilliseconds() - cpuBefore;
        frame.whole = whole.byClock;
        mostDrawCalls = std::max(mostDrawCalls, drawCalls);
        openings.Note(whole, drawCalls);
        return frame;
    }

    GameRun run{PastTheTutorial(), {.seed = 1}};
    bool isOffscreen = !Figures::HasDisplay();
    Window window{{.title = "kestova-bench", .isOffscreen = isOffscreen}};
    Speaker speaker;
    Measured& measured;
    DrawList picture;
    Autoplayer bot{1};
    Openings openings;
    int mostDrawCalls = 0;
    double frameSeconds = FrameSeconds;
};

/// The floor's figures, from its own process, so that its memory and start are its own.
Measured MeasureFloor() {
    const std::string program = (std::filesystem::read_symlink("/proc/self/exe").parent_path() / "kestova-floor");
    int ends[2];
    if (pipe(ends) != 0) Fail("cannot start the floor: {}", std::strerror(errno));
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, ends[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, ends[0]);
    pid_t floor = 0;
    char* arguments[] = {const_cast<char*>(program.c_str()), nullptr};
    const int failure = posix_spawn(&floor, program.c_str(), &actions, nullptr, arguments, environ);
    posix_spawn_file_actions_destroy(&actions);
    close(ends[1]);
    if (failure != 0) {
        close(ends[0]);
        Fail("cannot start {}: {}", program, std::strerror(failure));
    }

    std::string output;
    char buffer[4096];
    for (ssize_t size; (size = read(ends[0], buffer, sizeof buffer)) > 0;) output.append(buffer, size);
    close(ends[0]);
    int status = 0;
    waitpid(floor, &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) Fail("the floor did not measure (see above)");

    Measured figures;
    for (const std::string& line : Split(output, '\n')) {
        const std::vector<std::string> words = Words(line);
        if (words.size() == 2) figures[words[0]] = Parse<double>(words[1]);
    }
    return figures;
}

/// Each figure beside the floor's, and their ratio: the budget is the ratio, since times differ from machine to
/// machine.
void PrintBesideTheFloor(const Measured& game, const Measured& floor) {
    // What each figure is compared with on the floor; the others stand alone.
    const std::map<std::string_view, std::string_view> against{
        {"start_ms", "start_ms"},
        {"frame_cpu_ms_p50", "frame_cpu_ms_p50"},
        {"frame_cpu_ms_p99", "frame_cpu_ms_p99"},
        {"frame_ms_p50", "frame_ms_p50"},
        {"window_open_ms_max", "frame_ms_p50"},
        {"rss_mb", "rss_mb"},
    };
    for (const auto& [name, value] : game) {
        const auto compared = against.find(name);
        const auto floorValue = compared == against.end() ? floor.end() : floor.find(compared->second);
        if (floorValue == floor.end() || floorValue->second <= 0) {
            fmt::print("{} {:.2f}\n", name, value);
        } else {
            fmt::print("{} {:.2f} floor {:.2f} ratio {:.2f}\n", name, value, floorValue->second,
                       value / floorValue->second);
        }
    }
    const auto step = game.find("logic_step_us");
    const auto hash = game.find("step_hash_us");
    if (step != game.end() && hash != game.end() && step->second > 0) {
        fmt::print("hash_to_step_ratio {:.2f}\n", hash->second / step->second);
    }
}

}  // namespace

int main(int count, char** arguments) {
    bool isBrief = false;
    CommandLine line("kestova-bench [options]",
                     "Prints how fast and how large the game is, one figure a line: its name and value, and where the\n"
                     "floor (kestova-floor, the renderer alone) has one, the floor's value and the ratio of the two.");
    line.Add("--windows", "list each window's first opening, and leave out the long measurements",
             [&](const std::string&) { isBrief = true; });
    return line.Run(count, arguments, [&](const std::vector<std::string>& others) {
        if (!others.empty()) Fail("unexpected argument {} (try --help)", others.front());
        // The sound is mixed as a player hears it, whether or not this machine has a sound device.
        setenv("SDL_AUDIODRIVER", "disk", 0);
        setenv("SDL_DISKAUDIOFILE", "/dev/null", 0);
        Measured game;
        {
            Bench bench(game);
            bench.MeasureStart();
            bench.VisitWindows();
            isBrief ? bench.SkimMatch() : bench.MeasureFrames();
            bench.ReportWindows(isBrief);
            bench.MeasureMemory();
            if (!isBrief) {
                bench.MeasureGrowth();
                bench.MeasureLogicStep();
            }
        }
        PrintBesideTheFloor(game, MeasureFloor());
    });
}
