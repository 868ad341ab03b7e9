#pragma once

#include "data/AwardItem.h"
#include "engine/ui/Control.h"
#include "frame/events/EventManager.h"
#include "frame/windows/UIBase.h"
#include "game/AdvertOffer.h"

namespace Kestova::XmlConfig {
struct BoxAwardItem;
}

/// Comes between a local match and its settlement, and now and then offers a box for an advert. Every way out of it
/// leads to the settlement.
class UIMysticalBox final : public MKBasic::UI::UIBase {
public:
    void Fields(auto& field) {
        UIBase::Fields(field);
        field("offer", offer);
        field("root", root);
        field("getBtn", getBtn);
        field("close", close);
        field("text", text);
        field("inTime", inTime);
    }

    /// The contents of one box, merged. There may be none.
    static std::vector<Kestova::AwardItem> Draw(const Kestova::XmlConfig::BoxAwardItem& box);

private:
    void OnStart() override;
    void Offer();
    void OnAdvertPlayed();
    void GoToSettlement();

    /// All that there is to see; hidden unless a box is offered.
    Ref<Node> offer;
    Ref<Node> root;
    Ref<Button> getBtn, close;
    Kestova::AdvertOffer boxAdvert{Kestova::EADTypeKestova::MySticalBoxReward};
    /// The words that decline the box, which appear after `inTime` seconds.
    Ref<Node> text;
    float inTime = 3;

    const Kestova::XmlConfig::BoxAwardItem* boxAwardItem = nullptr;
    bool hasSettled = false;
};
