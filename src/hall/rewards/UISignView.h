#pragma once

#include "engine/core/DateTime.h"
#include "engine/ui/Control.h"
#include "engine/ui/Text.h"
#include "frame/events/EventManager.h"
#include "frame/widgets/UIEffect.h"
#include "frame/windows/UIBase.h"
#include "game/AdvertOffer.h"

namespace Kestova::XmlConfig {
struct SignAward;
}

/// The daily gift, in a cycle of seven. The days need not follow one another: a missed one only delays the cycle.
class UISignView final : public MKBasic::UI::UIBase {
public:
    void Fields(auto& field) {
        UIBase::Fields(field);
        field("panel", panel);
        field("SignClick", SignClick);
        field("AdvClick", AdvClick);
        field("close", close);
        field("bgUIEffect", bgUIEffect);
        field("gold", gold);
        field("coupon", coupon);
        field("itemMoveCurve", itemMoveCurve);
        field("delay", delay);
    }

    /// Today's gift has been taken.
    static bool IsSignIn();
    static bool DetectionSign() { return IsSignIn(); }
    /// The window has been open in this run.
    static bool& firstOpen();

    void OnSignClick();
    void OnClose() override;

private:
    /// The card of one day.
    struct SignViewData {
        SignViewData(Node& slot, const Kestova::XmlConfig::SignAward* row);

        void Highlight(bool isToday) const;
        void SetTaken(bool isTaken) const;

        Ref<Node> gameObject;
        Ref<Node> imageBG;
        Ref<Text> title;
        Ref<Image> awardIcon;
        Ref<Text> awardNum;
        Ref<Image> awardMinIcon;
        Ref<Node> disableIcon;
        std::vector<Ref<Kestova::UIEffect>> uIEffects;
        /// None for a day that the table lacks.
        const Kestova::XmlConfig::SignAward* signAward;
        Ref<Node> DoneEffect;
    };

    void OnCreate() override;
    void OnStart() override;

    void ReadCycle();
    bool IsSignedToday() const;
    void ShowDays() const;
    void DealCards() const;
    void GrantReward();

    void OnAdvClick();
    void OnAdvertPlayed();
    void OnAdvertLoaded(const EventMessageArgs& advert);

    /// When the last gift was taken, and how many of this cycle's have been.
    DateTime signData;
    int signNum = 0;

    Ref<Node> panel;
    std::vector<SignViewData> signViewDatas;
    std::vector<Vector2> signViewItemPos;
    Ref<Button> SignClick, AdvClick, close;
    Kestova::AdvertOffer doubling{Kestova::EADTypeKestova::SignReward};
    Ref<Image> bgUIEffect;
    bool IsRewardDouble = false;
    /// Where the coins fly to.
    Ref<Node> gold, coupon;
    Curve itemMoveCurve;
    /// Seconds from one card's entry to the next.
    float delay = 0.02f;
};
