/*
 * Turns the guide table into a queue of unfinished lessons and walks through it step by step. The
 * present step is the row at ChildGuide in the lesson at the queue's front, and PostCurGuide hands
 * it to the listeners of its view. OnOverGroupGuide moves on and posts the next step, or calls
 * Finish once the queue is empty.
 */
#include "matchui/tutorial/UIGuideMgr.h"

#include "data/GameConfigMgr.h"
#include "data/UIPathDefine.h"
#include "data/profile/UserData.h"
#include "frame/entry/GameMainKestova.h"
#include "frame/events/EventManager.h"
#include "matchui/tutorial/UIGuideView.h"

using Kestova::UserData;

void UIGuideMgr::InitData() {
    InitConfig();
    if (!GroupQueue.empty()) StartGuide();
}

void UIGuideMgr::InitConfig() {
    GuideGroupDic.clear();
    GroupQueue.clear();
    ResetChildGuide();
    // GuideGroupDic points into this vector, so it is emptied before the assignment, and the
    // vector must not change while the groups are in use.
    guideItem = Kestova::GameConfigMgr::GuideConfig->GuideDataItems;
    for (const GuideDataItem& row : guideItem) {
        if (UserData::GetGuideIsComplete(row.kind)) continue;
        // Tested before the row is added, so each kind is queued once: rows of kinds 1, 1, 2 give
        // the queue 1, 2.
        if (!GuideGroupDic.contains(row.kind)) GroupQueue.push_back(row.kind);
        GuideGroupDic[row.kind].push_back(&row);
    }
}

void UIGuideMgr::StartGuide() {
    UserData::Instance().isGuide = true;
    UserData::Instance().GiveStarterSkills();
    Overlay();
}

// A return to the login closes it with every other window.
UIGuideView& UIGuideMgr::Overlay() {
    UIGuideView = Tonnel::Core::GameMainKestova::Ins->WinMgr->CreateUIByPath<::UIGuideView>(UIPathDefine::UIGuideView);
    return *UIGuideView;
}

void UIGuideMgr::AddGuidListener(EGuideView view, Listener listener) {
    OnUpdateGuide[view].Add(std::move(listener));
    // This posts to the present step's view, whichever view was added, so listeners already there
    // receive the same step again.
    PostCurGuide();
}

void UIGuideMgr::RemoveGuidListener(EGuideView view, const Listener& listener) {
    if (OnUpdateGuide.contains(view)) OnUpdateGuide.at(view).Remove(listener);
}

const UIGuideMgr::GuideDataItem* UIGuideMgr::PostCurGuide() const {
    const GuideDataItem* step = GetCurChildGuideDataItem();
    if (step && OnUpdateGuide.contains(step->GuideView())) OnUpdateGuide.at(step->GuideView())(*step);
    return step;
}

const UIGuideMgr::GuideDataItem* UIGuideMgr::GetCurChildGuideDataItem() const {
    return GroupQueue.empty() ? nullptr : GuideGroupDic.at(GroupQueue.front()).at(ChildGuide);
}

UIGuideMgr::EGuideView UIGuideMgr::GetCurGuide() const {
    const GuideDataItem* step = GetCurChildGuideDataItem();
    return step ? step->GuideView() : EGuideView::None;
}

void UIGuideMgr::PostHightItem(const Ref<Node>& target, const GuideDataItem& row, MKBasic::UI::UIBase* owner) {
    Overlay().HightShowUI(target, row);
    if (owner) owner->OnCloseCall.AddOnce({this, &UIGuideMgr::ExitHightItem});
}

void UIGuideMgr::HighlightIn(MKBasic::UI::UIBase& window, const GuideDataItem& row) {
    PostHightItem(row.target == "None" ? nullptr : window.GetNode().FindBelow(row.target), row, &window);
}

void UIGuideMgr::ExitHightItem() {
    if (UIGuideView) UIGuideView->ExitCurGudie();
}

void UIGuideMgr::OnOverGroupGuide(const GuideDataItem& row) {
    if (GroupQueue.empty() || GroupQueue.front() != row.kind) return;
    // In a lesson of three rows ChildGuide goes 1, 2, 3, and the third call saves it. The reset
    // keeps the index valid for the next lesson, which may be shorter.
    if (++ChildGuide == GuideGroupDic.at(row.kind).size()) {
        ResetChildGuide();
        UserData::SaveGuideData(row.kind);
        GroupQueue.pop_front();
    }
    if (GroupQueue.empty()) return Finish();
    PostCurGuide();
}

// While the overlay is open, the end of a match leaves every other window open too.
void UIGuideMgr::Finish() {
    UserData::Instance().isGuide = false;
    OnUpdateGuide.clear();
    if (UIGuideView) UIGuideView->Close();
    // Posted last, when isGuide is already false and the step listeners are gone.
    EventManager::PostEvent(EventKey::Game_Guide_OverEventCallBack);
}
