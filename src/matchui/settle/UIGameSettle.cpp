/*
 * Steers the local match's result panel. A win shows its effect and then the result, a first
 * defeat offers a revival against a countdown, and a defeat after a revival goes straight to the
 * result. Both outcomes end in ShowResult, while an accepted revival closes the panel and resumes
 * the match. The delays run on the screen, so InitData has to come before anything is shown.
 */
#include "matchui/settle/UIGameSettle.h"

#include "data/profile/UserData.h"
#include "frame/entry/GameMainKestova.h"
#include "frame/events/EventKey.h"
#include "frame/helpers/Util.h"
#include "frame/helpers/WaitForTheDelay.h"
#include "game/GameMgr.h"
#include "localmatch/match/GameStateMgr.h"
#include "localmatch/match/MiniKestovaData.h"
#include "matchui/UIGame.h"

namespace EXName {
namespace {

using Kestova::GameMgr;

constexpr int RevivalPrice = 100;
constexpr int NotEnoughGoldText = 0;
constexpr int MostToasts = 5;

// In seconds.
constexpr float WinCloseUpDelay = 2;
constexpr float ResultDelay = 3;
constexpr float OfferTime = 3;

MiniKestovaData& Match() {
    return *GameMgr::Instance().EXGameData;
}

}  // namespace

void UIGameSettle::InitData(UIGame& screen) {
    UIgame = screen;
    mask = rectTransform->Child(0);
    TryAgain->onClick.Add(this, &UIGameSettle::OnTryAgain);
    Advertising->onClick.Add(this, [this] { OnAdvertising(DoubleGoldForAdvert); });
    for (const Ref<Button>& revive : {Advertising0, Advertising1}) {
        revive->onClick.Add(this, [this] { OnAdvertising(ReviveForGold); });
    }
    // Runs once the advert has earned its reward. A curAddGold of 40 becomes 80, the button is
    // disabled against a second doubling, and ShowWin runs again to put the new sum on the panel.
    doubling.Listen({this, [this] {
                         Match().curAddGold *= 2;
                         Advertising->SetInteractable(false);
                         ShowWin();
                     }});
    resurrection.Listen({this, &UIGameSettle::Revive});
}

void UIGameSettle::UnregisterEvent() {
    doubling.Stop();
    resurrection.Stop();
}

void UIGameSettle::DefineViewShow() {
    // The panel keeps whatever the last result switched on, so each part is hidden before the root
    // is shown.
    for (const Ref<Node>& part : {mask, ScoreRect, win, AdvertisingRect, lose}) part->SetActive(false);
    rectTransform->SetActive(true);
}

void UIGameSettle::ShowSettleView(bool isWin) {
    DefineViewShow();
    if (isWin) {
        // A win is saved at once, but a defeat only in ShowLose, when the offer of a revival is
        // over.
        Match().SaveStandingsData();
        ShowWinEffect();
        // The camera starts after 2 seconds and the result follows at 3, which leaves it one
        // second alone.
        WaitForTheDelay::WaitTime(*UIgame, WinCloseUpDelay, [] { GameStateMgr::CameraAnim(); });
        WaitForTheDelay::WaitTime(*UIgame, ResultDelay, {this, &UIGameSettle::ShowWin});
    } else if (Match().curIsRevive) {
        // With the one revival used up, the offer is skipped.
        Concede();
    } else {
        PlayLoseAD();
    }
}

void UIGameSettle::PlayLoseAD() {
    DefineViewShow();
    isLookReviveAD = false;
    AdvertisingRect->SetActive(true);
    mask->SetActive(true);
    // An older countdown has to go before the fill is reset, or it would keep driving the same
    // image.
    anim.Kill();
    AdvertisingFill->SetFill(1);
    // The fill falls evenly, so it is half empty after 1.5 seconds. Letting it run out counts as
    // declining.
    anim = Tweens::Fill(AdvertisingFill, 0, OfferTime).SetEase(Ease::Linear).OnComplete({this, &UIGameSettle::Concede});
}

void UIGameSettle::Concede() {
    mask->SetActive(false);
    AdvertisingRect->SetActive(false);
    GameStateMgr::CameraAnim();
    WaitForTheDelay::WaitRealTime(*UIgame, ResultDelay, {this, &UIGameSettle::ShowLose});
}

void UIGameSettle::Revive() {
    isLookReviveAD = true;
    GameMgr::Report("ad_revive");
    // Left running, the countdown would concede a match that has just been resumed.
    anim.Kill();
    ColseSettleView();
    GameMgr::Instance().OnRevive();
}

void UIGameSettle::OnAdvertising(Offer offer) {
    if (offer != ReviveForGold) {
        // The gold is not doubled here but in the callback given to doubling in InitData, so an
        // advert that earns nothing changes nothing.
        doubling.Play();
        return;
    }
    GameMgr::Report("Revive");
    Kestova::UserData& user = Kestova::UserData::Instance();
    // Exactly 100 gold is enough. With 99 the player gets a message and the countdown keeps
    // running.
    if (user.MyRoleData->playerGold.Value() < RevivalPrice) {
        Tonnel::Core::GameMainKestova::Ins->WinMgr->ShowSimpleMsg(Util::LoadLibrary(NotEnoughGoldText), MostToasts);
        return;
    }
    user.UpdateGold(-RevivalPrice);
    Revive();
}

void UIGameSettle::ShowWin() {
    ShowResult(*win, true);
}

void UIGameSettle::ShowLose() {
    Match().SaveStandingsData();
    AdvertisingRect->SetActive(false);
    ShowResult(*lose, false);
}

void UIGameSettle::ShowResult(Node& banner, bool isWin) {
    mask->SetActive(true);
    ScoreRect->SetActive(true);
    banner.SetActive(true);
    // The sign is always printed: 20 shows as +20, 0 as +0 and -20 as -20.
    gold->SetText(fmt::format("{:+}", Match().curAddGold));
    UIGame::GameOverAudio(isWin);
    // An advert plays only when it was the last one to be loaded.
    doubling.Load();
}

void UIGameSettle::ShowWinEffect() {
    UIGame::ShowVictoryEffect(Match().CurVictoryType);
}

void UIGameSettle::OnTryAgain() {
    ColseSettleView();
    // Called only on leaving, so a doubling made on the panel is already in curAddGold.
    Match().AccountUpdate();
    GameStateMgr::Instance().SetGameState(Kestova::EGameState::ExitGame);
}

}  // namespace EXName
