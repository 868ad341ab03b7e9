#pragma once

#include "engine/ui/Canvas.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "frame/windows/UIBase.h"
#include "hall/rewards/UITaskBox.h"
#include "hall/rewards/UITaskItem.h"

/// The day's tasks, under the bar that their activity points fill and the chests along it.
class UITask final : public MKBasic::UI::UIBase {
public:
    /// The language row over what a task or a chest pays.
    static constexpr int AwardTitle = 4421;
    static constexpr int MostRefusals = 2;

    void Fields(auto& field) {
        UIBase::Fields(field);
        field("closeBtn", closeBtn);
        field("taskItem", taskItem);
        field("content", content);
        field("activeValue", activeValue);
        field("activeSlider", activeSlider);
        field("canvasGroup", canvasGroup);
        field("uITaskBoxes", uITaskBoxes);
        field("root", root);
    }

    /// Lists what can be claimed first and what has been claimed last, and counts the activity anew.
    void UpdateView();

private:
    void OnStart() override;
    void ShowActivity();
    void Return();

    Ref<Button> closeBtn;
    /// The pattern of a row.
    Ref<Node> taskItem;
    Ref<Node> content;
    Ref<Text> activeValue;
    Ref<Slider> activeSlider;
    Ref<CanvasGroup> canvasGroup;
    std::vector<Ref<UITaskBox>> uITaskBoxes;
    Ref<Node> root;

    /// The points of the tasks that have been claimed.
    int CurActive = 0;
    std::vector<Ref<UITaskItem>> taskItems;
};
