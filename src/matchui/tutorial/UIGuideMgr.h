#pragma once

#include <deque>
#include <map>

#include "data/tables/PlayTables.h"
#include "frame/patterns/Singletion.h"
#include "frame/windows/UIBase.h"

class UIGuideView;

/// Leads through the tutorial. Its steps are the rows of the guide table, grouped into lessons; this keeps the lessons
/// that are not done yet, and hands the present step to the screen that it belongs to. Only whole lessons are saved.
class UIGuideMgr final : public MKBasic::Common::Singletion<UIGuideMgr> {
public:
    using EGuideView = Kestova::EGuideView;
    using EGuideType = Kestova::EGuideType;
    using GuideDataItem = Kestova::XmlConfig::GuideDataItem;
    using Listener = Callback<const GuideDataItem&>;

    static constexpr int NoLesson = -1;

    /// Queues the lessons that are left, and starts the tutorial if there are any.
    void InitData();

    /// The present step is posted at once, to the listeners of its own screen.
    void AddGuidListener(EGuideView view, Listener listener);
    void RemoveGuidListener(EGuideView view, const Listener& listener);
    const GuideDataItem* PostCurGuide() const;

    /// Null when nothing is left.
    const GuideDataItem* GetCurChildGuideDataItem() const;
    int GetCurGroupGuideKind() const { return GroupQueue.empty() ? NoLesson : GroupQueue.front(); }
    EGuideView GetCurGuide() const;
    bool GetIsGuideMode(EGuideView view) const { return GetCurChildGuideDataItem() && GetCurGuide() == view; }

    /// Shows the step on the overlay, until it ends or its owner closes. The target may be empty.
    void PostHightItem(const Ref<Node>& target, const GuideDataItem& row, MKBasic::UI::UIBase* owner = nullptr);
    /// The same, with the target that the step names below the window.
    void HighlightIn(MKBasic::UI::UIBase& window, const GuideDataItem& row);
    /// Takes the step off the overlay, without going on to the next.
    void ExitHightItem();
    void PostHightEvent(int /*kind*/) const {}

    /// Goes on to the next step, if the row is of the present lesson.
    void OnOverGroupGuide(const GuideDataItem& row);
    /// The present lesson begins anew.
    void ResetChildGuide() { ChildGuide = 0; }
    /// Drops the lessons that are left.
    void SaveAllGuideData() { GroupQueue.clear(); }

private:
    void InitConfig();
    void StartGuide();
    void Finish();
    ::UIGuideView& Overlay();

    Ref<::UIGuideView> UIGuideView;
    std::vector<GuideDataItem> guideItem;
    std::map<int, std::vector<const GuideDataItem*>> GuideGroupDic;
    std::map<EGuideView, Event<const GuideDataItem&>> OnUpdateGuide;
    std::deque<int> GroupQueue;
    /// The present step's place in its lesson.
    size_t ChildGuide = 0;
};
