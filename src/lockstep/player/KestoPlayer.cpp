/*
 * Plays one chair of a networked match in logic steps. `OnCreate` gathers the parts that
 * `InitFSCom` then sets up, so it has to run first, and the chair must be known by then. From
 * there each server frame goes through `DoServerFrame`: walking, then released strokes, then the
 * step of clips, contacts, states, skills and power. `logic.position` is the position that counts,
 * and `SetMovePos` passes it on to the fixed-point transform and the figure. `WalkState` covers
 * the data that play depends on, and `OnStateRestored` brings the visible parts back in line with
 * it.
 */
#include "lockstep/player/KestoPlayer.h"

#include "frame/events/EventManager.h"
#include "game/GameMgr.h"
#include "game/fixed/FSBoxCollision.h"
#include "game/fixed/FSPhysicsManager.h"
#include "game/fixed/FSTime.h"
#include "lockstep/StateWalk.h"
#include "lockstep/ball/KestovaBehaviour.h"
#include "lockstep/match/GameStateMgr.h"
#include "lockstep/match/MiniKestovaData.h"
#include "lockstep/player/AreaDetectionTool.h"
#include "lockstep/player/FS_Animator.h"
#include "lockstep/player/PlayerFigure.h"
#include "lockstep/player/UIAreaDetectionTool.h"
#include "lockstep/skills/KestoSkillBase.h"
#include "lockstep/wire/FrameRecords.h"

