/*
 * Small helpers that the reward windows share for toasts, entrance and typing animations, and
 * finding a node on the screen.
 */
#include "hall/rewards/RewardScreens.h"

#include "frame/entry/GameMainKestova.h"
#include "frame/helpers/GTransform.h"

namespace Kestova::RewardScreens {

MKBasic::UI::UIMgr& Windows() {
    return *Tonnel::Core::GameMainKestova::Ins->WinMgr;
}

void Toast(int row, int count) {
    Windows().ShowSimpleMsg(Util::LoadLibrary(row), count);
}

Tween SlideIn(const Ref<Node>& node, Vector2 home, float distance) {
    constexpr float SlideSeconds = 0.35f;
    // A slide still running on this node would pull against the new one.
    Tweens::Kill(node);
    node->SetAnchoredPosition(home + Vector2(distance, 0));
    return Tweens::MoveAnchored(node, home, SlideSeconds);
}

float ScreenWidth() {
    return Windows().CanvasTrans->Size().x;
}

// Tweens a letter count from zero to the full length and shows that many letters, at an even pace.
Tween TypeOut(const Ref<Text>& label, const std::string& words, float seconds) {
    // Cutting UTF-8 by bytes could split a Chinese character, so the count runs over whole code
    // points.
    const std::u32string letters = ToUtf32(words);
    const auto show = [label, letters](float count) {
        label->SetText(ToUtf8(letters.substr(0, static_cast<size_t>(std::lround(count)))));
    };
    Tweens::Kill(label);
    show(0);
    return Tweens::Value(label, 0, static_cast<float>(letters.size()), seconds, show).SetEase(Ease::Linear);
}

Vector3 ScreenPointOf(const Node& node) {
    return MKBasic::Common::GTransform::World2ScreenPos(node.Position(), *Camera::Main());
}

}  // namespace Kestova::RewardScreens
