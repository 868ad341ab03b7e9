#pragma once

#include "data/tables/PlayTables.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Control.h"
#include "frame/windows/UIBase.h"

/// The overlay that shows one step of the tutorial: it dims the screen, lifts the step's target out of the dark, points
/// at it and explains it. It runs on real time, since a lesson may have stopped the game's.
class UIGuideView final : public MKBasic::UI::UIBase {
public:
    using GuideDataItem = Kestova::XmlConfig::GuideDataItem;

    void Fields(auto& field) {
        field("mask", mask);
        field("maskButton", maskButton);
        field("handRect", handRect);
        field("textRect", textRect);
        field("nextStep", nextStep);
        field("nextStepButton", nextStepButton);
        field("handPartic", handPartic);
    }

    MKBasic::UI::UIType UIType() const override { return MKBasic::UI::UIType::BannerUI; }

    /// The row has to outlive the step.
    void HightShowUI(const Ref<Node>& target, const GuideDataItem& row);
    /// Ends the step that is shown, without going on to the next.
    void ExitCurGudie();
    void CloseText() { textRect->SetActive(false); }
    void SetHandPos(const Ref<Node>& target, bool show);
    /// Where the element has to be, on the canvas, for its pivot to lie on the same share of the target.
    Vector2 GetGuidePos(Node& element, const Node& target, bool isCenter) const;

private:
    void OnCreate() override;
    void OnLateFrame() override;

    void Clear();
    void SetUITartgetHight();
    void CancelUITartgetHight();
    void ButtonAddListener();
    void ButtonRemoveListener();
    Routine ShowHand();
    Routine ShowText();
    Routine ShowNextStep();
    Routine OfferWayOut();
    Routine EndByItself();

    void OnMaskButton();
    void OnNextStep() { Advance(); }
    void BottonOnClick() { Advance(); }
    void Advance();

    Ref<Node> targeUItHight;
    Ref<Node> mask;
    Ref<Button> maskButton;
    /// The real time before which a tap on the mask is ignored.
    double maskCDTime = 0;
    /// Each child of these two is a variant that a step may choose.
    Ref<Node> handRect, textRect;
    Ref<CanvasGroup> nextStep;
    Ref<Button> nextStepButton;
    /// The button whose tap ends the step.
    Ref<Button> button;
    Ref<Node> handPartic;
    /// Stays when the step has ended: the tap that ends it may first close its window.
    const GuideDataItem* curGuideDataItem = nullptr;

    /// What the hand follows.
    Ref<Node> pointedAt;
    /// What the step has added to its target and its button.
    std::vector<Ref<Component>> loans;
};
