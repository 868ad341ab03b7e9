#include "frame/windows/UISimpleMsg.h"

#include <algorithm>

#include "engine/ui/Canvas.h"

namespace {

constexpr float RiseHeight = 200;
/// To a place that a window names.
constexpr float PlacedRiseHeight = 40;
/// Between such a toast and the screen's edge.
constexpr float EdgeMargin = 4;
/// The rise, each pause and each fade last one beat.
constexpr float BeatSeconds = 1;

}  // namespace

void UISimpleMsg::Init(std::string_view message, bool isMoveUp, std::optional<Vector2> place) {
    msg = message;
    moveUp = isMoveUp;
    TextMsgShow->SetText(msg);
    if (!place) return;

    Node& root = GetNode();
    // On the screen, rise included, also where a tall popup leaves little room below it.
    const Rect screen = root.Parent()->LocalRect();
    const float half = TextBg->GetNode().LocalRect().Height() / 2 + EdgeMargin;
    Vector2 rest = Canvas::ScreenToLocal(*root.Parent(), *place);
    rest.y = std::clamp(rest.y, screen.min.y + half, std::max(screen.min.y + half, screen.max.y - half));
    const float rise = std::min(PlacedRiseHeight, rest.y - half - screen.min.y);
    root.SetAnchoredPosition(rest - Vector2(0, rise));
    Tweens::Kill(MainPanel);
    MainPanel->ResetLocal();
    FloatUp(rise);
}

void UISimpleMsg::OnEnable() {
    moveUp ? FloatUp(RiseHeight) : Pop();
}

void UISimpleMsg::FloatUp(float height) {
    const auto fadeAway = [this] {
        Tweens::Fade(TextBg, 0, BeatSeconds).SetDelay(BeatSeconds);
        Tweens::Fade(TextMsgShow, 0, BeatSeconds).SetDelay(2 * BeatSeconds).OnComplete({this, &UIBase::Close});
    };
    Tweens::MoveLocalY(MainPanel, height, BeatSeconds).OnComplete({this, fadeAway});
}

void UISimpleMsg::Pop() {
    const auto hold = [this] { Tweens::Scale(MainPanel, 1.0f, BeatSeconds).OnComplete({this, &UIBase::Close}); };
    TextBg->GetNode().SetAnchoredPosition({});
    PlayScaleAnim(MainPanel).OnComplete({this, hold});
}

void UISimpleMsg::OnClose() {
    UIBase::OnClose();
    Tweens::Kill(MainPanel);
    Tweens::Kill(TextBg);
    Tweens::Kill(TextMsgShow);

    Node& label = TextMsgShow->GetNode();
    label.SetSizeDelta({0, label.SizeDelta().y});
    MainPanel->ResetLocal();
    GetNode().SetAnchoredPosition({});
    moveUp = true;
    msg.clear();
    TextBg->SetAlpha(1);
    TextMsgShow->SetAlpha(1);
}
