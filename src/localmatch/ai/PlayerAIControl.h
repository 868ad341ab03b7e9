#pragma once

#include "localmatch/ai/AIController.h"

namespace EXName {

/// The computer's player. At every strike it picks a stroke and a place to meet the ball, as well as its row of the
/// AI table lets it; on every fixed step it walks there and tests whether to swing.
class PlayerAIControl final : public AIController {
public:
    using Config = Kestova::XmlConfig::AIConfigAttribute;

    /// A row by its level's name and its place in that level; none when there is no such row.
    static const Config* SetConfigData(const std::string& level, int index);
    /// A row of a level that is drawn by the chances of the person's tier.
    static const Config* RandomAIConfig();
    /// The level that a roll of 0 to 100 gives.
    static Kestova::AILevelStr LevelOfRoll(const Kestova::XmlConfig::LevelChances& chances, int roll);
    /// A missing row is a `Failure`.
    void SetAIConfig(const Config* config);

    bool isDisabledSmashAttack = false;

private:
    enum class EControlMoveType { none, normal, quickLeftRight };

    void OnCreate() override;
    void OnStart() override;
    void OnFixedStep() override;

    /// A drawn x, between two shares of the way from the net to the own baseline.
    float PlaceOnOwnHalf(Vector2 depth) const;
    void ChooseFreeMoveType();
    void ChooseFreeMovePoint();
    void OnUpdateAIMove();

    void OnPlayerAttackBall(const Ref<KestoPlayer>& striker);
    std::string_view RandomAnimKey();
    void AimAtFlight(bool isOwnStrike);
    void DrawError();

    void OnAttack();
    void ChaseRain(float distanceToPlace);
    void SwingAtFlight(float distanceToPlace);

    void OnMinGameEnd();
    void OnGameMyTakeOff();
    void OnBallType(const EventMessageArgs& args);
    void OnAnimPlay(std::string_view key);

    const Config* aIConfig = nullptr;

    /// Where it means to meet the ball, and where to stand for that.
    Vector2 PerfectAnimPoint{0};
    Vector2 PerfectMovePoint{0, KestoPlayer::StandingHeight};
    /// The stroke for the coming ball; empty when it lets the ball go.
    std::string_view CurAnimKey;
    /// The game time before which it does not walk.
    double reactionTime = 0;
    /// Strikes left before it may misjudge a ball, and whether it has misjudged this one.
    int noErrorCount = 0;
    bool curIsError = false;
    /// Holds its place, unless it is moving freely.
    bool IsAttackBall = true;

    std::vector<Ref<Node>> rainsModel;
    size_t rainIndex = 0;
    Ref<Node> curRainTarget;

    // While the ball is the other side's, it strolls or side-steps as its temper for this match has it.
    bool IsOnFreeMove = true;
    EControlMoveType ControlMoveType = EControlMoveType::none;
    bool isCanFreeMove = false;
    bool isLeftRightMove = false;
    float FreeMoveWaitTime = 0;
    float LeftRightMoveWaitTime = 0;
    double curFreeMoveTime = 0;
    double curChangeControlTypeTime = 0;
    bool lastMovedirection = false;
};

}  // namespace EXName
