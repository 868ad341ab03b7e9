/*
 * Counts frames and, every half second, writes the rate to a label that it builds on the top UI
 * layer. It goes by the real clock, so scaled game time does not distort the reading.
 */
#include "game/view/FPS.h"

#include "frame/entry/GameMainKestova.h"

namespace Kestova {
namespace {

constexpr int ReadingsPerSecond = 2;
constexpr double ReadingSeconds = 1.0 / ReadingsPerSecond;

}  // namespace

void FPS::OnCreate() {
    const Ref<Node> top = Tonnel::Core::GameMainKestova::Ins->WinMgr->GetUIParent(MKBasic::UI::UIType::TopUI);
    const Ref<Node> corner = Node::Create("FPS", top);
    corner->SetAnchors({1, 1}, {1, 1});
    corner->SetPivot({0, 1});
    corner->SetSizeDelta({200, 200});
    corner->SetAnchoredPosition({-60, 0});
    label = corner->AddComponent<Text>();
    label->color = {1, 0, 0, 1};
    label->size = 30;
    label->align = Alignment::TopLeft;
    nextReading = Time::RealNow() + ReadingSeconds;
}

void FPS::OnFrame() {
    ++frames;
    if (Time::RealNow() <= nextReading) return;
    // 30 frames in half a second show as 60. The exchange also starts the next count at 0.
    label->SetText(std::to_string(std::exchange(frames, 0) * ReadingsPerSecond));
    // Counted from the old deadline, not from now, so that a late frame does not push back the
    // later readings.
    nextReading += ReadingSeconds;
}

}  // namespace Kestova
