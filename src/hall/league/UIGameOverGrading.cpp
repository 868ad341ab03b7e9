/*
 * Compares the level held from the start of the game with the present one and plays the change on
 * a grading badge. OnCreate settles both levels and the direction, and OnStart needs them to
 * choose the grading it animates from. The way to the hall hangs on OnDestroy, not on the button,
 * so an unchanged level leads there too.
 */
#include "hall/league/UIGameOverGrading.h"

#include "data/profile/UserData.h"
#include "game/GameMgr.h"
#include "hall/Shortcuts.h"
#include "lockstep/match/GameStateMgr.h"
#include "lockstep/match/MiniKestovaData.h"

namespace Kestova {
namespace {

constexpr float EntryScale = 2.5f;
constexpr float TopTierNameScale = 0.6f;
constexpr float NameScale = 0.4f;
constexpr float BlinkSeconds = 1;

}  // namespace

void UIGameOverGrading::OnCreate() {
    oldLevel = GameMgr::Instance().GameData->enterGameGrading;
    newLevel = MiniKestovaData::GetGradingLevel();
    IsWin = oldLevel < newLevel;
    if (oldLevel == newLevel) return Close();
    winShow->SetActive(IsWin);
    loseShow->SetActive(!IsWin);
    close->onClick.Add(this, [this] {
        PlayClickAudio();
        Close();
    });
}

void UIGameOverGrading::OnStart() {
    const UserData& user = UserData::Instance();
    const XmlConfig::GradingData cur = user.GetLocalGameData();
    const bool isTop = cur.Level_Name == "challenger";
    // The grading one step back from the new level: 11 after a rise to 12, 12 after a fall to 11.
    // In the top tier both ends are the same data.
    const XmlConfig::GradingData old = isTop ? cur : user.GetLocalGameData(IsWin ? newLevel - 1 : newLevel + 1);

    UIGrading->GetNode().SetActive(true);
    UIGrading->UpdataGradingData(old);
    UIGrading->GradingExplain->GetNode().SetLocalScale(isTop ? TopTierNameScale : NameScale);

    Node& emblem = UIGrading->GradingImage->GetNode();
    emblem.SetLocalScale(EntryScale);
    // Captures copies, since the tween calls it after OnStart has returned.
    const auto showChange = [this, cur, old] { UIGrading->PlayChangeAnim(cur, old, newLevel, oldLevel); };
    Tweens::Scale(emblem, 1.0f, scaleTime).SetEase(scaleCurve).OnComplete({this, showChange});
    Run(BlinkName());
}

Routine UIGameOverGrading::BlinkName() {
    UIGrading->GradingExplain->SetAlpha(0);
    co_await Seconds(addStarDelay);
    // Swings between the alpha of 0 set above and 1, a second each way.
    Tweens::Fade(UIGrading->GradingExplain, 1, BlinkSeconds).SetLoops(Tween::Forever, LoopType::Yoyo);
}

void UIGameOverGrading::OnDestroy() {
    if (!IsSweptAway()) GameStateMgr::Instance().GoHall();
}

}  // namespace Kestova
