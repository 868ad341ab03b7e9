#pragma once

#include "engine/Engine.h"
#include "game/MatchEnums.h"

namespace EXName {

class KestoPlayer;
class PlayerBehaviour;

/// One strike, as a player hands it to the ball.
struct AttackBallData {
    /// Aims a stroke of `AttackBallType` and `ColliderType` from where the ball is now.
    void CalculateData(KestoPlayer& striker);

    /// Draws a landing point and finds the flattest lob to it that clears the net.
    void GetAttackForce();
    /// Lobs to `FallPlanePoint` through an apex. True when that clears the net.
    bool GetAttackForce(float apex);
    /// Draws the end of a smash, and moves it out until the line clears the net.
    void GetSmashPoint();
    bool GetSmashPoint(float x) const;
    /// An x on the half opposite `player`'s.
    float GetAttackBallRandomFallPoint() const;
    float GetSmashBallRandomFallPoint() const { return GetAttackBallRandomFallPoint(); }
    /// What a flight must clear.
    static float Hight();

    Ref<PlayerBehaviour> player;
    Vector3 FallPlanePoint{0};
    /// The apex of a lob that the ball works out. At 0 the ball picks one.
    float hight = 0;
    /// At 0 the ball takes its default.
    float attackSpeed = 0;
    Kestova::EAttackBallType AttackBallType = Kestova::EAttackBallType::None;
    Kestova::EColliderType ColliderType = Kestova::EColliderType::None;
    std::vector<Kestova::EBallSkill> BallSkillTypes;
    EPathType PathType = EPathType::none;
    /// The ball ignores `hight` and draws an apex.
    bool isError = false;
    float ForceChangeSpeedPer = 1;
    Vector3 attackForce{0};
    /// A lob is launched with `attackForce`, and not worked out from `FallPlanePoint` and `hight`.
    bool isForceMode = false;

private:
    void AimKick();
    void AimMisKick();
    void AimSmash();
};

}  // namespace EXName
