/*
 * Runs one player of the local match, from set-up out of the role tables to strokes, steps and the
 * end of a rally. OnAwake finds the animator and the body, and OnStartPlay then seats the player
 * and builds its clip events and hit zones. Those clip events come back through OnAnimKey, which
 * opens and closes a stroke's window and starts and stops a smash's leap. Positions are kept
 * within MoveRange, with the net at x 0 and the left chair on the negative side.
 */
#include "localmatch/player/KestoPlayer.h"

#include "frame/helpers/Util.h"
#include "game/GameMgr.h"
#include "game/popups/RoleGrade.h"
#include "game/view/GameShadows.h"
#include "game/view/MiniAnimEventFind.h"
#include "game/view/SiteUltimateBG.h"
#include "localmatch/ai/AIController.h"
#include "localmatch/ball/KestovaBehaviour.h"
#include "localmatch/court/AreaDetectionTool.h"
#include "localmatch/court/UIAreaDetectionTool.h"
#include "localmatch/match/GameStateMgr.h"
#include "localmatch/match/ILocalMatchScreen.h"
#include "localmatch/match/MiniKestovaData.h"
#include "localmatch/physics/QTKObject.h"
#include "localmatch/skills/SkillTriggerData.h"

namespace EXName {
namespace {

using namespace Kestova;
using namespace Kestova::XmlConfig;

// The events that the role tables put into the strokes' clips.
constexpr std::string_view WindowOpens = "Skill_Enter_Collider";
constexpr std::string_view WindowCloses = "Skill_Over_Collider";
constexpr std::string_view LeapStarts = "Anim_Move_Start";
constexpr std::string_view LeapEnds = "Anim_Move_End";

constexpr int RainRole = 40000;
constexpr float LandingMarkSeconds = 2;
constexpr float GiveWayStep = 0.1f;

bool IsWalkingState(const AnimatorState& state) {
    return state.name == "Standby" || state.name == "Move";
}

}  // namespace

KestoPlayer::KestoPlayer() = default;
KestoPlayer::~KestoPlayer() = default;

// Set-up.

void KestoPlayer::OnAwake() {
    m_Animator = GetNode().GetComponentInChildren<Animator>();
    // The member of the same name hides the class in here, hence the leading colons.
    QTKObject = GetNode().GetComponentInChildren<::QTKObject>();
    PlayerStateBase = std::make_unique<PlayerState>(*this);
    GameMgr->SoundEffectManger->LoadEffect("Fx-bisha");
}

void KestoPlayer::InitConfigData() {
    PlayerBehaviour::InitConfigData();
    SkeletonPoint = GetNode().GetComponent<PlayerSkeletonSeries>();
    // This is how the events that AddAnimationEvent writes into the clips get back to the player.
    // It relies on the animator that OnAwake found.
    m_Animator->GetNode().GetOrAddComponent<MiniAnimEventFind>()->OnAnimKey.Add(this, &KestoPlayer::OnAnimKey);
}

void KestoPlayer::OnStartPlay() {
    AddGameData();
    InitAnimClipEvent();
    InitGameConfig();

    GameMgr->EXAttackBall.Add(this, &KestoPlayer::OnAttackBall);
    EventManager::RegisterEvent(EventKey::Game_State_Start, {this, &KestoPlayer::OnMinGameStart});
    EventManager::RegisterEvent(EventKey::Game_Ball_Serve, {this, &KestoPlayer::UpdateMinDougCount});
    EventManager::RegisterEvent(EventKey::Game_State_MinGameEnd, {this, &KestoPlayer::OnMinGameEnd});
    EventManager::RegisterEvent(EventKey::Game_State_GameOverAnim, {this, &KestoPlayer::OnGameOverAnim});
    EventManager::RegisterEvent(EventKey::Game_OnFixationOneSecond_5, {this, &KestoPlayer::OnFixationOneSecond_10});

    ExGameShadows::AddGameShadows(GetNode(), 1);
    GameMgr->ScreenEffectMgr().SetAttackEffectOffset(ChairType, RoleConfig->role.GradeOffse);
    if (IsSelf() || IsEnemy()) TakeChair();
}

void KestoPlayer::AddGameData() {
    GameData->AddPlayerData(*this);
    const bool isLeft = ChairType == EPlayerChair::Left;
    // A range that was set beforehand is kept. Otherwise the player gets its own half less its
    // body's width at the net: with a baseline of 10 and a width of 0.5, the left chair has -10 to
    // -0.5 and the right 0.5 to 10.
    if (LeftMoveRange == UnsetMoveRange && RightMoveRange == UnsetMoveRange) {
        const float baseline = GameConfigMgr::GameData->CommonNumData.areaLength();
        LeftMoveRange = isLeft ? -baseline : GetBodyWight();
        RightMoveRange = isLeft ? -GetBodyWight() : baseline;
    }

    auto& seated = isLeft ? GameData->my : GameData->enemy;
    // The first player to arrive on a chair holds the seat. A later one on the same chair, such as
    // a clone, leaves it alone and does not report the seat as ready a second time.
    if (!seated) {
        seated = this;
        GameMgr->InitializeOver();
    }

    const auto reaches = GameData->ScreenArea->GetComponentsInChildren<UIAreaDetectionTool>();
    const auto own = std::ranges::find_if(reaches, [this](const auto& reach) { return reach->Chair == ChairType; });
    if (own == reaches.end()) Fail("the court has no smash reach for the chair {}", NameOf(ChairType));
    SmashAttackTool = *own;
    SmashAttackTool->SetRect(roleProperty.SmashHight);
}

// What only the chair's own player has, and not its clones.
void KestoPlayer::TakeChair() {
    if (IsSelf()) {
        footsteps.Init(GetNode());
        SetSpaceSkillLevel(RoleGrade::GetRoleSkillGrade(Kind()));
    }
    // Covers whoever has no level by now, so that the ultimate is at least of the first order
    // before the screen loads it.
    if (SpaceSkillLevel() == EUltState::None) SetSpaceSkillLevel(EUltState::FirstOrder);
    GameData->SiteUltimateBGCode->SetData(ChairType, Kind());

    ILocalMatchScreen& screen = ILocalMatchScreen::Current();
    screen.InitCharge(ChairType, RoleConfig->role.dougCount);
    screen.LoadUltimate(ChairType, Kind());
    screen.SetPlayerData(*this);
}

void KestoPlayer::InitAnimClipEvent() {
    AnimationEventDic = IndexBy(RoleConfig->AnimationEventDataList, &AnimationEventData::kind);
    for (const AnimationEventData& row : RoleConfig->AnimationEventDataList) {
        // A role's table may name clips that its animator does not have; those rows are passed
        // over.
        if (!m_Animator->HasState(row.name)) continue;
        if (row.type == "前踢" || row.type == "头踢" || row.type == "扣球") {
            // This wipes the whole clip, leap events included. Where a leap row names the same
            // clip, it has to come later in the table than the stroke's row.
            m_Animator->ClearEvents(row.name);
            AddAnimationEvent(row.name, WindowOpens, row.inPer);
            AddAnimationEvent(row.name, WindowCloses, row.outPer);
        } else if (row.type == "扣球位移") {
            AddAnimationEvent(row.name, LeapStarts, row.inPer);
            AddAnimationEvent(row.name, LeapEnds, row.outPer);
        }
    }
}

void KestoPlayer::AddAnimationEvent(const std::string& clip, std::string_view key, float percent) {
    // The tables give times as a percentage of the clip: 25 in a clip of 0.8 seconds is 0.2
    // seconds.
    const float time = percent / 100 * m_Animator->ClipLength(clip);
    m_Animator->AddEvent(clip, {time, std::string(MiniAnimEventFind::Message), std::string(key)});
}

void KestoPlayer::InitGameConfig() {
    // Of several rows with one name the dictionary holds the first, while the loop below still
    // builds a zone for every row.
    HurAreaToolXmlDic = IndexBy(RoleConfig->hurDataList, &AareToolXml::name, Duplicates::KeepFirst);
    AnimationConfigDic = IndexBy(RoleConfig->AnimationClipDataList, &AnimationClipData::name);
    for (const SkillAttribute& row : RoleConfig->skillDataList) AnimToSkillDataDic.Add(row.SkillKey, &row);

    const Ref<Node> soles = Node::Create("AreaDetectionTool", &GetNode());
    // The player's node stands at StandingHeight, so this puts the zones' origin at ground level
    // and lets the tables measure offsets from there.
    soles->SetLocalPosition({0, -StandingHeight, 0});
    for (const AareToolXml& row : RoleConfig->hurDataList) AddAreaDetectionTool(*soles, row);
}

void KestoPlayer::AddAreaDetectionTool(Node& holder, const AareToolXml& row) {
    const Ref<AreaDetectionTool> zone = holder.AddComponent<AreaDetectionTool>();
    zone->Key = row.name;
    zone->Radius = row.outsideRadius;
    zone->innerRadius = row.insideRadius;
    zone->minAngle = row.startAngle;
    zone->maxAngle = row.endAngle;
    zone->IsMirror = ChairType == EPlayerChair::Right;
    // The tables count x towards the net. On the right chair the sign flips, in step with
    // IsMirror.
    zone->posOffse = {row.offset.x * -Side(), row.offset.y, 0};
    AreaToolDic.Add(row.name, zone);
}

void KestoPlayer::OnDestroy() {
    if (GameData) std::erase(GameData->PlayerList, this);
}

// The match around the player.

Ref<KestovaBehaviour> KestoPlayer::KestoBehaviour() const {
    return GameData->KestovaCode();
}

Vector3 KestoPlayer::KestoPos() const {
    return KestoBehaviour()->BallPosition();
}

int KestoPlayer::EnemyType() const {
    return GameData->GetEnemyKind(ChairType);
}

EAttackBallType KestoPlayer::EnemyBallType() const {
    return GameStateMgr::Instance().GetBallTypeEnemy(ChairType);
}

EAttackBallType KestoPlayer::MyBallType() const {
    return GameStateMgr::Instance().GetBallTypeMy(ChairType);
}

bool KestoPlayer::IsFacingRain() const {
    return EnemyBallType() == EAttackBallType::UltimateSkill && EnemyType() == RainRole;
}

bool KestoPlayer::IsAIControl() const {
    // A controller that is present but switched off leaves the player to the person.
    const Ref<AIController> controller = GetNode().GetComponent<AIController>();
    return controller && controller->IsEnabled();
}

void KestoPlayer::OnFrame() {
    // Notes that a frame fell inside the open window and is about to test it. OnAnimKey then adds
    // a test of its own at the close only when no frame did.
    hasTestedWindow = hasTestedWindow || IsMeetColliderDetection;
    ColliderDetectionUpdata();
    // An ultimate's clip freezes the game, and has to go on to the event that lets it run again.
    m_Animator->clock = CurAnimName() == "UltimateSkill" ? AnimationClock::Real : AnimationClock::Fixed;
}

void KestoPlayer::OnUpdate() {
    MoveClamp();
    if (!IsCloned) PlayerEffects::MoveScreenAnchor(ChairType, Getpos());
    PlayerStateBase->OnUpdate();
}

void KestoPlayer::OnFixedUpdate() {
    UpdatePower();
    OnEnterCollsioning();
}

void KestoPlayer::OnMinGameStart() {
    gameRecord.reset();
    // Sets height and depth, and leaves x to MoveClamp, which in turn keeps the other two.
    DetectionPlayerHight();
    MoveClamp();
    GetNode().SetRotation({0, ChairType == EPlayerChair::Right ? 180 : 0, 0});
}

Vector3 KestoPlayer::OnGetServeBallPos() const {
    if (ChairType == EPlayerChair::None) return Vector3(0);
    // The x offset is counted from the player towards the net, while the height is absolute.
    return {Getpos().x - ServeBallPos.x * Side(), ServeBallPos.y, 0};
}

void KestoPlayer::OnAttackBall() {
    const float landing = KestoBehaviour()->GetPathFallPlanePoint();
    // Only landings on the left half, where x is negative, are marked, and only by the person's
    // own player, so that one ball does not get a mark from every player.
    if (landing >= 0 || !IsSelf()) return;
    GameMgr->SoundEffectManger->CreateEffect("FallPlanePoint", {landing, 0, 0}, nullptr, LandingMarkSeconds, false);
}

void KestoPlayer::OnGameOver() {
    IsClampMove = false;
    // Ends whatever routines a stroke or skill has left running, before the speed and the
    // animation are put back to rest.
    StopRoutines();
    SetMoveSpeedPer(1);
    m_Animator->SetBool("Move", false);
    StopMoveAudio();
    RecordGameData().dotMoveCount = 0;
    RecordGameData().curSmashAttackCount = 0;
    // The rally's end is told of this afterwards, when the flag has been cleared.
    GameRecord().isMove = std::exchange(CurBureauIsMove, false);
    MoveClamp();
    Current_AnimationClip_Name.clear();
}

// The figures are flat and already face the viewer, so they do not turn for the close-up.
void KestoPlayer::OnGameOverAnim() {
    if (IsCloned) return GetNode().Destroy();
    m_Animator->Play(GameData->CurWinGamePlayer == this ? "shengli" : "shibai");
}

// Animation.

bool KestoPlayer::IsAnimMeetMove() const {
    // During a blend either end will do: a player may walk as soon as a stroke starts to blend
    // back to Standby, and until the blend out of Standby is over.
    return IsWalkingState(m_Animator->Current()) || IsWalkingState(m_Animator->Next());
}

bool KestoPlayer::IsAnimStandby() const {
    return CurAnimName() == "Standby";
}

bool KestoPlayer::IsAnimMove() const {
    return CurAnimName() == "Move";
}

std::string KestoPlayer::CurAnimName() const {
    return m_Animator->Current().name;
}

void KestoPlayer::SetAnimatorPlay(std::string_view key) {
    // Runs before the name below changes, so Current_AnimationClip_Name still holds the previous
    // key at this point. What is stored afterwards is the key, not the clip that GetRoleAnims
    // picks for it.
    OnAnimPlay(key);
    Current_AnimationClip_Name = key;
    // A stroke that is cut short never reaches the event that closes its window.
    IsMeetColliderDetection = false;
    m_Animator->Play(GetRoleAnims(key));
}

std::string KestoPlayer::GetRoleAnims(std::string_view key) const {
    return PlayerEffects::PickClip(RoleConfig->AnimationClipDataList, key);
}

EAttackBallType KestoPlayer::StrToAnimState(std::string_view text) {
    // Numbered variants share one stroke, so FootAttack2 reads as FootAttack. A name that is not
    // in the enum gives None.
    return TryParseEnum<EAttackBallType>(Util::RemoveNumber(text)).value_or(EAttackBallType::None);
}

void KestoPlayer::OnAnimKey(std::string_view key) {
    if (key == WindowOpens) {
        IsMeetColliderDetection = true;
        hasTestedWindow = false;
    }
    if (key == WindowCloses) {
        // The clip runs on fixed steps, so a long frame may carry it through its whole window between two tests.
        isTestingSkippedWindow = !hasTestedWindow;
        ColliderDetectionUpdata();
        isTestingSkippedWindow = false;
        IsMeetColliderDetection = false;
    }
    if (key == LeapStarts) SmashAttackMove();
    if (key == LeapEnds) SmashAttackMoveStop();
    if (key == "KEY_ANIM_Skill_show_Start_C") GameStateMgr::Instance().RecordTimeScale(ChairType, true);
    if (key == "KEY_ANIM_Skill_show_Effects") OnShowSpaceSkillEvent();
    if (key == "KEY_ANIM_Skill_show_End_C") GameStateMgr::Instance().RecordTimeScale(ChairType, false);
    OnAnimKeyEvent(key);
}

void KestoPlayer::ProvocationBehaviour() {
    // Goes straight to the animator and not through SetAnimatorPlay, so the current key and the
    // stroke's window are left as they are.
    m_Animator->Play(GetRoleAnims("Provocation"));
}

void KestoPlayer::OnHitBehaviour() {
    // The fall cuts an ultimate's clip short of the key that would let the game run again.
    if (CurAnimName() == GameDefine::AnimState_UltimateSkill)
        GameStateMgr::Instance().RecordTimeScale(ChairType, false);
    PlayerStateBase->EnterState(EPlayerState::StateHit);
}

// Walking.

void KestoPlayer::OnMoveControl(float Horizontal) {
    OnMoveControl(Horizontal != 0, GetControlPos(Horizontal, MoveSpeed()), true);
}

Vector3 KestoPlayer::GetControlPos(float Horizontal, float speed) const {
    // Only a full 1 or -1 gives a step; anything between, such as 0.5, returns the present
    // position. At speed 5 and a frame of 0.02 seconds, a step is 0.1 long.
    if (std::abs(Horizontal) != 1) return Getpos();
    return Getpos() - Vector3(Horizontal * Side() * speed * Time::Delta(), 0, 0);
}

void KestoPlayer::OnMoveControl(bool isMove, Vector3 pos, bool isAudio) {
    IsAnimMove() && isAudio ? PlayMoveAudio() : StopMoveAudio();
    isMove = isMove && PlayerStateBase->GetCurMeetMove();
    // Set before the checks below can return, because the animator has to enter Move before some
    // steps are allowed. The legs may therefore walk while a clamp or a contact holds the player
    // in place.
    m_Animator->SetBool("Move", isMove);
    if (!isMove || IsClampMove || !IsAnimMeetMove() || IsCollsioning() || Time::Scale() == 0) return;
    const Vector3 from = Getpos();
    // One part that is not a number makes the whole sum so, which spares testing all three. Such a
    // position must not reach the node.
    if (pos == from || std::isnan(pos.x + pos.y + pos.z)) return;

    // 0 is a step towards the net, and 1 a step backwards.
    float blend = 0.5f;
    const Vector2 range = MoveRange();
    // A step that ends on or past the edge is cut to the edge and stops the walk. It keeps the
    // neutral blend and does not count as movement for the rally's record.
    if (pos.x <= range.x || pos.x >= range.y) {
        pos.x = Clamp(pos.x, range.x, range.y);
        m_Animator->SetBool("Move", false);
    } else {
        // Distance from x 0 works for both halves: from -5 to -4.9 it shrinks and gives 0, and
        // from 5 to 5.1 it grows and gives 1.
        if (std::abs(pos.x) != std::abs(from.x)) blend = std::abs(pos.x) > std::abs(from.x) ? 1 : 0;
        CurBureauIsMove = true;
    }
    SetPos(pos);
    m_Animator->SetFloat("MoveBlend", blend);
}

Vector2 KestoPlayer::MoveRange() const {
    // Until the serve is made, the server is held to the back half of its range: -10 to -0.5
    // becomes -10 to -5. Everyone else, and the server afterwards, has the full range.
    if (GameData->IsServeBall || GameData->ServeBallPlayer != this) return {LeftMoveRange, RightMoveRange};
    if (ChairType == EPlayerChair::Left) return {LeftMoveRange, LeftMoveRange * 0.5f};
    return {RightMoveRange * 0.5f, RightMoveRange};
}

void KestoPlayer::MoveClamp() {
    // Outside play the position is left alone, so calls from OnMinGameStart and OnGameOver take
    // effect only if the state is GameStart at that moment.
    if (GameStateMgr::Instance().GameState() != EGameState::GameStart) return;
    const Vector2 range = MoveRange();
    const Vector3 pos = Getpos();
    SetPos({Clamp(pos.x, range.x, range.y), pos.y, pos.z});
}

void KestoPlayer::DetectionPlayerHight() {
    SetPos({Getpos().x, StandingHeight, 0});
}

void KestoPlayer::OnUpdateMoveSpeedPer() {
    const AnimationClipData* walk = FirstRow(RoleConfig->AnimationClipDataList, &AnimationClipData::name, "Move");
    // Multiplies the clip's own pace by the same kinds of factor that change the player's speed:
    // 1.2 with factors of 0.5 and 1 plays at 0.6. Without a row for Move the animator keeps its
    // last value.
    if (walk) m_Animator->SetFloat("MoveSpeed", walk->animTimeScale * MoveSpeedPer() * PowerSpeedPer());
}

bool KestoPlayer::IsCollsioning() const {
    return QTKObject && QTKObject->IsCollsioning;
}

bool KestoPlayer::IsPushedBack() const {
    return IsCollsioning() && QTKObject->CollisionDir.X == FixedPoint(ChairType == EPlayerChair::Left ? -1 : 0);
}

void KestoPlayer::OnEnterCollsioning() {
    // Gives way by 0.1 on each fixed step, away from the net. MoveRange is not consulted here; the
    // MoveClamp in the next OnUpdate brings back a player who was pushed over the edge during
    // play.
    if (IsPushedBack()) SetPos(Getpos() + Vector3(GiveWayStep * Side(), 0, 0));
}

}  // namespace EXName
