#include "frame/windows/UISimpleMsg.h"

namespace {

constexpr float RiseHeight = 200;
/// The rise, each pause and each fade last one beat.
constexpr float BeatSeconds = 1;

}  // namespace

void UISimpleMsg::Init(std::string_view message, bool isMoveUp) {
    msg = message;
    moveUp = isMoveUp;
    TextMsgShow->SetText(msg);
}

void UISimpleMsg::OnEnable() {
    moveUp ? FloatUp() : Pop();
}

void UISimpleMsg::FloatUp() {
    const auto fadeAway = [this] {
        Tweens::Fade(TextBg, 0, BeatSeconds).SetDelay(BeatSeconds);
        Tweens::Fade(TextMsgShow, 0, BeatSeconds).SetDelay(2 * BeatSeconds).OnComplete({this, &UIBase::Close});
    };
    Tweens::MoveLocalY(MainPanel, RiseHeight, BeatSeconds).OnComplete({this, fadeAway});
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
    moveUp = true;
    msg.clear();
    TextBg->SetAlpha(1);
    TextMsgShow->SetAlpha(1);
}
