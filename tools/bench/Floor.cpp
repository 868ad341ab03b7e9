// The floor that kestova-bench measures the game against: the engine's window and renderer, drawing what a match's
// frame draws at its simplest (a backdrop, a floor and 300 sprites from the texture page, blended and filtered as the
// game's are), and nothing of the game itself. It prints the same figures as the bench, one "name value" a line.
#include <algorithm>
#include <charconv>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <string>
#include <string_view>
#include <vector>

#include <fmt/format.h>
#include <sys/resource.h>

#include "bench/ProcessFigures.h"
#include "engine/assets/Content.h"
#include "engine/platform/Runtime.h"
#include "engine/platform/Window.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"

namespace {

using namespace Engine;

constexpr int SpriteCount = 300;
constexpr int MeasuredFrames = 600;
constexpr double FrameSeconds = 0.01;
constexpr Vector2 ScreenSize{1366, 768};
/// The share of the screen's height that the floor takes.
constexpr float FloorHeight = 0.3F;

constexpr std::string_view Backdrop = "Assets/Games/Kestova/Prefabs/SceneModel/Beach/Sky.png";
constexpr std::string_view Ground = "Assets/Games/Kestova/Prefabs/SceneModel/Beach/Floor.png";
/// Small pictures, which share the texture page.
constexpr std::string_view SpriteFolder = "Assets/Games/Kestova/UI/Icon";

PictureId LoadPicture(std::string_view path) {
    return Pictures::AddFile(std::string(path));
}

std::vector<PictureId> LoadSprites() {
    std::vector<PictureId> sprites;
    for (const std::string& path : Content::List(SpriteFolder, ".png")) sprites.push_back(LoadPicture(path));
    if (sprites.empty()) sprites.push_back(Pictures::Plain);
    return sprites;
}

void AddQuad(DrawList& list, PictureId picture, Rect area, Color color = White) {
    list.polygons.push_back(
        {.picture = picture, .color = color, .firstVertex = static_cast<int>(list.vertices.size()), .vertexCount = 4});
    for (const Vector2& corner : {Vector2{0, 0}, Vector2{1, 0}, Vector2{1, 1}, Vector2{0, 1}}) {
        list.vertices.push_back({area.At(corner), corner});
    }
}

/// The sprites wander on fixed paths, so that every run draws the same frames.
DrawList FrameAt(double seconds, PictureId backdrop, PictureId ground, const std::vector<PictureId>& sprites) {
    DrawList list;
    AddQuad(list, backdrop, {{0, 0}, ScreenSize});
    AddQuad(list, ground, {{0, 0}, {ScreenSize.x, ScreenSize.y * FloorHeight}});
    for (int index = 0; index < SpriteCount; ++index) {
        const float phase = static_cast<float>(index) * 0.37F + static_cast<float>(seconds);
        const float size = 40.0F + static_cast<float>(index % 5) * 12.0F;
        const Vector2 centre{ScreenSize.x * (0.5F + 0.45F * std::sin(phase * 0.7F + static_cast<float>(index))),
                             ScreenSize.y * (0.5F + 0.4F * std::cos(phase * 1.1F))};
        const Vector2 half{size / 2, size / 2};
        AddQuad(list, sprites[static_cast<size_t>(index) % sprites.size()], {centre - half, centre + half});
    }
    return list;
}

}  // namespace

int main(int count, char** arguments) {
    if (count > 1) {
        if (std::string_view(arguments[1]) == "--help") {
            std::puts(
                "usage: kestova-floor\nDraws a backdrop, a floor and 300 sprites through the game's renderer, and "
                "prints what that costs, one \"name value\" a line.");
            return 0;
        }
        fmt::print(stderr, "kestova-floor: unknown option {} (try --help)\n", arguments[1]);
        return 2;
    }
    try {
        const Runtime run({.screenSize = ScreenSize});
        Window window({.title = "kestova-floor", .isOffscreen = !Figures::HasDisplay()});
        const PictureId backdrop = LoadPicture(Backdrop);
        const PictureId ground = LoadPicture(Ground);
        const std::vector<PictureId> sprites = LoadSprites();

        window.Show(FrameAt(0, backdrop, ground, sprites));
        Figures::Print("start_ms", Figures::MillisecondsSinceProcessStart());

        std::vector<double> processCpu, whole;
        for (int frame = 1; frame <= MeasuredFrames; ++frame) {
            const double cpuBefore = Figures::ProcessCpuMilliseconds();
            const auto start = std::chrono::steady_clock::now();
            window.Show(FrameAt(frame * FrameSeconds, backdrop, ground, sprites));
            whole.push_back(
                std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
            processCpu.push_back(Figures::ProcessCpuMilliseconds() - cpuBefore);
        }
        Figures::Print("frame_cpu_ms_p50", Figures::Percentile(processCpu, 50));
        Figures::Print("frame_cpu_ms_p99", Figures::Percentile(processCpu, 99));
        Figures::Print("frame_ms_p50", Figures::Percentile(whole, 50));
        Figures::Print("rss_mb", Figures::PeakResidentMegabytes());
    } catch (const std::exception& failure) {
        fmt::print(stderr, "kestova-floor: {}\n", failure.what());
        return 1;
    }
}
