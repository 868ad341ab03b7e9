#pragma once

#include "engine/Engine.h"
#include "engine/ui/Control.h"
#include "engine/ui/Text.h"
#include "frame/events/EventManager.h"
#include "game/AdvertOffer.h"

namespace EXName {

class UIGame;

/// A result panel for the local match's screen, which offers a beaten player one revival.
class UIGameSettle final : public Object {
public:
    enum Offer { DoubleGoldForAdvert, ReviveForGold };

    void Fields(auto& field) {
        field("rectTransform", rectTransform);
        field("win", win);
        field("lose", lose);
        field("TryAgain", TryAgain);
        field("Advertising", Advertising);
        field("ScoreRect", ScoreRect);
        field("gold", gold);
        field("AdvertisingRect", AdvertisingRect);
        field("AdvertisingFill", AdvertisingFill);
        field("Advertising0", Advertising0);
        field("Advertising1", Advertising1);
    }

    void InitData(UIGame& screen);
    void UnregisterEvent();

    void ShowSettleView(bool isWin);
    void ColseSettleView() { rectTransform->SetActive(false); }
    /// Shows the bare panel.
    void DefineViewShow();
    /// Counts down the offer of a revival.
    void PlayLoseAD();
    void ShowWin();
    void ShowLose();
    void ShowWinEffect();

    void OnAdvertising(Offer offer);
    void OnTryAgain();

    Ref<UIGame> UIgame;
    /// Its first child is the mask.
    Ref<Node> rectTransform;
    Ref<Node> win, lose;
    Ref<Button> TryAgain, Advertising;
    Ref<Node> ScoreRect;
    Ref<Text> gold;
    /// The offer of a revival, with its countdown and buttons.
    Ref<Node> AdvertisingRect;
    Ref<Image> AdvertisingFill;
    Ref<Button> Advertising0, Advertising1;
    Ref<Node> mask;
    bool isLookReviveAD = false;

private:
    void Concede();
    void Revive();
    void ShowResult(Node& banner, bool isWin);

    Tween anim;
    Kestova::AdvertOffer doubling{Kestova::EADTypeKestova::SettleReward};
    Kestova::AdvertOffer resurrection{Kestova::EADTypeKestova::SettleResurrection};
};

}  // namespace EXName
