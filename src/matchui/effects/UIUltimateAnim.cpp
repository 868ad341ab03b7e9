/*
 * Builds one splash window per side from a role's kind, keeps it hidden under this window's node
 * and replays it on demand. SetData has to fill a side first, since ShowOneAnim does nothing for
 * an empty one.
 */
#include "matchui/effects/UIUltimateAnim.h"

#include "data/UIPathDefine.h"
#include "engine/render/Preloader.h"
#include "frame/entry/GameMainKestova.h"
#include "frame/windows/UIMgr.h"

namespace Kestova {

void UIUltimateAnim::SetData(EPlayerChair chair, int kind) {
    if (chair == EPlayerChair::None) return;
    const bool isLeft = chair == EPlayerChair::Left;
    Ref<Node>& splash = isLeft ? curLeftAnim : curRightAnim;
    // The pattern is given the kind and then the side's letter: kind 3 on the right is formatted
    // with 3 and R.
    const std::string path = fmt::format(fmt::runtime(UIPathDefine::UIUltimateAnimChild), kind, isLeft ? "L" : "R");
    splash = Tonnel::Core::GameMainKestova::Ins->WinMgr->CreateUIByPath(path);
    Preloader::Add(GetNode(), path);
    if (!splash) return;
    // The window manager shows a window that is asked for again.
    splash->SetActive(false);
    MKBasic::UI::UIMgr::SetUIParent(*splash, GetNode());
}

void UIUltimateAnim::ShowOneAnim(EPlayerChair chair) {
    const Ref<Node>& splash = chair == EPlayerChair::Left ? curLeftAnim : curRightAnim;
    if (chair == EPlayerChair::None || !splash) return;
    // A splash still on from the last time would not be enabled afresh by SetActive(true) alone.
    splash->SetActive(false);
    splash->SetActive(true);
}

}  // namespace Kestova
