#pragma once

#include "data/AwardItem.h"
#include "engine/ui/Control.h"
#include "engine/ui/Text.h"
#include "frame/events/EventManager.h"
#include "frame/windows/UIBase.h"
#include "game/AdvertOffer.h"

/// Celebrates a new player level and pays for every level that has not been paid yet, twice over for an advert.
class UIUpGrade final : public MKBasic::UI::UIBase {
public:
    void Fields(auto& field) {
        UIBase::Fields(field);
        field("itemRoot", itemRoot);
        field("level", level);
        field("left", left);
        field("right", right);
        field("getBtn", getBtn);
        field("adBtn", adBtn);
        field("inTime", inTime);
    }

    /// Without any rewards the window closes.
    void SetData(std::vector<Kestova::AwardItem> items);

private:
    void OnCreate() override;
    void OnStart() override;

    Routine CountUp(int from, int to);
    void ShowLevel(float number) { level->SetText(std::to_string(std::lround(number))); }
    Routine PopInRewards();
    void OnAdvertPlayed();
    void PayAndClose(int times);

    Ref<Node> itemRoot;
    Ref<Text> level;
    /// The level's badge, and the rewards' panel.
    Ref<Node> left, right;
    Ref<Button> getBtn, adBtn;
    Kestova::AdvertOffer doubling{Kestova::EADTypeKestova::UpGradeDouble};
    /// Shown and not yet paid.
    std::vector<Kestova::AwardItem> getitems;
    /// Seconds from the last reward's entry to that of `getBtn`.
    float inTime = 0.5f;
};
