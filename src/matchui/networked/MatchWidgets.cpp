/*
 * Supplies what the shared widgets need in a networked match. The score bar and the skill rows
 * read the match data and the screen through GameMgr, while the ultimate button and the move pad
 * turn touches into keys on the UIGame screen. Neither control moves a player itself.
 */
#include "matchui/networked/MatchWidgets.h"

#include "frame/widgets/UIEventListener.h"
#include "game/GameMgr.h"
#include "lockstep/match/MiniKestovaData.h"
#include "lockstep/player/KestoPlayer.h"
#include "matchui/networked/UIGame.h"
#include "matchui/widgets/SkillSprites.h"

namespace Kestova {
namespace {

using OnlineGame::Define::EKeyStatus;

// Usable only once GameMgr holds the screen, which UIGame sees to early in its OnCreate.
UIGame& Screen() {
    return *GameMgr::Instance().UIGame;
}

Asset<Sprite> UltimateIconOf(const KestoPlayer& player) {
    return SkillSprites::Ultimate(*Screen().skillAtlas, player.Kind(), player.spaceSkillLevel);
}

}  // namespace

void UIGameScore::SetSkillIconData(KestoPlayer& player) {
    ShowUltimate(player.GetChairType(), player.Kind(), UltimateIconOf(player));
}

UIGameScore::Sides<int> UIGameScore::GamesWon() const {
    const GameSocre& score = GameMgr::Instance().GameData->gameSocre;
    return {score.curLeftWinGame, score.curRightWinGame};
}

std::optional<UIGameScore::Sides<float>> UIGameScore::Stamina() const {
    const MiniKestovaData& match = *GameMgr::Instance().GameData;
    // One missing player empties the result for both sides, so the bar never gets half a pair.
    if (!match.LeftPlayer || !match.RightPlayer) return std::nullopt;
    return Sides<float>{match.LeftPlayer->GetPowerFloatValue(), match.RightPlayer->GetPowerFloatValue()};
}

Ref<UIGameSkillExplain> UIGameScore::Tooltip() const {
    return Screen().UIGameSkillExplain;
}

void UISkillStateView::OnUpdateUseSkillList(int kind, Ref<SkillProperty> skillBase, EPlayerChair chair) {
    // The cooldown is shown only for a skill that Select has accepted.
    if (Select(chair, kind, skillBase)) ShowCooldown(kind);
}

Ref<UIGameSkillExplain> UISkillStateView::Tooltip() const {
    return Screen().UIGameSkillExplain;
}

void PlayerSkill::InitData() {
    UltimateButton::InitData();
    UIEventListener& listener = UIEventListener::Get(space->GetNode());
    listener.onPointerDown = {this, &PlayerSkill::OnPointerDown};
    listener.onPointerUp = {this, &PlayerSkill::OnPointerUp};
}

void PlayerSkill::InitSpaceButtonIcon(KestoPlayer& player) {
    if (player.IsSelf()) icon->sprite = UltimateIconOf(player);
}

void PlayerSkill::OnPointerDown() {
    // A press counts only while oldState is set, but the release below is sent regardless, so a
    // state that changes during the hold cannot leave the key down.
    if (oldState) Screen().SetSkillKey(EAttackBallType::UltimateSkill);
}

void PlayerSkill::OnPointerUp() {
    Screen().SetSkillKey(EAttackBallType::None);
}

void UIMoveDragControl::InitData(UIGame& screen) {
    UIgame = screen;
    Listen();
}

void UIMoveDragControl::OnMoveDrag(Node&, const PointerEvent& event) {
    // The node under the pointer goes before the selected one, so a finger that slides onto
    // another button can change direction without being lifted.
    const Ref<Node> touched = event.under ? event.under : event.selected;
    const EDirection direction = touched ? SendEvent(touched->Name()) : EDirection::None;
    // A touch on no direction button counts as letting go of the pad.
    if (direction == EDirection::None) return OnStopMove();
    Report(direction);
}

void UIMoveDragControl::Report(EDirection direction) {
    // MoveUp stands for a released key here, not for a direction.
    if (direction == EDirection::None) return UIgame->SetMoveKey(EKeyStatus::MoveUp);
    UIgame->SetMoveKey(direction == EDirection::Left ? EKeyStatus::LeftDown : EKeyStatus::RightDown);
}

}  // namespace Kestova
