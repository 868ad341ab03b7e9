// The first lesson. Every stroke of its rally is forced, and the ball waits wherever the player has something to do.
// It is told beforehand where to wait, so that no frame is long enough to carry it past.

#include "data/UIPathDefine.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "frame/log/XDebug.h"
#include "game/GameMgr.h"
#include "game/view/PlayerEffects.h"
#include "localmatch/ball/KestovaBehaviour.h"
#include "localmatch/court/UIAreaDetectionTool.h"
#include "localmatch/player/KestoPlayer.h"
#include "localmatch/skills/KestoSkillBase.h"
#include "matchui/UIGame.h"
#include "matchui/tutorial/GameGuideMgr.h"
#include "matchui/tutorial/InterludeGuideRoleAnim.h"
#include "matchui/tutorial/UIGuideMgr.h"

namespace EXName {
namespace {

using namespace Kestova;

// In court units.
constexpr float KickHeight = 1, HeaderHeight = 1.5f, ArrowHeight = 1.6f;
constexpr float LobApex = 6;
/// The reach for a smash goes this high in the lesson, however low the role leaps.
constexpr float LessonReach = LobApex + 0.4f;
/// Where the lob waits, just inside that reach.
constexpr float SmashBallX = -0.2f;
/// How far behind the ball a player stands.
constexpr float KickStandOff = 0.3f, SmashStandOff = 2;
/// How near to its spot a walk ends.
constexpr float SmashTolerance = 0.45f, OpponentTolerance = 0.1f;
/// How much room the ball is given inside a stroke's zone where a walk ends, the most that some spot allows.
constexpr std::array ReachMargins{0.15f, 0.1f, 0.05f, 0.0f};
/// How finely the spots along a player's way are tried.
constexpr float SpotStep = 0.01f;
/// A zone reaches no further than this from its player.
constexpr float FarthestReach = 3;
/// How far the ball is from the point that was worked out for a stroke when it waits, or when the swing begins.
constexpr float ApexRange = 0.25f, OwnHeaderRange = 1, OpponentHeaderRange = 0.5f, OpponentSwingRange = 1.5f;
/// Where the opponent waits for the player's header, and where he meets it.
constexpr float OpponentHomeX = 4, OpponentHeaderX = 3.5f;

constexpr float BreathSeconds = 1;

/// How far a frame's corners reach past its rectangle as it pulses, in canvas units.
constexpr float FrameOverhang = 20;

// The rally's strokes, in their order.
const AttackBallData Feed{.FallPlanePoint = {-4, 0, 0}, .ColliderType = EColliderType::good};
const AttackBallData OwnKick{.FallPlanePoint = {5, 5, 0}, .ColliderType = EColliderType::perfect};
const AttackBallData OwnHeader{.FallPlanePoint = {4, 5, 0}, .ColliderType = EColliderType::perfect};
const AttackBallData Lob{.FallPlanePoint = {-6, 0, 0}, .hight = LobApex, .ColliderType = EColliderType::good};
const AttackBallData OwnSmash{.FallPlanePoint = {6, 0, 0},
                              .AttackBallType = EAttackBallType::SmashAttack,
                              .ColliderType = EColliderType::perfect};

/// Where the ball's flight passes that height on a player's half.
Vector2 PointAt(const KestovaBehaviour& ball, float height, const KestoPlayer& receiver) {
    return {ball.GetWight(height)[receiver.Side() < 0 ? 0 : 1], height};
}

/// The first spot on the way from `from` to `to`, both included, at which `isThere` holds.
std::optional<float> FirstSpot(float from, float to, const std::function<bool(float)>& isThere) {
    const int steps = static_cast<int>(std::ceil(std::abs(to - from) / SpotStep));
    for (int step = 0; step <= steps; ++step) {
        const float spot =
            step == steps ? to : std::lerp(from, to, static_cast<float>(step) / static_cast<float>(steps));
        if (isThere(spot)) return spot;
    }
    return std::nullopt;
}

/// Whether the player, on his own half, reaches the ball with that stroke from `x` and from `slack` to either side of
/// it.
bool ReachesAround(const KestoPlayer& player, std::string_view stroke, Vector3 ball, float x, float margin,
                   float slack) {
    const auto reaches = [&](float spot) {
        return spot * player.Side() > 0 && player.Reaches(stroke, ball, spot, margin);
    };
    return reaches(x - slack) && reaches(x) && reaches(x + slack);
}

/// The most room that the ball can be given in the stroke's zone from a spot on the player's own half.
float BestMargin(const KestoPlayer& player, std::string_view stroke, Vector3 ball, float slack = 0) {
    for (const float margin : ReachMargins) {
        const auto reaches = [&](float x) { return ReachesAround(player, stroke, ball, x, margin, slack); };
        if (FirstSpot(ball.x - FarthestReach, ball.x + FarthestReach, reaches)) return margin;
    }
    Fail("no spot on the court reaches the ball at ({}, {}) with a {}", ball.x, ball.y, stroke);
}

/// The spot nearest to `wished` from which, and from `slack` to either side of which, the player reaches the ball with
/// that stroke, with as much room as can be had.
float SpotInReach(const KestoPlayer& player, std::string_view stroke, Vector3 ball, float wished, float slack) {
    const float margin = BestMargin(player, stroke, ball, slack);
    const auto reaches = [&](float x) { return ReachesAround(player, stroke, ball, x, margin, slack); };
    const auto steps = static_cast<int>((FarthestReach + std::abs(wished - ball.x)) / SpotStep);
    for (int step = 0; step <= steps; ++step) {
        const float offset = static_cast<float>(step) * SpotStep;
        if (reaches(wished - offset)) return wished - offset;
        if (reaches(wished + offset)) return wished + offset;
    }
    return wished;
}

/// The move pad and the strike button sit in the screen's corners, so a frame round them would lose its own.
void KeepOnScreen(Node& frame) {
    const Rect screen{Canvas::ScreenToLocal(frame, {}), Canvas::ScreenToLocal(frame, Engine::Screen::Size())};
    const Rect inside =
        frame.LocalRect().Intersection({screen.min + Vector2(FrameOverhang), screen.max - Vector2(FrameOverhang)});
    if (inside.IsEmpty()) return;
    frame.SetPosition(frame.LocalToWorld({inside.At(frame.Pivot()), 0}));
    frame.SetSize(inside.Size());
}

}  // namespace

Routine GameGuideMgr::HintHeadAndSmashAttack() {
    Screen().UIMoveDragControl.SetShow(false);
    Screen().UIMoveDragControl.SetInteractable(false);
    Screen().SetShowAttack(false);
    Screen().UISkillStateView.LeftIconPar->SetActive(false);
    co_await PlayInterlude();
    co_await ExplainScreen();
    co_await Seconds(BreathSeconds);
    PrepareRally();
    co_await Seconds(BreathSeconds);
    co_await TeachKick();
    co_await TeachHeader();
    co_await TeachSmash();
    XDebug::Log("高级操作 Over", LogChannel::Match);
}

Routine GameGuideMgr::PlayInterlude() {
    const Ref<Node> window = GameMgr::Instance().GameMain->WinMgr->CreateUIByPath(UIPathDefine::UIGuideRoleAnim);
    const Ref<InterludeGuideRoleAnim> interlude = window->GetComponent<InterludeGuideRoleAnim>();
    waitColseRole = true;
    interlude->OnEnter();
    interlude->OnState = {this, [this] { waitColseRole = false; }};
    co_await UntilCleared(&waitColseRole);
}

Routine GameGuideMgr::ExplainScreen() {
    UIGame& screen = Screen();
    const Ref<Node> pips = screen.UIGameScore.leftDougs.front()->Parent();
    const std::array<Ref<Node>, 4> parts{screen.UIGameScore.LeftPlayerPower->GetNode(), pips,
                                         screen.UIMoveDragControl.RectTransform, screen.AttackBT->GetNode()};
    for (const Ref<Node>& part : parts) {
        // Empty pips can only be seen on their plate.
        const Ref<Node> lit = part == pips ? pips->Parent() : part;
        part->SetActive(true);
        const Ref<Node> frame = Place("UI/UIGuideFrame", *lit);
        frame->SetSize(part->Size());
        frame->SetPosition(part->Position());
        KeepOnScreen(*frame);
        co_await Explain(lit);
        frame->Destroy();
    }
    screen.AttackBT->SetInteractable(false);
}

void GameGuideMgr::PrepareRally() {
    Opponent().IsBanUseSkill = true;
    // The player's skills have lessons of their own.
    for (const auto& [kind, skill] : Me().SkillDic) skill->isCD = true;
    Me().isPausePowerRegain = Opponent().isPausePowerRegain = false;
    Me().IsClampMove = true;
    Me().SmashAttackTool->SetRect(LessonReach);
    dragHint = Place("UI/UIGuideDrag", Screen().UIMoveDragControl.DragImage->GetNode());
    arrow = Place("Effect/UI/Fx-JianTou", *Kestova::PlayerEffects::HudLayer());
    dragHint->SetActive(false);
    arrow->SetActive(false);
}

Routine GameGuideMgr::TeachKick() {
    co_await OpponentStrike(Stroke::Foot, Feed);
    const Vector2 contact = PointAt(Ball(), KickHeight, Me());
    Ball().HoldWithin(ApexRange, Ball().curParabolaVertex);
    co_await UntilBallIsHeld();
    co_await WalkIntoReach(contact.x - Me().GetBodyWight() - KickStandOff, Stroke::Foot,
                           Ball().HoldingPoint(0, contact));
    Advance();

    Ball().HoldWithin(0, contact);
    co_await UntilBallIsHeld();
    co_await OwnStrike(OwnKick);
}

Routine GameGuideMgr::TeachHeader() {
    const Vector2 returned = PointAt(Ball(), KickHeight, Opponent());
    Ball().HoldWithin(0, returned);
    co_await WalkOpponentIntoReach(returned.x + Opponent().GetBodyWight(), Stroke::Foot,
                                   Ball().HoldingPoint(0, returned));
    while (glm::distance(Vector2(Ball().BallPosition()), returned) > OpponentSwingRange) co_await NextFixedStep();
    co_await OpponentStrike(Stroke::Foot, Feed);

    Ball().HoldWithin(OwnHeaderRange, PointAt(Ball(), HeaderHeight, Me()));
    co_await WalkOpponentTo(OpponentHomeX);
    co_await UntilBallIsHeld();
    co_await WalkIntoReach(Ball().BallPosition().x, Stroke::Head, Ball().BallPosition());
    co_await OwnStrike(OwnHeader);
}

Routine GameGuideMgr::TeachSmash() {
    const Vector2 header = PointAt(Ball(), HeaderHeight, Opponent());
    Ball().HoldWithin(OpponentHeaderRange, header);
    co_await WalkOpponentIntoReach(OpponentHeaderX, Stroke::Head, Ball().HoldingPoint(OpponentHeaderRange, header));
    co_await UntilBallIsHeld();
    co_await OpponentStrike(Stroke::Head, Lob);
    Ball().HoldWithin(0, {SmashBallX, Ball().GetBallPathHight(SmashBallX)});
    co_await UntilBallIsHeld();

    const UIAreaDetectionTool& reach = *Me().SmashAttackTool;
    Node& banners = *GameMgr::Instance().GameMain->WinMgr->GetUIParent(MKBasic::UI::UIType::BannerUI);
    const Vector2 low = Util::WordToCanvas({reach.xMin, reach.yMin, 0}, banners);
    const Vector2 high = Util::WordToCanvas({reach.xMax, reach.yMax, 0}, banners);
    screenArea = Place("Effect/UI/GuideScreenArea", banners);
    screenArea->SetAnchoredPosition((low + high) / 2.0f);
    screenArea->SetSize(high - low);
    co_await Explain(nullptr);
    screenArea->DestroyNow();

    co_await WalkOwnPlayerTo(Ball().BallPosition().x - SmashStandOff, SmashTolerance);
    co_await OwnStrike(OwnSmash);
}

Routine GameGuideMgr::FirstKickBall() {
    GameMgr::Instance().SingleGameMode = true;
    Screen().UIMoveDragControl.SetShow(false);
    Screen().SetShowAttack(false);
    co_await Seconds(BreathSeconds);
    PrepareRally();
    co_await Seconds(2 * BreathSeconds);

    co_await OpponentStrike(Stroke::Foot, Feed);
    const Vector2 contact = PointAt(Ball(), KickHeight, Me());
    Ball().HoldWithin(0, contact);
    co_await UntilBallIsHeld();
    Screen().UIMoveDragControl.SetShow(true);
    Advance();
    co_await WalkIntoReach(contact.x - Me().GetBodyWight() - KickStandOff, Stroke::Foot, Ball().BallPosition());
    Screen().SetShowAttack(true);
    co_await OwnStrike(OwnHeader);
    Me().IsClampMove = false;
    XDebug::Log("基本操作引导 Over", LogChannel::Match);
}

Routine GameGuideMgr::WalkOwnPlayerTo(float x, float tolerance) {
    co_await WalkOwnPlayer(x, [x, tolerance](float spot) { return std::abs(spot - x) <= tolerance; });
}

// However the player stops, starts and turns, he ends where the ball is in reach, with room to spare.
Routine GameGuideMgr::WalkIntoReach(float arrowX, std::string_view stroke, Vector3 ball) {
    const float margin = BestMargin(Me(), stroke, ball);
    co_await WalkOwnPlayer(arrowX, [stroke, ball, margin](float x) { return Me().Reaches(stroke, ball, x, margin); });
}

Routine GameGuideMgr::WalkOwnPlayer(float arrowX, std::function<bool(float)> isThere) {
    UIMoveDragControl& pad = Screen().UIMoveDragControl;
    const auto letWalk = [&](bool isFree) {
        Me().IsClampMove = !isFree;
        pad.SetInteractable(isFree);
        arrow->SetActive(isFree);
        dragHint->SetActive(isFree);
    };
    letWalk(true);
    for (float from = Me().Getpos().x;; co_await NextFrame()) {
        const float to = Me().Getpos().x;
        // A long frame may have carried the player through the place, and a short one only into it.
        if (const std::optional<float> spot = FirstSpot(from, to, isThere)) {
            Me().SetPos({*spot, PlayerBehaviour::StandingHeight, 0});
            break;
        }
        from = to;
        arrow->SetAnchoredPosition(Util::WordToCanvas({arrowX, ArrowHeight, 0}, *arrow->Parent()));
    }
    letWalk(false);
    pad.OnUIMoveControl(EDirection::None);
}

Routine GameGuideMgr::WalkOpponentIntoReach(float wished, std::string_view stroke, Vector3 ball) {
    co_await WalkOpponentTo(SpotInReach(Opponent(), stroke, ball, wished, OpponentTolerance));
}

Routine GameGuideMgr::WalkOpponentTo(float x) {
    const Vector3 goal{x, PlayerBehaviour::StandingHeight, 0};
    KestoPlayer& opponent = Opponent();
    while (std::abs(opponent.Getpos().x - x) > OpponentTolerance) {
        opponent.OnMoveControl(true, MoveTowards(opponent.Getpos(), goal, opponent.MoveSpeed() * Time::FixedDelta),
                               true);
        co_await NextFixedStep();
    }
    opponent.OnMoveControl(false, {}, true);
}

Routine GameGuideMgr::OwnStrike(AttackBallData stroke) {
    const Ref<Button> strike = Screen().AttackBT;
    Me().ForceAttackData = std::move(stroke);
    strike->SetInteractable(true);
    Highlight(strike->GetNode());
    waitSelfAttact = true;
    co_await UntilCleared(&waitSelfAttact);
    strike->SetInteractable(false);
    Advance();
    UIGuideMgr::Instance().ExitHightItem();
}

// He swings again if a long frame has skipped the moment of contact.
Routine GameGuideMgr::OpponentStrike(std::string_view key, AttackBallData stroke) {
    Opponent().ForceAttackData = std::move(stroke);
    for (waitEnemyAttact = true; waitEnemyAttact; co_await NextFrame()) Opponent().OnAttack(key);
}

Routine GameGuideMgr::UntilBallIsHeld() {
    while (!Ball().IsHeld()) co_await NextFrame();
}

}  // namespace EXName
