/*
 * Runs the tutorial's lessons inside the local match as coroutines. GuideListener keeps the
 * current guide row, and the start of the match picks a lesson by its kind, so the row has to
 * arrive first or only the serve prompt runs. The lessons wait on flags that the event handlers
 * change, and freeze the game through the time scale while something is explained. Closing the
 * screen stops the routines, clears the highlight and destroys this object.
 */
#include "matchui/tutorial/GameGuideMgr.h"

#include "data/profile/UserData.h"
#include "game/GameMgr.h"
#include "localmatch/ball/KestovaBehaviour.h"
#include "localmatch/match/MiniKestovaData.h"
#include "localmatch/player/KestoPlayer.h"
#include "matchui/UIGame.h"
#include "matchui/tutorial/UIGuideMgr.h"

namespace EXName {
namespace {

using namespace Kestova;

/// Long enough for a skill's effect to be seen before the game stands still.
constexpr float SkillShowSeconds = 0.1f;
constexpr float SecondsToMediumSkill = 2;
constexpr int HeadStartPips = 2;

MiniKestovaData& Match() {
    return *GameMgr::Instance().EXGameData;
}

}  // namespace

void GameGuideMgr::OnCreate() {
    EventManager::RegisterEvent(EventKey::Game_State_Start, {this, &GameGuideMgr::OnGameStart});
    EventManager::RegisterEvent(EventKey::Game_My_MeetSpaceSkill, {this, &GameGuideMgr::OnMeetSpaceSkill});
    EventManager::RegisterEvent(EventKey::Game_Guide_ExitCurCallBack, {this, &GameGuideMgr::OnExitCurCallBack});
    UIGuideMgr::Instance().AddGuidListener(EGuideView::UIGame, {this, &GameGuideMgr::GuideListener});
    GameMgr::Instance().EXAttackBall.Add(this, &GameGuideMgr::OnAttackBall);
    Screen().OnCloseCall.Add(this, &GameGuideMgr::OnCloseCall);
}

// Its listeners end with it, but what it hung in the window layers does not.
void GameGuideMgr::OnDestroy() {
    for (const Ref<Node>& prop : {arrow, screenArea}) {
        if (prop) prop->Destroy();
    }
}

void GameGuideMgr::GuideListener(const GuideDataItem& row) {
    // Keeps the row's address, not a copy, so the row has to outlive its use here.
    if (UserData::Instance().isGuide) curGuide = &row;
}

void GameGuideMgr::OnGameStart() {
    // Only the first start counts. A later one would run the lesson a second time.
    EventManager::UnregisterEvent(EventKey::Game_State_Start, {this, &GameGuideMgr::OnGameStart});
    // The prompt does not need a guide row, so it comes before the check.
    Run(PromptServe());
    if (!curGuide) return;
    if (curGuide->kind == FirstRally) Run(HintHeadAndSmashAttack());
    if (curGuide->kind == CommonSkill) Run(HitCommonSkill());
    if (curGuide->kind == MediumSkill) Run(HitMediumSkill());
    if (curGuide->kind == Ultimate) Run(WaitUseSpaceSkill());
}

// Clears flags that a waiting routine has raised: HitCommonSkill sets waitSelfAttact and goes on
// after the own player's next hit. The kind of strike makes no difference.
void GameGuideMgr::OnAttackBall(const Ref<PlayerBehaviour>& player, EAttackBallType) {
    if (player->IsSelf()) waitSelfAttact = false;
    if (player->IsEnemy()) waitEnemyAttact = false;
}

void GameGuideMgr::OnCollideBall(const PlayerBehaviour& player) {
    if (player.IsSelf()) waitSelfColliderBall = false;
    if (player.IsEnemy()) waitEnemyColliderBall = false;
}

void GameGuideMgr::OnMeetSpaceSkill(const EventMessageArgs& args) {
    // Follows the event both ways, unlike the flags above, which are only cleared by their
    // handlers.
    waitSelfMeetSpaceSkill = args.GetMessage<bool>("state");
}

void GameGuideMgr::OnCloseCall() {
    // Stopped first, so that no lesson wakes up and posts a new highlight after the old one is
    // gone.
    StopRoutines();
    UIGuideMgr::Instance().ResetChildGuide();
    UIGuideMgr::Instance().ExitHightItem();
    GetNode().Destroy();
}

void GameGuideMgr::PostEvent(int kind, EGuideView view) {
    EventMessageArgs args("kind", kind);
    args.AddOrReplaceMessage("view", view);
    EventManager::PostEvent(EventKey::Game_Guide_EventCallBack, args);
}

// The tutorial has no automatic serve, so the player has to be told that the game is waiting.
Routine GameGuideMgr::PromptServe() {
    // Only the own player's serve needs a prompt.
    if (!Match().my || Match().ServeBallPlayer != Match().my) co_return;
    const Ref<Node> prompt = Place("UI/UIGuideServe", Screen().AttackBT->GetNode());
    // Checked every frame until the serve. The prompt steps aside while an explanation waits to be
    // closed, and returns afterwards if the ball is still not served.
    for (; !Match().IsServeBall; co_await NextFrame()) prompt->SetActive(!waitCurGuideExit);
    prompt->Destroy();
}

Routine GameGuideMgr::HitCommonSkill() {
    Opponent().IsBanUseSkill = true;
    // Raised before the wait, because UntilCleared returns at once when the flag is already false.
    waitSelfAttact = true;
    co_await UntilCleared(&waitSelfAttact);
    // ShowSkill waits another 0.1 seconds after forcing the skill, so the game freezes about 0.2
    // seconds after the hit.
    co_await Seconds(SkillShowSeconds);
    co_await ShowSkill(UserData::Instance().MyRoleData->curCommonSkill.Value());
}

Routine GameGuideMgr::HitMediumSkill() {
    Opponent().IsBanUseSkill = true;
    // Unlike the common skill's lesson this one waits for time, not for a hit, and freezes the
    // game about 2.1 seconds after its start.
    co_await Seconds(SecondsToMediumSkill);
    co_await ShowSkill(UserData::Instance().MyRoleData->curMediumSkill.Value());
}

// Forces the skill, lets its effect be seen, then holds the game until the explanation is closed.
// It must run to its end, since its last line sets time going again.
Routine GameGuideMgr::ShowSkill(int kind) {
    Me().ForceUseProbSkill(kind);
    co_await Seconds(SkillShowSeconds);
    // The wait in Explain counts frames, not seconds, so it can end while the game's time stands
    // still.
    Time::SetScale(0);
    // The lookup may find no icon, and the explanation is then asked for with an empty target.
    const auto* icon = Screen().UISkillStateView.LeftIconDic.Find(kind);
    // Not inside the wait: GCC 12 destroys the temporary of a conditional there twice.
    const Ref<Node> target = icon ? icon->rectTransform : nullptr;
    co_await Explain(target);
    Time::SetScale(1);
}

Routine GameGuideMgr::WaitUseSpaceSkill() {
    Me().dougCount = HeadStartPips;
    // Has to follow the assignment, so that it works on the new count of 2.
    Me().UpdateMinDougCount();
    // Within the frame in which the button lights up, or a quick tap would spend the ultimate before its lesson.
    while (!waitSelfMeetSpaceSkill) co_await EndOfFrame();
    // The routine ends with time stopped. The click handler added below is what starts it again.
    Time::SetScale(0);
    const Ref<Button> ultimate = Screen().PlayerSkill.space;
    ultimate->onClick.Add(this, &GameGuideMgr::SpaceSkillBT);
    Highlight(ultimate->GetNode());
}

void GameGuideMgr::SpaceSkillBT() {
    Time::SetScale(1);
    // Removed on its first click, so later ultimates leave the time scale alone.
    Screen().PlayerSkill.space->onClick.Remove(this, &GameGuideMgr::SpaceSkillBT);
}

// Sends the ball on a path worked out from the player's position, a target x and a height. Any
// chair but Left means the opponent.
void GameGuideMgr::SetBallPath(EPlayerChair chair, float x, float hight) {
    const KestoPlayer& player = chair == EPlayerChair::Left ? Me() : Opponent();
    const Vector3 velocity = Ball().UseFixationBall(player, player.Getpos(), {x, 0, 0}, hight);
    // Only x is turned by the side: with a Side of 1 a velocity of (4, 6, 0) becomes (-4, 6, 0),
    // and with -1 it stays as it is.
    Ball().UpdateParabola({-player.Side() * velocity.x, velocity.y, velocity.z}, player.Getpos());
}

void GameGuideMgr::Highlight(const Ref<Node>& target) const {
    // Needs a guide row. OnGameStart starts a lesson only when there is one.
    UIGuideMgr::Instance().PostHightItem(target, *curGuide);
}

Routine GameGuideMgr::Explain(Ref<Node> target) {
    Highlight(target);
    // While this is raised the serve prompt is hidden too.
    waitCurGuideExit = true;
    co_await UntilCleared(&waitCurGuideExit);
}

void GameGuideMgr::Advance() const {
    UIGuideMgr::Instance().OnOverGroupGuide(*curGuide);
}

// Takes a pointer in order to read the flag afresh each frame, since a copied bool would never
// change. The flag has to live as long as the wait.
Routine GameGuideMgr::UntilCleared(const bool* flag) {
    while (*flag) co_await NextFrame();
}

Ref<Node> GameGuideMgr::Place(std::string_view name, Node& parent) {
    // UI/UIGuideServe becomes Assets/Games/Kestova/Prefabs/UI/UIGuideServe.prefab.
    const std::string path = fmt::format("Assets/Games/Kestova/Prefabs/{}.prefab", name);
    return GameMgr::Instance().Assets->Load<Template>(path)->Instantiate(&parent);
}

UIGame& GameGuideMgr::Screen() {
    return *GameMgr::Instance().EXUIGame;
}

KestoPlayer& GameGuideMgr::Me() {
    // Needs the own player to exist already, so PromptServe tests Match().my itself instead of
    // calling this.
    return *Match().my.As<KestoPlayer>();
}

KestoPlayer& GameGuideMgr::Opponent() {
    return *Match().enemy.As<KestoPlayer>();
}

KestovaBehaviour& GameGuideMgr::Ball() {
    return *Match().KestovaCode();
}

}  // namespace EXName
