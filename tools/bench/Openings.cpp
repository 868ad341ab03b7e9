#include "bench/Openings.h"

#include <chrono>
#include <ctime>

#include "frame/windows/UIBase.h"

namespace {

constexpr int WatchedFrames = 60;

double ThreadMilliseconds() {
    timespec spent{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &spent);
    return static_cast<double>(spent.tv_sec) * 1e3 + static_cast<double>(spent.tv_nsec) / 1e6;
}

}  // namespace

Cost Cost::Of(const std::function<void()>& work) {
    const double spent = ThreadMilliseconds();
    const auto start = std::chrono::steady_clock::now();
    work();
    const std::chrono::duration<double, std::milli> passed = std::chrono::steady_clock::now() - start;
    return {passed.count(), ThreadMilliseconds() - spent};
}

std::vector<std::string> Openings::Newcomers() const {
    std::vector<std::string> names;
    for (const auto& window : Scene::Root().GetComponentsInChildren<MKBasic::UI::UIBase>()) {
        const std::string& name = window->GetNode().Name();
        if (!window->UIPath.empty() && !HasSeen(name)) names.push_back(name);
    }
    return names;
}

void Openings::Note(Cost frame, int drawCalls) {
    for (const std::string& name : Newcomers()) openings.push_back({.window = name});
    for (Opening& opening : openings) {
        if (opening.frames++ >= WatchedFrames) continue;
        opening.slowest = {std::max(opening.slowest.byClock, frame.byClock),
                           std::max(opening.slowest.ownWork, frame.ownWork)};
        opening.drawCalls = std::max(opening.drawCalls, drawCalls);
    }
}

bool Openings::IsWatching() const {
    return (!openings.empty() && openings.back().frames < WatchedFrames) || !Newcomers().empty();
}

bool Openings::HasSeen(std::string_view window) const {
    return std::ranges::count(openings, window, &Opening::window) > 0;
}

double Openings::Slowest() const {
    double slowest = 0;
    for (const Opening& opening : openings) slowest = std::max(slowest, opening.slowest.byClock);
    return slowest;
}

void Openings::PrintEach() const {
    for (const Opening& opening : openings) {
        fmt::print("{:<28} {:7.2f} ms {:7.2f} ms of own work {:3} draw calls\n", opening.window,
                   opening.slowest.byClock, opening.slowest.ownWork, opening.drawCalls);
    }
}
