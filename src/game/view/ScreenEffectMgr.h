#pragma once

#include <map>

#include "engine/Engine.h"
#include "game/MatchEnums.h"

namespace Kestova {
class UIAttackEffects;
}

/// Three anchors on the canvas, which the players and the ball keep over themselves so that screen effects can follow
/// them, and the display of each player's strike grade.
class ScreenEffectMgr final : public Component {
public:
    /// The layer that the anchors hang in.
    static Ref<Node> parent();

    // Each takes the point of the court that its anchor is to be seen over.
    void SetLeftPlayerScreen(Vector3 position) const { Follow(LeftPlayer, position); }
    void SetRightPlayerScreen(Vector3 position) const { Follow(RightPlayer, position); }
    void SetBallScreen(Vector3 position) const { Follow(BallTransform, position); }

    Ref<Node> GetScreenPlayerParent(Kestova::EPlayerChair chair) const;
    void SetAttackEffectOffset(Kestova::EPlayerChair chair, Vector2 offset) const;

    Ref<Node> LeftPlayer;
    Ref<Node> RightPlayer;
    Ref<Node> BallTransform;
    std::map<Kestova::EPlayerChair, Ref<Kestova::UIAttackEffects>> PerfectEffectCode;

private:
    void OnCreate() override;
    void InitUIAttackEffects(Kestova::EPlayerChair chair, Node& anchor);
    static void Follow(const Ref<Node>& anchor, Vector3 position);
};
