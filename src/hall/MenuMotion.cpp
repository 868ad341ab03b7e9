/*
 * Moves, scales and types out parts of the menus with tweens, and makes the role figures for
 * podiums. SlideIn and TypeOut end the tweens on their target first, so a repeated call starts
 * over, and they return the new tween for the caller to chain on.
 */
#include "hall/MenuMotion.h"

#include "data/UIPathDefine.h"
#include "frame/helpers/GTransform.h"
#include "game/GameMgr.h"
#include "game/view/PlayerHallAnim.h"
#include "hall/Shortcuts.h"

namespace Kestova {

Tween SlideIn(const Ref<Node>& node, Vector2 home, float distance) {
    constexpr float SlideSeconds = 0.35f;
    Tweens::Kill(node);
    // With home at x 0 and a distance of 1200 it starts at 1200; a negative distance brings it in
    // from the left.
    node->SetAnchoredPosition(home + Vector2(distance, 0));
    return Tweens::MoveAnchored(node, home, SlideSeconds);
}

float ScreenWidth() {
    return Windows().CanvasTrans->Size().x;
}

Tween TypeOut(const Ref<Text>& label, const std::string& words, float seconds) {
    // In UTF-32 one unit is one code point, so cutting the text never splits a multi-byte
    // character.
    const std::u32string letters = ToUtf32(words);
    const auto show = [label, letters](float count) {
        // Rounded, so a count of 2.6 shows three letters.
        label->SetText(ToUtf8(letters.substr(0, static_cast<size_t>(std::lround(count)))));
    };
    Tweens::Kill(label);
    show(0);
    return Tweens::Value(label, 0, static_cast<float>(letters.size()), seconds, show).SetEase(Ease::Linear);
}

Vector3 ScreenPointOf(const Node& node) {
    return MKBasic::Common::GTransform::World2ScreenPos(node.Position(), *Camera::Main());
}

void Replay(Node& effect) {
    // Showing a node that is already active would change nothing, so it is switched off first.
    effect.SetActive(false);
    effect.SetActive(true);
}

Ref<Node> MakeRoleFigure(int kind) {
    const std::string path = fmt::format(UIPathDefine::HallRolePath, kind);
    Ref<Node> figure = GameMgr::Instance().Assets->Load<Template>(path)->Instantiate();
    figure->AddComponent<PlayerHallAnim>();
    return figure;
}

void GrowRoleFigure(Node& figure) {
    constexpr float PodiumScale = 2.23f, GrowSeconds = 0.25f;
    // Set back first, so that a second call grows from court size again.
    figure.SetLocalScale(1);
    Tweens::Scale(figure, PodiumScale, GrowSeconds);
}

void PlayRoleUnlock(Vector3 podium) {
    constexpr Vector3 Offset{-1, 0, 0};
    constexpr float EffectSeconds = 2;
    GameMgr::Instance().SoundEffectManger->CreateScreenEffect(
        "UI/Fx-JueSeJieSuo", podium + Offset, Windows().GetUIParent(MKBasic::UI::UIType::HUDUI), EffectSeconds);
}

}  // namespace Kestova
