#pragma once

#include "game/match/KestoCollider.h"

namespace EXName {

class PlayerBehaviour;

/// One ball of the bear's rain, a decoy or the real one. It waits unseen over the opponent's half until it is dropped.
class RoleSkillClonedBall final : public Kestova::GameEnterCollider {
public:
    /// `moved` is the whole ball, of which this component's node may be a part.
    void SetData(const PlayerBehaviour& caster, Node& moved, float fallSpeed);
    void StartMove();
    /// A stroke bursts a decoy. The real ball is struck like any other.
    void EnterCollider(std::string_view key) override;
    /// This is the real ball.
    bool IsKestova() const;

private:
    void OnCreate() override;
    void OnFrame() override;

    void SetHidden(bool isHidden, float seconds) const;
    void OnFallPlane();
    void QuitState();

    Ref<Node> moveTransform;
    /// Units per second.
    float speed = 3;
    bool isMove = false;
};

}  // namespace EXName
