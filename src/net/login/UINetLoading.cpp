/*
 * Runs the one waiting overlay: a start stops the old time-out before arming its own, and the
 * overlay counts as shown until `Hide` sets `isClose`.
 */
#include "net/login/UINetLoading.h"

#include "data/UIPathDefine.h"
#include "frame/entry/GameMainKestova.h"

void UINetLoading::StartLoading(float timeout, Action delyCallBak) {
    m_loadingNow = Tonnel::Core::GameMainKestova::Ins->WinMgr->CreateUIByPath<UINetLoading>(UIPathDefine::UILoading);
    UINetLoading& overlay = *m_loadingNow;
    // Comes before the new wait is armed, or an earlier start's time-out could still end this one
    // too soon.
    overlay.ClearData();
    overlay.isClose = false;
    overlay.onDaly = std::move(delyCallBak);
    overlay.m_timeOut = timeout;
    if (timeout > 0) overlay.timeOutWait = overlay.Run(overlay.TimeOut());
}

void UINetLoading::EndLoading() {
    if (IsShown()) m_loadingNow->Hide();
}

void UINetLoading::Hide() {
    isClose = true;
    GetNode().SetActive(false);
}

Routine UINetLoading::ShowSpinnerLater() {
    m_loadingAnim->SetActive(false);
    co_await Seconds(m_showPicDelay);
    m_loadingAnim->SetActive(true);
}

Routine UINetLoading::TimeOut() {
    co_await Seconds(m_timeOut);
    Hide();
    onDaly();
}
