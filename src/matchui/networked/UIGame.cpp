/*
 * Wires the networked match's widgets to the match data and gathers the own player's input. The
 * pad, the strike and ultimate buttons and the test keys all end in SetMoveKey or SetSkillKey,
 * which store a key and hand both keys to the match host in one send. The hooks for score, rally
 * end and game over answer from GameData and the lockstep state. OnCreate enters the screen in
 * GameMgr first, because the widgets look it up there.
 */
#include "matchui/networked/UIGame.h"

#include "data/GameConfigMgr.h"
#include "data/UIPathDefine.h"
#include "engine/ui/Input.h"
#include "frame/widgets/UIEventListener.h"
#include "game/GameMgr.h"
#include "lockstep/match/GameStateMgr.h"
#include "lockstep/match/Lockstep.h"
#include "lockstep/match/MiniKestovaData.h"
#include "lockstep/player/KestoPlayer.h"
#include "lockstep/skills/KestoSkillBase.h"
#include "matchui/effects/UIExpression.h"
#include "matchui/settle/UIGameSettleView.h"

namespace Kestova {
namespace {

/// The other side plays on, and a match that is left counts as lost.
constexpr int NetworkedLeaveText = 3206;

MiniKestovaData& GameData() {
    return *GameMgr::Instance().GameData;
}

/// The other device learns nothing of it, so the two stay in step only while these keys are left alone.
void SteerOnThisDevice(KestoPlayer& player) {
    using Input::IsKeyHeld;
    if (IsKeyHeld("Keypad 0")) player.OnAttackCallBack(EAttackBallType::FootAttack);
    // Left wins when both arrows are held, giving -1.
    if (IsKeyHeld("Left") || IsKeyHeld("Right")) player.OnMoveServerFrame(IsKeyHeld("Left") ? -1 : 1);
}

EGameState State() {
    return GameStateMgr::Instance().GameState();
}

}  // namespace

// All of it is ready at once, since the players are built and the first rally starts before the screen's first frame.
void UIGame::OnCreate() {
    MatchScreen::OnCreate();
    // The score bar, the skill rows and the ultimate button reach the screen through GameMgr, so
    // it is entered before any of them is initialised.
    GameMgr::Instance().UIGame = this;
    // The grading window may come before the hall, and must not get the settlement on top of it.
    EventManager::RegisterEvent(EventKey::Game_State_Exit, {this, &UIGame::Close});
    // The match data calls the skill rows directly from here on, without passing through the
    // screen.
    GameData().OnUpdateUseSkillList.Add(&UISkillStateView, &Kestova::UISkillStateView::OnUpdateUseSkillList);

    UIGameScore.InitData();
    UISkillStateView.InitData();
    UIMoveDragControl.InitData(*this);
    PlayerSkill.InitData();
    if (uIExpression) uIExpression->ownChair = GameData().selfChair;
    // The mark is laid out for the left half. For a player on the right only x is mirrored, so
    // (-300, 40) becomes (300, 40).
    if (GameData().selfChair == EPlayerChair::Right) {
        Node& mark = *GetNode().Require("OwnHalf");
        mark.SetAnchoredPosition(mark.AnchoredPosition() * Vector2(-1, 1));
    }
    UIEventListener& strike = UIEventListener::Get(AttackBT->GetNode());
    // Down and up are heard separately, not as a click, because the strike is a key that can be
    // held.
    strike.onPointerDown = {this, &UIGame::AttackBTDown};
    strike.onPointerUp = {this, &UIGame::AttackBTUp};
    OpenOverlays();
}

void UIGame::OnFrame() {
    UIGameScore.UpdatePlayerPower();
    if (GameConfigMgr::GameMainConfig().testInput) TestInputUpdate();
}

void UIGame::SetPlayerData(KestoPlayer& player) {
    UIGameScore.SetSkillIconData(player);
    PlayerSkill.InitSpaceButtonIcon(player);
}

void UIGame::RegisterSkill(EPlayerChair chair, KestoSkillBase& skill) {
    UISkillStateView.RegisterSkill(chair, skill);
}

void UIGame::SetMoveKey(EKeyStatus key) {
    // The exchange stores the new key and yields the old one to compare. A pad that reports
    // LeftDown on every drag event thus sends it once, until another key comes between.
    if (std::exchange(keyStatus, key) != key) SendServerFrameData();
}

void UIGame::SetSkillKey(EAttackBallType key) {
    // Stored before the send, which reads both fields rather than taking the key as an argument.
    keySkills = key;
    SendServerFrameData();
}

void UIGame::SendServerFrameData() const {
    IMatchHost* host = IMatchHost::Current();
    // Both keys travel together, so a new move key does not clear a held skill key. Without a host
    // nothing is sent, but the stored keys go out with the next send.
    if (host) host->SendFrameUpdate(static_cast<uint8_t>(keyStatus), static_cast<uint8_t>(keySkills));
}

void UIGame::SendLocalFrameData() const {
    const Ref<KestoPlayer> player = GameData().PlayerAt(GameData().selfChair);
    // The seat may still be empty, in which case the keys just stay in the screen.
    if (player) player->DoClientFrame({static_cast<uint8_t>(keyStatus), static_cast<uint8_t>(keySkills)});
}

void UIGame::AttackBTDown() {
    if (!AttackBT->IsInteractable()) return;
    // The key goes out only during a running rally with the left player in place, while the press
    // is shown in any state as long as the button is interactable.
    if (State() == EGameState::GameStart && GameData().LeftPlayer) SetSkillKey(EAttackBallType::FootAttack);
    ShowStrikePress();
}

void UIGame::AttackBTUp() {
    // None is sent even if the press sent no strike, which at worst repeats the released state.
    if (AttackBT->IsInteractable()) SetSkillKey(EAttackBallType::None);
}

void UIGame::TestInputUpdate() {
    using Input::WasKeyPressed, Input::WasKeyReleased;
    // If A and D go down in the same frame A wins, and a press goes before a release.
    if (WasKeyPressed("A")) {
        SetMoveKey(EKeyStatus::LeftDown);
    } else if (WasKeyPressed("D")) {
        SetMoveKey(EKeyStatus::RightDown);
    } else if (WasKeyReleased("A") || WasKeyReleased("D")) {
        SetMoveKey(EKeyStatus::MoveUp);
    }
    // Kept apart from the chain above, so that one frame can bring both a move and a strike.
    if (WasKeyPressed("Space")) {
        SetSkillKey(EAttackBallType::FootAttack);
    } else if (WasKeyReleased("Space")) {
        SetSkillKey(EAttackBallType::None);
    }
    if (const Ref<KestoPlayer> right = GameData().PlayerAt(EPlayerChair::Right)) SteerOnThisDevice(*right);
}

const MatchData& UIGame::Match() const {
    return GameData();
}

bool UIGame::IsOwnServe() const {
    return GameData().ServeBallPlayer == GameData().selfPlayer;
}

int UIGame::LeaveQuestion() const {
    return NetworkedLeaveText;
}

void UIGame::LeaveMatch() {
    IMatchHost::LeaveCurrent(true);
}

void UIGame::CameraAnim() {
    GameStateMgr::CameraAnim();
}

void UIGame::OnScoreUpdate() {
    UIGameScore.UpdateScore(Match().gameSocre.curLeftScore, Match().gameSocre.curRightScore);
}

void UIGame::OnMinGameEnd() {
    // A rally end that is only being replayed must not call the next serve. The ultimate button
    // goes dark in either case.
    if (State() == EGameState::MinGameEnd && !Lockstep::Instance().IsReplaying()) CallNextRally();
    PlayerSkill.SpaceSkillState(false);
}

void UIGame::OnGameOver() {
    // The last rally's end has asked for the call of a serve that will not come.
    StopRoutines();
    OnMinGameEnd();
    // Has to start after StopRoutines, which would otherwise end this routine too.
    Run(EndMatch(GameData().CurWinPlayer == GameData().selfPlayer));
}

void UIGame::ShowGmaeSettle() {
    const auto window =
        GameMgr::Instance().GameMain->WinMgr->CreateUIByPath<UIGameSettleView>(UIPathDefine::UIGameSettle);
    // value() throws on an empty optional, so the match must have stored its settlement data
    // before this is called.
    window->SetData(GameData().UIGameSettleViewData.value());
}

}  // namespace Kestova
