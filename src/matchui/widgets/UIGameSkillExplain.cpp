/*
 * Shows a skill's text beside its source and closes at the next press. ShowSkillExplain fills the
 * window while it is transparent, and ShowBeside places it a frame later and fades it in.
 */
#include "matchui/widgets/UIGameSkillExplain.h"

#include "engine/ui/Input.h"
#include "engine/ui/Layout.h"

namespace {

constexpr float FadeSeconds = 0.25f;

}  // namespace

void UIGameSkillExplain::OnCreate() {
    Text = window->GetComponentInChildren<Engine::Text>(Inactive::Include);
    CanvasGroup = GetNode().GetComponentInChildren<Engine::CanvasGroup>(Inactive::Include);
}

void UIGameSkillExplain::ShowSkillExplain(Ref<Node> source, std::string text, EDirectionType type,
                                          float DirectionDistance) {
    // Otherwise the routine of the explanation before would still be waiting, and would close this
    // one too.
    StopRoutines();
    Text->SetText(std::move(text));
    window->SetActive(true);
    Layout::ApplyBelow(*window);
    CanvasGroup->alpha = 0;
    Run(ShowBeside(source, type, DirectionDistance));
}

// A source that is destroyed ends the wait as well, so the window does not outlive its icon.
Routine UIGameSkillExplain::ShowBeside(Ref<Node> source, EDirectionType type, float distance) {
    co_await NextFrame();
    if (source) {
        window->SetAnchoredPosition(
            UIToolTipData::Instance().SetWindowPos(*source, *window, *window->Parent(), type, distance));
        Tweens::Fade(CanvasGroup, 1, FadeSeconds);
        PlayScaleAnim(window);
    }
    while (source && !Input::IsPointerHeld()) co_await NextFrame();
    CloseWindow();
}

void UIGameSkillExplain::CloseWindow() {
    StopRoutines();
    window->SetActive(false);
}