namespace Kestova {
namespace {

using namespace MKFrameSync::Componet;
using namespace XmlConfig;

/// From the net, at the start of a rally.
constexpr FixedPoint StartDistance = 4;
/// Within this distance of the ball's landing point a player slows down, so that it is easier to stop there.
constexpr FixedPoint AdsorbDistance = 1;
constexpr FixedPoint maxAdsorbPer = FixedPoint::Ratio(3, 4);

FixedPoint HalfLength() {
    return FixedPoint(GameConfigMgr::GameData->CommonNumData.length) / 2;
}

}  // namespace

// Set-up.

void KestoPlayer::OnCreate() {
    GameData = GameMgr::Instance().GameData;
    RoleConfig = &GameConfigMgr::GetRoleConfig(Kind());
    AddDeveloperParts(GetNode());
    Figure = GetNode().AddComponent<PlayerFigure>();
    fS_Animator = GetNode().AddComponent<FS_Animator>();

    EventManager::RegisterEvent(EventKey::Game_State_Start, {this, &KestoPlayer::OnMinGameStart});
    EventManager::RegisterEvent(EventKey::Game_State_MinGameEnd, {this, &KestoPlayer::OnMinGameEnd});
    EventManager::RegisterEvent(EventKey::Game_Ball_Serve, {this, &KestoPlayer::UpdateDougCount});
    // The main ball must exist before its players, because the listener is added to it directly.
    MainBall()->AttackBall.Add(this, &KestoPlayer::OnAttackBall);
}

void KestoPlayer::InitFSCom() {
    Node& body = *GetNode().Require("FSTransform");
    FSRealTransform = FSComponet::AddCom<FSTransform>(body);
    FSComponet::AddCom<FSBoxCollision>(body);
    if (GameConfigMgr::GameMainConfig().FSShowRealPos) {
        body.Require("Marker")->SetActive(true);
    } else {
        FSRealTransform->mShowType = FSTransform::ShowType::None;
    }

    // `Side()` carries the sign of the own half, negative on the left, so the player first stands
    // at his own end of the court.
    logic.position = {HalfLength() * Side(), 0};
    FSRealTransform->SetFSPosition(logic.position);
    Figure->TakeChair(*this);
    InitGameConfig();
    AddGameData();
}

void KestoPlayer::InitGameConfig() {
    InitAnimEvent();
    const Ref<Node> areas = Node::Create("AreaDetectionTool", &FSRealTransform->GetNode());
    for (const AareToolXml& row : RoleConfig->hurDataList) AddAreaDetectionTool(*areas, row);
    // The dictionary keeps pointers into the configuration, so its rows must stay in place as long
    // as the player lives.
    for (const SkillAttribute& row : RoleConfig->skillDataList) AnimToSkillDataDic.Add(row.SkillKey, &row);
    AnimationConfigDic = IndexBy(RoleConfig->AnimationClipDataList, &AnimationClipData::name);
    ServeBallPos = {RoleConfig->role.ServeBallPos.x, RoleConfig->role.ServeBallPos.y};

    // `at` throws for a chair that has no seat.
    const auto& seat = GameData->playerData.at(static_cast<size_t>(ChairType));
    roleProperty = seat.roleData;
    InitCondition();
    for (size_t slot = 0; slot < seat.skills.size(); ++slot) {
        // Kind 0 marks an empty slot; its level is not looked at.
        if (seat.skills[slot] != 0) AddSkill(seat.skills[slot], seat.skillsLevel[slot]);
    }
}

void KestoPlayer::InitAnimEvent() {
    fS_Animator->OnEventCallBack = {this, &KestoPlayer::DoFrameEventCallBack};
    for (const FSAnimationEvent& row : RoleConfig->FSAnimationEventList) {
        const std::optional<float> length = Figure->ClipLength(row.clipName);
        // Without a clip length the percentage cannot be turned into a step, so the row is left
        // out.
        if (!length) continue;
        fS_Animator->AddEvent(row.animKey, FS_Animator::FrameRateToFrame(*length, row.per), row.parameter);
        AnimEventDic.Add(row.animKey, {row.animKey, *length, {}});
        AnimEventDic.At(row.animKey).eventList.push_back(row);
    }

    for (const AttackGrade& row : RoleConfig->FSAttackGrade) {
        const std::optional<float> length = Figure->ClipLength(row.clipName);
        if (!length) continue;
        // Turns both ends of a percentage range into steps, the unit that the animator counts in.
        // With steps of 1/32 second, 25 to 75 percent of a one-second clip become steps 8 to 24.
        const auto steps = [&](glm::ivec2 percent) {
            return glm::ivec2(FS_Animator::FrameRateToFrame(*length, percent.x),
                              FS_Animator::FrameRateToFrame(*length, percent.y));
        };
        AttackBallGradeDic[row.animkey] = {steps(row.PerfectPerRandom), steps(row.BadPerRandom)};
    }
}

void KestoPlayer::AddAreaDetectionTool(Node& holder, const AareToolXml& row) {
    const Ref<AreaDetectionTool> area = holder.AddComponent<AreaDetectionTool>();
    area->Key = row.name;
    area->Radius = row.outsideRadius;
    area->innerRadius = row.insideRadius;
    area->minAngle = row.startAngle;
    area->maxAngle = row.endAngle;
    area->posOffse = row.offset;
    // Last, because `OnInit` copies the fields set above. The rows describe the left player, so
    // the right one's area is mirrored.
    area->OnInit(*FSRealTransform, ChairType == EPlayerChair::Right);
    AreaToolDic.Add(row.name, area);
}

void KestoPlayer::AddSkill(int kind, int level) {
    if (const Ref<KestoSkillBase> skill = SkillState.AddSkill(kind, level)) Figure->ShowSkill(*skill);
}

void KestoPlayer::AddGameData() {
    const bool isLeft = ChairType == EPlayerChair::Left;
    const FixedPoint width(GetBodyWight());
    // The net stands at 0, and the body's width is kept free before it. With a court length of 20
    // and a width of 1, the left player may stand from -10 to -1 and the right one from 1 to 10.
    LeftMoveRange = isLeft ? -HalfLength() : width;
    RightMoveRange = isLeft ? -width : HalfLength();

    const auto reaches = GameData->ScreenArea->GetComponentsInChildren<UIAreaDetectionTool>();
    const auto own = std::ranges::find_if(reaches, [this](const auto& reach) { return reach->Chair == ChairType; });
    // Every chair needs its own reach on the court; set-up does not go on without one.
    if (own == reaches.end()) Fail("the court has no smash reach for the chair {}", NameOf(ChairType));
    SmashAttackTool = *own;
    SmashAttackTool->Init();

    // The match gets the player only now, with his ranges, skills and smash reach in place.
    GameData->AddPlayerData(*this);
}

void KestoPlayer::OnDestroy() {
    if (GameData) std::erase(GameData->PlayerList, this);
}

// The match around the player.

void KestoPlayer::WalkState(StateWalk& walk) {
    walk(logic);
    walk(condition);
    walk(statistics);
    walk(fS_Animator->logic);
    walk(SkillTriggerData);
    PlayerStateBase.WalkState(walk);
    SkillState.WalkState(walk);
}

void KestoPlayer::OnStateRestored() {
    // The walk has replaced only the numbers. The transform and the figure still show the old
    // position until they are told of the new one.
    SetMovePos(logic.position);
    Figure->SetSpotlight(false);
    Figure->Land();
    Figure->EndRally();
    Figure->Stand();
    ShowCondition();
    SkillState.OnStateRestored();
}

// Play is not stepped here but in `DoServerFrame`; this only moves what is drawn on the screen.
void KestoPlayer::OnUpdate() {
    Figure->MoveScreenAnchor();
}

void KestoPlayer::OnGameStart() {
    ResetPower();
    SetMovePos({StartDistance * Side(), 0});
}

void KestoPlayer::OnGameOver() {
    // The rally has been decided, so a ball that an ultimate holds does not go back into play.
    logic.hasPulledBall = false;
    AbandonClip();
    // Otherwise events left over from the broken-off clip could still be posted in a later step.
    fS_Animator->Stop();
    PlayerStateBase.ExitAllStates();
    // The record of the rally, which is closed next, still asks whether the player has walked.
    logic = {.position = logic.position, .CurBureauIsMove = logic.CurBureauIsMove};
    // These values lie outside `logic`, so the reset above does not reach them.
    SkillTriggerData.curAttackTime = 0;
    condition.pausePowerTime = 0;
    condition.MoveAdsorbSpeed = 1;
    SetMoveSpeedPer(1);
    Figure->EndRally();
}

Ref<KestovaBehaviour> KestoPlayer::MainBall() const {
    return GameData->KestovaCode();
}

Fix64Vector2 KestoPlayer::BallPosition() const {
    return MainBall()->BallPosition();
}

Fix64Vector2 KestoPlayer::FromSoles(Fix64Vector2 offset) const {
    // A positive X offset points to the net on either side: an offset of 1 takes a left player at
    // -5 to -4, and a right player at 5 to 4.
    return logic.position + Fix64Vector2(-Side() * offset.X, offset.Y);
}

Fix64Vector2 KestoPlayer::ServePosition() const {
    // Only X follows the player; the height is the configured one, whatever his own height is.
    return {FromSoles(ServeBallPos).X, ServeBallPos.Y};
}

int KestoPlayer::EnemyType() const {
    return GameData->GetEnemyKind(ChairType);
}

EAttackBallType KestoPlayer::MyBallType() const {
    return GameStateMgr::Instance().GetBallTypeMy(ChairType);
}

EAttackBallType KestoPlayer::EnemyBallType() const {
    return GameStateMgr::Instance().GetBallTypeEnemy(ChairType);
}

Ref<KestoPlayer> KestoPlayer::FirstOnRay(Fix64Vector2 from, Fix64Vector2 to, const KestoPlayer* except) {
    for (const Ref<FSCollision>& collider : FSPhysicsManager::RayCast2D(from, to)) {
        // A player's collider sits on his child node `FSTransform`, so the player is looked up on
        // its parent. Colliders without a player are passed over, and `except` lets a caller leave
        // one player out, such as himself.
        const Ref<Node> owner = collider->GetNode().Parent();
        Ref<KestoPlayer> player = owner ? owner->GetComponent<KestoPlayer>() : nullptr;
        if (player && player.Get() != except) return player;
    }
    return nullptr;
}

// Input.

void KestoPlayer::DoServerFrame(const MKFrameSync::Network::UserFrameData& data) {
    // By `KeyStatus`: no key, left, right.
    constexpr std::array Horizontal{0, -1, 1};
    // A value above 2 is ignored altogether: unlike 0, it does not end a walk.
    if (data.KeyStatus < Horizontal.size()) OnMoveServerFrame(Horizontal[data.KeyStatus]);

    // Keeps the new status and yields that of the step before, since these two strokes act when
    // their key is released. Going straight from one key to another, without a 0 between them,
    // triggers neither.
    const auto held = static_cast<EAttackBallType>(std::exchange(logic.oldState, data.SkillStatus));
    if (data.SkillStatus == 0 && held == EAttackBallType::UltimateSkill) UseUltimateSkill();
    if (data.SkillStatus == 0 && held == EAttackBallType::FootAttack) Attack(NameOf(AutoAttack()));
    DoFrameUpdate();
}

void KestoPlayer::DoClientFrame(const MKFrameSync::Network::UserFrameData& data) {
    // Only keeps a copy; the player's logic moves on server frames alone.
    ClientFrameData = std::make_shared<MKFrameSync::Network::UserFrameData>(data);
}

void KestoPlayer::DoFrameUpdate() {
    // The order is part of the rules: each part sees what the ones before it did in the same step,
    // so both devices have to run them alike.
    fS_Animator->DoFrameUpdate();
    ColliderDetectionUpdata();
    PlayerStateBase.OnUpdate();
    SkillState.DoFrameUpdate();
    UpdatePower(logic.isMoveIng);
}

// Walking.

void KestoPlayer::SetMovePos(Fix64Vector2 pos) {
    logic.position = pos;
    FSRealTransform->SetFSPosition(pos);
    Figure->Follow(pos);
}

void KestoPlayer::OnMoveServerFrame(int horizontal) {
    if (!IsMeetMove()) return;
    // A released key ends the walk even when no rally is on, while taking a step needs one.
    if (horizontal == 0) logic.isMoveIng = false;
    if (horizontal == 0 || !IsRallyOn()) return;

    const FixedPoint x = logic.position.X;
    // 0 stands for no landing point on the own half. Otherwise a player at -5 with a landing point
    // of -5.5 is 0.5 away, which is under 1, and gets three quarters. Farther off, the last factor
    // stays as it is.
    if (logic.MoveAdsorbPoint == 0) {
        condition.MoveAdsorbSpeed = 1;
    } else if (FixedPoint::Abs(FixedPoint::Abs(x) - FixedPoint::Abs(logic.MoveAdsorbPoint)) < AdsorbDistance) {
        condition.MoveAdsorbSpeed = maxAdsorbPer;
    }
    const FixedPoint step = MoveSpeed() * FSTime::Current().fixedDeltaTime;
    // `isMoveIng` ends with the key, but `CurBureauIsMove` stays set for the rest of the rally,
    // whose record asks for it.
    logic.CurBureauIsMove = logic.isMoveIng = true;
    SetMovePos(MoveLimit({horizontal == 1 ? x + step : x - step, 0}));
}

// Until the serve, the server keeps to the back of its half.
Fix64Vector2 KestoPlayer::MoveLimit(Fix64Vector2 pos) const {
    const bool isServing = !GameData->IsServeBall && GameData->ServeBallPlayer == this;
    // The limit nearer the net is halved. On a court of length 20 the left server keeps to -10 to
    // -5 and the right one to 5 to 10, until `IsServeBall` is set.
    const FixedPoint left = isServing && ChairType == EPlayerChair::Right ? RightMoveRange / 2 : LeftMoveRange;
    const FixedPoint right = isServing && ChairType == EPlayerChair::Left ? LeftMoveRange / 2 : RightMoveRange;
    return {Clamp(pos.X, left, right), pos.Y};
}

void KestoPlayer::OnAttackBall() {
    // A strike that starts no flight leaves the last landing point, which may not have been drawn yet.
    const FixedPoint landing = MainBall()->FallPlanePoint();
    // A landing point with the sign of `Side()` lies on the own half: at 3 it draws the right
    // player, while the left one's point is cleared to 0.
    const bool isOnOwnHalf = landing != KestovaBehaviour::NotDrawn && landing * Side() > 0;
    logic.MoveAdsorbPoint = isOnOwnHalf ? landing : 0;
    // The point is stored even when the ball is not flying, but it is shown only for a real
    // flight, and only by the player on whose half it lies.
    if (isOnOwnHalf && MainBall()->IsFlying()) PlayerFigure::ShowLandingPoint(landing);
}

}  // namespace Kestova
