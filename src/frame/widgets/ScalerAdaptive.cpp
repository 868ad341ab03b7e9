/*
 * Fits one node to the window manager's canvas size at creation, so the manager and its canvas
 * must exist by then.
 */
#include "frame/widgets/ScalerAdaptive.h"

#include "frame/entry/GameMainKestova.h"
#include "frame/helpers/Util.h"

void ScalerAdaptive::OnCreate() {
    const auto& windows = Tonnel::Core::GameMainKestova::Ins->WinMgr;
    if (!windows) Fail("{} is created before the window manager", GetNode().Path());
    if (!m_transform) m_transform = GetNode();
    Util::ScalerAdaptive(*m_transform, windows->CanvasTrans->Size());
}
