#pragma once

#include "data/AwardItem.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Control.h"
#include "engine/ui/Text.h"
#include "frame/windows/UIBase.h"

namespace Kestova {

class UIAwardItem;

/// Shows rewards, and grants them when the player confirms.
class UIAwardView final : public MKBasic::UI::UIBase {
public:
    void Fields(auto& field) {
        field("root", root);
        field("headLineText", headLineText);
        field("Button", Button);
        field("bitBtn", bitBtn);
        field("CanvasGroup", CanvasGroup);
        field("mask", mask);
        field("bigBg", bigBg);
        field("awardItemRoot", awardItemRoot);
    }

    /// Does nothing while another is open. `onClose` runs only on confirm; without `isAward` the caller grants.
    static void ShowAwardViewData(std::vector<AwardItem> items, const std::string& title, Action onClose,
                                  bool isMaskColse, bool isAward);

private:
    void OnCreate() override;

    void SetData(std::vector<AwardItem> items, const std::string& title);
    static Routine PopIn(std::vector<Ref<UIAwardItem>> cells);
    void OnButton();

    Ref<Node> root;
    Ref<Text> headLineText;
    Ref<Engine::Button> Button;
    Ref<Engine::Button> bitBtn;
    Ref<Engine::CanvasGroup> CanvasGroup;
    Ref<Engine::Button> mask;
    Ref<Node> bigBg;
    /// For a few cells, and for many.
    std::vector<Ref<Node>> awardItemRoot;

    std::vector<AwardItem> itemData;
    Action OnButtonEvent;
    bool isMaskColse = false;
    bool isAward = false;
};

}  // namespace Kestova
