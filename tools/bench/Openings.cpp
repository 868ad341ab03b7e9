/*
 * Times work by the clock and by the thread's own processor time, and keeps a record of each
 * window's first opening. After a frame, Note searches the scene for windows without a record,
 * starts one for each, and adds the frame's cost to the records that are still being watched.
 * Records are never removed, so a window that opens again is not measured anew.
 */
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
    // New records come first, so that the frame which made a window counts as its frame 1.
    for (const std::string& name : Newcomers()) openings.push_back({.window = name});
    for (Opening& opening : openings) {
        // The count rises before the cost is noted: a new record goes from 0 to 1 and takes this
        // frame, and its 61st finds 60 and is passed over.
        if (opening.frames++ >= WatchedFrames) continue;
        // Has to be compared before `slowest` takes in this frame.
        if (frame.byClock > opening.slowest.byClock) opening.slowestFrame = opening.frames;
        // The two maxima are kept apart, so they may come from different frames.
        opening.slowest = {std::max(opening.slowest.byClock, frame.byClock),
                           std::max(opening.slowest.ownWork, frame.ownWork)};
        opening.drawCalls = std::max(opening.drawCalls, drawCalls);
    }
}

bool Openings::IsWatching() const {
    // Records stand in order of opening, so once the last has had its frames, the earlier ones
    // have too. Newcomers adds the window that is made but not yet noted.
    return (!openings.empty() && openings.back().frames < WatchedFrames) || !Newcomers().empty();
}

bool Openings::HasSeen(std::string_view window) const {
    return std::ranges::count(openings, window, &Opening::window) > 0;
}

const Openings::Opening* Openings::SlowestOpening() const {
    const auto slowest = std::ranges::max_element(openings, {}, [](const Opening& one) { return one.slowest.byClock; });
    // Without records max_element gives the end, which becomes null for the callers to check.
    return slowest == openings.end() ? nullptr : &*slowest;
}

double Openings::Slowest() const {
    const Opening* slowest = SlowestOpening();
    return slowest ? slowest->slowest.byClock : 0;
}

std::string Openings::SaySlowest() const {
    const Opening* slowest = SlowestOpening();
    if (!slowest) return "no window opened";
    return fmt::format("{}, in its frame {} of {}, with {:.2f} ms of own work", slowest->window, slowest->slowestFrame,
                       WatchedFrames, slowest->slowest.ownWork);
}

void Openings::PrintEach() const {
    for (const Opening& opening : openings) {
        fmt::print("{:<28} {:7.2f} ms {:7.2f} ms of own work {:3} draw calls, slowest in frame {}\n", opening.window,
                   opening.slowest.byClock, opening.slowest.ownWork, opening.drawCalls, opening.slowestFrame);
    }
}
