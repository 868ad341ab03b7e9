#pragma once

#include "game/fixed/FSTransform.h"
#include "localmatch/physics/QTKCollision.h"

namespace Kestova {

enum class EGameTag { None, Player, ClonedPlayer };
ENUM_NAMES(EGameTag, None, Player, ClonedPlayer)

}  // namespace Kestova

class QTKView;

/// A body of the local match's physics. Its node also carries a shape and an `FSTransform`, and may carry a `QTKView`.
/// It takes the node's position when it is created and does not follow the node afterwards: only `Move` and `MoveTo`
/// move it.
class QTKObject : public MKFrameSync::Componet::FSComponet {
public:
    void Fields(auto& field) {
        field("QTKTag", QTKTag);
        field("IsStatic", IsStatic);
        field("IsCollisionAble", IsCollisionAble);
        field("IsTrigger", IsTrigger);
    }

    std::string Tag() const override { return "QTKObject"; }
    /// Measures the body and puts it into the world.
    void Init() override;
    /// For each contact that a pass finds.
    virtual void OnQTKCollision(QTKObject& /*other*/) {}
    virtual void HandleFrameEvent() {}

    /// Turns the corners and the facing to `degrees` clockwise from where they began.
    void RotateVec(FixedPoint degrees);
    /// Also keeps the transform's rotation and the bounds up to date.
    void RotateTo(FixedPoint degrees);
    void CalcBoundings();

    /// One step along `direction`; a solid body in contact slides along `CollisionDir` instead. For a static body this
    /// is a `Failure`.
    void Move(Fix64Vector2 direction);
    /// Places any body, even a static one.
    void MoveTo(Fix64Vector2 position);

    Fix64Vector2 GetPos() const { return tr->FSPosition(); }
    FixedPoint GetRot() const { return tr->Rot; }
    Fix64Vector2 GetHalfSize() const { return halfSize; }
    /// After rotation, relative to the position.
    QTKCollision::Corners GetVertex() const { return vertex; }
    /// The corner that lies farthest in the direction, in the world's coordinates.
    Fix64Vector2 Support(Fix64Vector2 direction) const;
    void CalcCollisionDir(const QTKObject& other);

    /// Only bodies of one tag collide.
    Kestova::EGameTag QTKTag = Kestova::EGameTag::None;
    bool IsStatic = true;
    /// Otherwise it never notices a contact or takes a step, though others still run into it.
    bool IsCollisionAble = false;
    /// Notices contacts without being turned aside by them.
    bool IsTrigger = false;
    bool IsMoving = false;

    /// Whether the last pass found any contact.
    bool IsCollsioning = false;
    /// The way on from the last contact; not normalised.
    Fix64Vector2 CollisionDir = Fix64Vector2::Up;
    Fix64Vector2 Forward = initForward;

protected:
    void OnCreate() override { Init(); }
    void OnDestroy() override;

private:
    static constexpr Fix64Vector2 initForward = Fix64Vector2::Up;

    Ref<QTKCollision> bc;
    Ref<MKFrameSync::Componet::FSTransform> tr;
    Ref<QTKView> v;
    std::vector<Fix64Vector2> vertexInit;
    std::vector<Fix64Vector2> vertex;
    Fix64Vector2 halfSize;
};
