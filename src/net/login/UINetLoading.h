#pragma once

#include "frame/windows/UIBase.h"

/// Covers the screen while the game waits for a server. There is one, and waits do not nest: each start replaces the
/// last, and one end ends them all.
class UINetLoading final : public MKBasic::UI::UIBase {
public:
    void Fields(auto& field) {
        field("m_showPicDelay", m_showPicDelay);
        field("m_loadingAnim", m_loadingAnim);
    }

    MKBasic::UI::UIType UIType() const override { return MKBasic::UI::UIType::LoadingUI; }

    /// After `timeout` seconds of game time, if that is above 0, it hides itself and runs the action.
    static void StartLoading(float timeout, Action delyCallBak = {});
    static void EndLoading();
    static bool IsShown() { return m_loadingNow && !m_loadingNow->isClose; }

    /// Calls off the time-out.
    void ClearData() { timeOutWait.Stop(); }

private:
    void OnEnable() override { Run(ShowSpinnerLater()); }

    void Hide();
    Routine ShowSpinnerLater();
    Routine TimeOut();

    static inline Ref<UINetLoading> m_loadingNow;

    float m_timeOut = 0;
    /// A wait that is shorter than this passes unseen.
    float m_showPicDelay = 1;
    Ref<Node> m_loadingAnim;
    Action onDaly;
    bool isClose = false;
    RoutineHandle timeOutWait;
};
