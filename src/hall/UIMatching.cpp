/*
 * Flashes a random list of candidates on the right card and makes the last in the list the
 * opponent. `OnStart` draws the list, fills in the match data and starts preloading while the
 * cards slide in and `StartMatching` runs. When the flashing ends, `StopMatchingAnim` starts two
 * things side by side: the "versus" sign, whose landing calls `MatchingDone` to start the match,
 * and a timer that sends the cards away and closes the window. Cancelling is possible only until
 * then.
 */
#include "hall/UIMatching.h"

#include "data/GameConfigMgr.h"
#include "data/GameDefine.h"
#include "data/Music.h"
#include "data/UIPathDefine.h"
#include "data/profile/GrowSysHelper.h"
#include "data/profile/UserData.h"
#include "engine/render/Preloader.h"
#include "frame/entry/GameMainKestova.h"
#include "frame/entry/TNMain.h"
#include "frame/events/EventKey.h"
#include "frame/events/EventManager.h"
#include "frame/helpers/Util.h"
#include "frame/helpers/WaitForTheDelay.h"
#include "game/GameMgr.h"
#include "game/matching/Matchmaking.h"
#include "game/view/SkillSprites.h"
#include "hall/UIHall.h"
#include "localmatch/match/GameStateMgr.h"
#include "localmatch/match/LocalPath.h"
#include "localmatch/match/MiniKestovaData.h"
#include "matchui/tutorial/UIGuideMgr.h"

