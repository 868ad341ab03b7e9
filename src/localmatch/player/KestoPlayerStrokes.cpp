/*
 * Carries a stroke from the request to the struck ball. OnAttack picks the stroke, plays its clip
 * and charges its stamina. While the contact window is open, ColliderDetectionUpdata looks for a
 * contact: a smash goes by the progress of its clip, other strokes by their zones.
 * SkillColliderOver then grades the timing and either plays a miss or has StrikeBall complete
 * CurAttackData and pass it to the ball. IsMeetAttack, cleared by OnAttack, limits a stroke to one
 * contact. The rest predicts when a contact will come, moves the player through a smash's leap and
 * holds the ball.
 */
#include "data/Music.h"
#include "frame/helpers/Util.h"
#include "game/GameMgr.h"
#include "game/view/UIAttackEffects.h"
#include "localmatch/ball/KestovaBehaviour.h"
#include "localmatch/court/AreaDetectionTool.h"
#include "localmatch/court/UIAreaDetectionTool.h"
#include "localmatch/match/GameStateMgr.h"
#include "localmatch/player/KestoPlayer.h"
#include "localmatch/roles/RoleSkillClonedBall.h"
#include "localmatch/skills/SkillTriggerData.h"

namespace EXName {
namespace {

using namespace Kestova;
using namespace Kestova::XmlConfig;

/// How far in front of a player a ball can still be smashed.
constexpr float SmashRunUp = 3;
constexpr float LowestLeap = 1.5f;
/// Added to a role's kind, the event row whose offset leads from the ball to the leaping player's soles.
constexpr int LeapRowOffset = 5002;

/// A header is on when this many points of the flight, a step apart, lie in the head's zone.
constexpr int HeaderSamples = 2;
constexpr float HeaderSampleStep = 0.2f;

// Ranges include their lower end but not their upper, so with good at 40 to 50 and perfect at 50
// to 60, 50 is perfect. Where ranges overlap, the one tested first wins. The miss range also
// includes its upper end, and a percentage outside all four gives None.
EColliderType GradeAt(const AnimationEventData& row, float percent) {
    const auto isIn = [percent](Vector2 range) { return range.x <= percent && percent < range.y; };
    if (isIn(row.GoodPerRandom)) return EColliderType::good;
    if (isIn(row.PerfectPerRandom)) return EColliderType::perfect;
    if (isIn(row.BadPerRandom)) return EColliderType::bad;
    if (isIn(row.MissPerRandom) || percent == row.MissPerRandom.y) return EColliderType::miss;
    return EColliderType::None;
}

}  // namespace

// Choosing a stroke.

void KestoPlayer::OnAttack(std::string_view key) {
    if (Time::Scale() == 0 || !IsAnimMeetMove()) return;
    // Taking the preset also clears it, so it decides one stroke only. It takes precedence over
    // `key`.
    const EAttackBallType preset = std::exchange(CurAttackData.AttackBallType, EAttackBallType::None);
    std::string stroke = preset == EAttackBallType::None ? std::string(key) : NameOf(preset);
    // An exhausted player can only kick, whatever the preset or the key asked for.
    if (GetPowerValue() == 0) stroke = Stroke::Foot;
    if (stroke.empty()) stroke = ChooseStroke();

    IsMeetAttack = false;
    SetAnimatorPlay(stroke);
    // GetCurSkillData looks up the row by curAttackState, so this has to be set before the cost is
    // read.
    curAttackState = StrToAnimState(stroke);
    const SkillAttribute* cost = GetCurSkillData();
    if (cost && GameConfigMgr::GameMainConfig().isDeductPower) PowerBehaviour(PowerCost, cost->reducePower);
}

// A ball already in a zone comes first, then a possible smash, then a header that the flight path
// promises. The kick is the fallback even when nothing is in reach. Where both zones hold the ball
// the head wins here, while ComputeArea prefers the foot.
std::string_view KestoPlayer::ChooseStroke() const {
    if (ComputeAreaHead()) return Stroke::Head;
    if (ComputeAreaFoot()) return Stroke::Foot;
    if (IsMeetSmashAttack()) return Stroke::Smash;
    return IsMeetHeadAttack() ? Stroke::Head : Stroke::Foot;
}

const SkillAttribute* KestoPlayer::GetCurSkillData() const {
    return RowOf(AnimToSkillDataDic, curAttackState);
}

bool KestoPlayer::IsBallInZone(std::string_view zone) const {
    return KestoBehaviour() && AreaToolDic.At(std::string(zone))->Intersect(KestoPos());
}

bool KestoPlayer::Reaches(std::string_view stroke, Vector3 ball, float x, float margin) const {
    AreaDetectionTool& zone = *AreaToolDic.At(std::string(stroke));
    // Shifts the zone by as much as the player would move: with the player at -4 and the zone at
    // -3.5, asking for x = -5 puts the zone at -4.5. The ball's centre and four points at `margin`
    // from it must then all lie inside.
    const Vector3 place = zone.GetNode().Position() + Vector3(x - Getpos().x, 0, 0);
    const std::array<Vector3, 5> around{Vector3(0), {margin, 0, 0}, {-margin, 0, 0}, {0, margin, 0}, {0, -margin, 0}};
    return std::ranges::all_of(around,
                               [&](Vector3 offset) { return zone.Intersect(ball + offset, place).has_value(); });
}

bool KestoPlayer::ComputeAreaHead() const {
    return IsBallInZone(Stroke::Head);
}

bool KestoPlayer::ComputeAreaFoot() const {
    return IsBallInZone(Stroke::Foot);
}

std::string_view KestoPlayer::ComputeArea() const {
    if (ComputeAreaFoot()) return Stroke::Foot;
    return ComputeAreaHead() ? Stroke::Head : std::string_view();
}

bool KestoPlayer::IsMeetSmashAttack() const {
    // A smash takes at least one pip of charge.
    return dougCount >= 1 && KestoBehaviour() && !IsFacingRain() && IsMeetSmashAttack(KestoPos());
}

bool KestoPlayer::IsMeetSmashAttack(Vector3 point) const {
    // Compares distances from the net at x = 0. For a player at -6, a ball at -4 is 2 ahead and
    // can be smashed, one at -2 is 4 ahead and too far, and one at -7 is behind the player.
    const float ahead = std::abs(Getpos().x) - std::abs(point.x);
    return SmashAttackTool->Intersect(point) && ahead > 0 && ahead < SmashRunUp;
}

bool KestoPlayer::IsMeetSmashAttackArea() const {
    return KestoBehaviour() && SmashAttackTool->Intersect(KestoPos());
}

bool KestoPlayer::IsMeetHeadAttack() const {
    const Ref<KestovaBehaviour> ball = KestoBehaviour();
    if (!ball || IsFacingRain()) return false;
    const AareToolXml& row = *HurAreaToolXmlDic.At(std::string(Stroke::Head));
    const Vector3 pos = Getpos();
    // A ball that is already below the zone's offset height is not considered for a header.
    if (KestoPos().y < pos.y + row.offset.y) return false;

    const bool isSmashed = EnemyBallType() == EAttackBallType::SmashAttack;
    // Samples run towards higher x on both sides, so the right player starts at the far edge of
    // its mirrored zone. With an offset of 0.5 and a radius of 0.7, a left player at -4 samples
    // -3.5, -3.3 and -3.1, and a right player at 4 samples 2.8, 3.0 and 3.2.
    const float first =
        ChairType == EPlayerChair::Left ? pos.x + row.offset.x : pos.x - row.offset.x - row.outsideRadius;
    int hits = 0;
    for (int sample = 0; sample < static_cast<int>(row.outsideRadius / HeaderSampleStep); ++sample) {
        const float x = first + static_cast<float>(sample) * HeaderSampleStep;
        // A smashed ball has a flight path of its own, so its height is asked for separately.
        const float y = isSmashed ? ball->GetSmashAttackPathHight(x) : ball->GetBallPathHight(x);
        if (AreaToolDic.At(row.name)->Intersect({x, y, 0})) ++hits;
    }
    return hits >= HeaderSamples;
}

// Timing.

const AnimationEventData* KestoPlayer::GetAnimEnterColliderHight(std::string_view key) const {
    // The stroke's zone row names its event row. The result is null if either row is missing or
    // the animator has no state of that name, and SecondsIntoStroke then answers 0.
    const AareToolXml* zone = RowOf(HurAreaToolXmlDic, std::string(key));
    const AnimationEventData* row = zone ? RowOf(AnimationEventDic, zone->AnimationEventKind) : nullptr;
    return row && m_Animator->HasState(row->name) ? row : nullptr;
}

// Expects both rows to exist, so call it only for strokes that have a zone row and an event row.
const AnimationEventData& KestoPlayer::TimingOf(std::string_view key) const {
    return *AnimationEventDic.At(HurAreaToolXmlDic.At(std::string(key))->AnimationEventKind);
}

float KestoPlayer::SecondsIntoStroke(std::string_view key, float AnimationEventData::*percent) const {
    const AnimationEventData* row = GetAnimEnterColliderHight(key);
    if (!row) return 0;
    const float pace = AnimationConfigDic.At(std::string(key))->animTimeScale;
    // A point at 40 percent of a clip of 1 second, played at a pace of 2 and a time scale of 1, is
    // reached after 0.4 / 2 = 0.2 seconds.
    return row->*percent / 100 * m_Animator->ClipLength(row->name) / pace * Time::Scale();
}

float KestoPlayer::GetAnimPerfectColliderTime(std::string_view key) const {
    return SecondsIntoStroke(key, &AnimationEventData::PerfectPoint);
}

float KestoPlayer::GetAnimEnterColliderTime(std::string_view key) const {
    return SecondsIntoStroke(key, &AnimationEventData::inPer);
}

// Contact.

void KestoPlayer::ColliderDetectionUpdata() {
    // A copy: the strike may well play another clip.
    if (IsMeetColliderDetection) SkillColliderUpdate(std::string(Current_AnimationClip_Name));
}

void KestoPlayer::SkillColliderUpdate(std::string_view skillKey) {
    const EGameState state = GameStateMgr::Instance().GameState();
    if (state == EGameState::MinGameEnd || state == EGameState::BallNet || state == EGameState::GameOver) return;
    // A stroke that has had its contact is not tested again until OnAttack starts the next one.
    if (skillKey.empty() || IsMeetAttack || !GetCurSkillData() || !KestoBehaviour()) return;
    skillKey == Stroke::Smash ? TestSmashContact() : TestZoneContact(skillKey);
}

// The ball is held for a smash, so only the clip decides.
void KestoPlayer::TestSmashContact() {
    const AnimatorState clip = m_Animator->Current();
    // While the animator still reports another clip, its progress says nothing about the smash.
    if (!clip.name.starts_with(Stroke::Smash)) return;
    if (clip.normalizedTime <= TimingOf(Stroke::Smash).PerfectPoint / 100) return;
    // Set before the strike, so that later frames of the same clip cannot strike again.
    IsMeetAttack = true;
    SkillColliderOver(Stroke::Smash);
}

void KestoPlayer::TestZoneContact(std::string_view skillKey) {
    // A clip whose HarmAreaKey names no zone never makes contact.
    if (!AreaToolDic.Contains(AnimationConfigDic.At(std::string(skillKey))->HarmAreaKey)) return;
    for (const auto& [name, zone] : AreaToolDic) {
        if (!Contains(name, skillKey)) continue;
        const std::vector<std::string> touched = zone->AreaDetectionUpdate();
        if (touched.empty()) continue;
        // The first zone that touches anything uses up the stroke's contact, even if the ball is
        // not among what it touched.
        IsMeetAttack = true;
        if (std::ranges::count(touched, "Collider_Ball") > 0) SkillColliderOver(skillKey);
        return;
    }
}

void KestoPlayer::ColliderPer(std::string_view skillKey) {
    // A forced strike brings its own grade, so the timing is not graded.
    if (ForceAttackData) return;
    if (skillKey == Stroke::Smash) {
        // A smash is struck at its perfect point, so it has no grades in between: it is perfect,
        // or a miss against the rain of balls.
        CurAttackData.ColliderType = IsFacingRain() ? EColliderType::miss : EColliderType::perfect;
    } else {
        CurAttackData.ColliderType = GradeAt(TimingOf(skillKey), m_Animator->Current().normalizedTime * 100);
        // When was the ball met in a window that no frame saw open? Late, but in time.
        const bool isLate =
            CurAttackData.ColliderType == EColliderType::miss || CurAttackData.ColliderType == EColliderType::None;
        if (isTestingSkippedWindow && isLate) CurAttackData.ColliderType = EColliderType::bad;
    }
}

void KestoPlayer::SkillColliderOver(std::string_view key) {
    // The product is negative when the ball is on the other half: with Side() at -1, a ball at x =
    // 2 gives -2 and is left alone.
    const bool isOverTheNet = KestoPos().x * Side() < 0;
    if (isOverTheNet) return;
    ColliderPer(key);
    if (CurAttackData.ColliderType == EColliderType::miss) {
        // The ball never hears of a miss, so the stroke plays the ball's own sound for it.
        Music::PlayEffect(key == Stroke::Smash ? Music::SmashMiss : Music::Miss);
        GameMgr->ScreenEffectMgr().PerfectEffectCode.at(ChairType)->PlayeOneEffect(EColliderType::miss);
    } else {
        StrikeBall(key);
    }
    // A type left behind would be taken by the next OnAttack as its preset.
    CurAttackData = {};
}

void KestoPlayer::StrikeBall(std::string_view key) {
    RecordAttackData(key);
    CurAttackData.BallSkillTypes = UseTriggerSkills();
    CurAttackData.AttackBallType = StrToAnimState(key);

    const Ref<KestovaBehaviour> ball = KestoBehaviour();
    if (const auto rain = ball->GetNode().GetComponent<RoleSkillClonedBall>()) rain->DestroyComponentNow();
    if (ForceAttackData) {
        // Replaces everything gathered above, the triggered skills and the stroke type included;
        // only the player is filled in. The exchange empties ForceAttackData, so it serves a
        // single strike.
        CurAttackData = *std::exchange(ForceAttackData, std::nullopt);
        CurAttackData.player = this;
    } else {
        CurAttackData.CalculateData(*this);
    }
    ball->AttackBall(CurAttackData);
    RecordCurGameData();
}

void KestoPlayer::RecordAttackData(std::string_view skillKey) {
    GameStateMgr::Instance().RecordBothBallType(ChairType, StrToAnimState(skillKey));
    SkillTriggerData& data = RecordGameData();
    // Counts strikes in a row without walking: walking and then striking three times on the spot
    // gives 0, 1, 2. The flag is cleared here so that the next strike needs a new walk to reset
    // the count.
    data.dotMoveCount = std::exchange(CurBureauIsMove, false) ? 0 : data.dotMoveCount + 1;
    // Counts smashes in a row; any other stroke sets it back to 0.
    data.curSmashAttackCount = skillKey == Stroke::Smash ? data.curSmashAttackCount + 1 : 0;
    ++data.attackCount;
    data.curAttackTime = Time::Now();
}

bool KestoPlayer::NetPro(const AttackBallData& Data) {
    const auto& tuning = GameConfigMgr::GameMainConfig();
    if (Data.ColliderType == EColliderType::good) return Util::RandomBool(tuning.goodPer);
    if (Data.ColliderType == EColliderType::perfect) return Util::RandomBool(tuning.perfect);
    // Grades other than good, perfect and bad give false without a draw.
    return Data.ColliderType == EColliderType::bad && Util::RandomBool(tuning.bad);
}

void KestoPlayer::ColliderClonedBallOver(Node& cloned) {
    if (!cloned.GetComponent<KestovaBehaviour>()) cloned.Destroy();
}

// The leap of a smash.

void KestoPlayer::SmashAttackMove() {
    // Has to come first, as it stores the ball's position in smashBallOffse, which the lines below
    // turn into the target of the leap.
    StartSmashPause();
    PlayerEffects::ShowTakeOff(Getpos());
    DetectionPlayerHight();

    // Turns the ball's height into the height of the leap. With a StandingHeight of 0.5 and a
    // FootOffse.y of -1.2, a ball at 3 gives 2.3, while a ball at 1 gives 0.3, which is raised to
    // LowestLeap.
    smashBallOffse.y += StandingHeight;
    if (const auto* leap = RowOf(AnimationEventDic, Kind() + LeapRowOffset)) smashBallOffse.y += leap->FootOffse.y;
    // The curve is at its top half way, when the foot meets the ball.
    const float seconds = 2 * GetAnimPerfectColliderTime(Stroke::Smash);
    // A leap that is still running would otherwise pull the same node towards its old target.
    smashMoveY.Kill();
    smashMoveY = Tweens::MoveLocalY(GetNode(), std::max(smashBallOffse.y, LowestLeap), seconds)
                     .SetEase(GameConfigMgr::GameMainConfig().SmashMoveYCurve);
    smashMoveX.Kill();
    // The ball may lie beyond where the player may go, so MoveClamp runs on each update of the
    // sideways half.
    smashMoveX = Tweens::MoveLocalX(GetNode(), smashBallOffse.x, seconds).OnUpdate({this, &KestoPlayer::MoveClamp});
    if (IsSelf()) EventManager::PostEvent(EventKey::Game_My_TakeOff);
}

// Without a ball the target is left as it was. Otherwise the ball is held where it is, so that the
// player can leap to a fixed point.
void KestoPlayer::StartSmashPause() {
    if (!KestoBehaviour()) return;
    smashBallOffse = KestoPos();
    KestoBehaviour()->SmashPause();
}

void KestoPlayer::PathPauseTime() {
    Run(HoldBall(Seconds(1)));
}

void KestoPlayer::PathPauseFrame() {
    Run(HoldBall(Frames(2)));
}

// Runs as a coroutine, so the game goes on while the ball waits. A ball has to exist both when the
// hold begins and when it ends, since it is looked up each time.
Routine KestoPlayer::HoldBall(Wait wait) {
    KestoBehaviour()->SetPathPause(true);
    co_await wait;
    KestoBehaviour()->SetPathPause(false);
}

}  // namespace EXName