namespace EXName {
namespace {

using namespace Kestova;
using Tonnel::Core::GameMainKestova;
using Tonnel::Main::TNMain;

// Both ends are included.
constexpr int FewestCandidates = 3, MostCandidates = 9;
/// Fixed steps for which a candidate is shown.
constexpr int ShortestFlash = 10, LongestFlash = 29;
constexpr float FadeSeconds = 0.25f;
constexpr float VersusStartScale = 5;
constexpr float VersusSeconds = 2;

// Serves both cards, so the player and the candidates are drawn alike: the badge follows
// `gradingLevel` and the head follows `kind`.
void FillCard(UIGrading& badge, Image& head, const PlayerSkillStruct& player) {
    badge.UpdataGradingData(UserData::Instance().GetLocalGameData(player.gradingLevel));
    head.sprite = SkillSprites::RoleHead(player.kind);
}

/// Reports what the player takes into the match, and starts its clock.
void GameInfo() {
    UserData& user = UserData::Instance();
    GameMgr::Report(fmt::format("GameSkin_{0}", user.MyRoleData->curRoleKind.Value()));
    for (const int skill : {user.MyRoleData->curCommonSkill.Value(), user.MyRoleData->curMediumSkill.Value()}) {
        // A skill of 0 is an empty slot and isn't reported.
        if (skill != 0) GameMgr::Report(fmt::format("GameSkill_{0}", skill));
    }
    user.EnterGameTime = Time::RealNow();
}

/// The court that the match will be played on: the tutorial's is the player's own.
int CourtAhead() {
    if (UIGuideMgr::Instance().GetIsGuideMode(EGuideView::UIGame))
        return UserData::Instance().MyRoleData->curSceneSkin.Value();
    // May give 0, which means that the court is still open; `PreloadMatch` then leaves it out.
    return GameStateMgr::Instance().DrawCourt();
}

// Reads both role kinds from the match data, so the two players must be filled in before this is
// called.
void PreloadMatch(Node& window, const MiniKestovaData& match) {
    // A court of 0 is drawn only when the match begins.
    if (const int court = CourtAhead(); court != 0) Preloader::Add(window, GameMgr::CourtPath(court));
    Preloader::Add(window, LocalPath(UIPathDefine::UIGame));
    for (const int kind : {match.myStruct.kind, match.enemyStruct.kind}) {
        Preloader::Add(window, LocalPath(fmt::format(GameDefine::Prefab_RolePrefab, kind)));
    }
}

}  // namespace

void UIMatching::OnStart() {
    // Must come first: the routine reads the list by index, and `back()` below needs at least one
    // entry.
    DrawCandidates();
    Run(StartMatching());

    MiniKestovaData& match = *GameMgr::Instance().EXGameData;
    match.myStruct = Matchmaking::GetMyPlayerStruct();
    match.enemyStruct = matchingPlayer.back();
    PreloadMatch(GetNode(), match);
    SetLeftPlayer(match.myStruct);
    StartMatchingAnim();

    // The tutorial's match can't be cancelled.
    cancel->GetNode().SetActive(!UserData::Instance().isGuide);
    cancel->onClick.Add(this, &UIMatching::CancelOnClick);
}

void UIMatching::DrawCandidates() {
    // The upper bound of `Range` is left out, hence the + 1 that makes nine candidates possible.
    predictCount = Random::Range(FewestCandidates, MostCandidates + 1);
    for (int drawn = 0; drawn < predictCount; ++drawn) matchingPlayer.push_back(Matchmaking::RandomPlayer());

    const GameMainConfig& tuning = GameConfigMgr::GameMainConfig();
    if (tuning.testActive) matchingPlayer.push_back(Matchmaking::GetPlayer(tuning.rightKind()));
    if (UserData::Instance().isGuide) {
        // The count grows with the list, so that one more candidate is shown. With 5 drawn and no
        // test player, 6 are shown and the sixth is the tutorial's opponent.
        ++predictCount;
        matchingPlayer.push_back(Matchmaking::GetPlayer(GameStateMgr::TutorialOpponent));
    }
}

Routine UIMatching::StartMatching() {
    Music::PlayEffect(Music::Searching);
    for (int shown = 0; shown < predictCount; ++shown) {
        SetRightPlayer(matchingPlayer[shown]);
        // Outside the tutorial the whole search takes from 30 fixed steps (3 candidates of 10) to
        // 261 (9 of 29).
        for (int steps = Random::Range(ShortestFlash, LongestFlash + 1); steps > 0; --steps) co_await NextFixedStep();
    }
    StopMatchingAnim();
}

void UIMatching::SetLeftPlayer(const PlayerSkillStruct& player) {
    FillCard(*leftUIGrading, *leftPlayerHead, player);
}

void UIMatching::SetRightPlayer(const PlayerSkillStruct& player) {
    FillCard(*RightUIGrading, *rightPlayerHead, player);
    // A fade left over from the previous candidate would go on changing the alpha that is reset
    // here.
    Tweens::Kill(rightPlayerHead);
    rightPlayerHead->SetAlpha(0);
    Tweens::Fade(rightPlayerHead, 1, FadeSeconds);
}

void UIMatching::StartMatchingAnim() {
    // The layout's own positions are where the cards must arrive, so they are read before the
    // cards are moved out.
    const Vector2 leftInitPos = leftPlayer->AnchoredPosition();
    const Vector2 rightPos = rightPlayer->AnchoredPosition();
    const Vector2 halfScreen(GameMainKestova::Ins->WinMgr->CanvasTrans->Size().x / 2, 0);
    // On a canvas 1920 wide, a left card laid out at x = -400 waits at -1360. The position is kept
    // because `StartGameAnim` sends the card back there.
    leftStartPos = leftInitPos - halfScreen;
    rightStartPos = rightPos + halfScreen;
    leftPlayer->SetAnchoredPosition(leftStartPos);
    rightPlayer->SetAnchoredPosition(rightStartPos);

    const auto showGlass = [this] {
        glass->GetNode().SetActive(true);
        Tweens::Fade(glass, 1, FadeSeconds);
    };
    const float seconds = GameConfigMgr::GameMainConfig().StartMatchAnim;
    // Both cards take equally long, so the left one's arrival stands for both.
    Tweens::MoveAnchored(leftPlayer, leftInitPos, seconds).OnComplete({this, showGlass});
    Tweens::MoveAnchored(rightPlayer, rightPos, seconds);
}

void UIMatching::StopMatchingAnim() {
    const GameMainConfig& tuning = GameConfigMgr::GameMainConfig();
    Music::PlayEffect(Music::Versus);
    glass->GetNode().SetActive(false);
    // From here on the match is certain to start, so the way back has to go before `MatchingDone`
    // changes the game state.
    cancel->GetNode().SetActive(false);

    vsRectTransform->SetActive(true);
    vsRectTransform->SetLocalScale(VersusStartScale);
    Tweens::Scale(vsRectTransform, 1.0f, tuning.VsScaleAnim)
        .SetEase(tuning.UIMatchingVsCurve)
        .OnComplete({this, &UIMatching::MatchingDone});
    // Only the height changes, so the cards keep their distance from each other.
    Tweens::MoveAnchoredY(leftPlayer, 0, tuning.StopMtMatchoveY);
    Tweens::MoveAnchoredY(rightPlayer, 0, tuning.StopMtMatchoveY);
    // The 2 seconds count from here and not from the end of the scaling. `VsScaleAnim` has to stay
    // below them, or the cards would leave before `MatchingDone` has run.
    WaitForTheDelay::WaitTime(*this, VersusSeconds, {this, &UIMatching::StartGameAnim});
}

void UIMatching::StartGameAnim() {
    const float seconds = GameConfigMgr::GameMainConfig().StartGameAnim;
    vsRectTransform->SetActive(false);
    // Closing waits for the slide to end; as both slides last equally long, one callback is
    // enough.
    Tweens::MoveAnchoredX(leftPlayer, leftStartPos.x, seconds).OnComplete({this, [this] { Close(); }});
    Tweens::MoveAnchoredX(rightPlayer, rightStartPos.x, seconds);
}

void UIMatching::CancelOnClick() {
    // The hall is told only on this path. When the window closes after `StartGameAnim`, a match is
    // under way and the hall must not come back to life.
    if (const Ref<UIHall> hall = UIHall::Find()) hall->ReturnHall();
    Close();
}

void UIMatching::MatchingDone() {
    GameMgr& game = GameMgr::Instance();
    game.SingleGameMode = true;
    MiniKestovaData& match = *game.EXGameData;
    // Needs the role kinds set in `OnStart`, and comes before the event and the state change,
    // whose receivers may read the match data.
    match.enemyThirdOrder = GrowSysHelper::RandomPropertyThirdOrder(match.enemyStruct.kind);
    match.myThirdOrder = GrowSysHelper::GetRoleThirdOrder(match.myStruct.kind);
    GameMgr::Report("Play");
    EventManager::PostEvent(EventKey::UIMatching_OnMatchingDone);

    // The tutorial has a game state of its own, and `TNMain` is switched to the local game only
    // for an ordinary match.
    if (UIGuideMgr::Instance().GetIsGuideMode(EGuideView::UIGame)) {
        GameStateMgr::Instance().SetGameState(EGameState::Guide);
    } else {
        GameStateMgr::Instance().SetGameState(EGameState::TakeTheField);
        TNMain::Instance->SetCurGameState(TNMain::GameState::LocalGame);
    }
    GameInfo();
    Music::SwitchTrack(Music::HallMusic, Music::MatchMusic);
}

}  // namespace EXName
