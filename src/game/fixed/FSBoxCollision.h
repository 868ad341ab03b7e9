#pragma once

#include "game/fixed/FSCollision.h"
#include "game/fixed/FSTransform.h"

namespace MKFrameSync::Componet {

/// The collider of a networked player or ball. Its node also carries an `FSTransform`, which places it, and a
/// `BoxCollider`, which sizes it: the box's x gives the width and its z the height, and its centre widens the outline
/// on both sides rather than shifting it.
class FSBoxCollision final : public FSCollision {
public:
    void Init() override;
    void CalcBoundings() { HalfSize = Math::Outline::HalfSize(vertex); }

    Math::Outline::Corners GetColliderPos() const override { return vertex; }
    Fix64Vector2 GetHalfSize() const override { return HalfSize; }
    Fix64Vector2 GetPos() const override { return FSTransform->FSPosition(); }
    Fix64Vector2 Support(Fix64Vector2 direction) const override;
    void CalcCollisionDir(const FSCollision& other) override;
    void OnCollision(FSCollision& other) override { OnFSCollision(other); }

    Callback<FSCollision&> OnFSCollision;
    Fix64Vector2 Forward = Fix64Vector2::Up;
    /// The way on from the last contact.
    Fix64Vector2 CollisionDir = Fix64Vector2::Up;
    Fix64Vector2 HalfSize;
    Ref<Componet::FSTransform> FSTransform;
};

}  // namespace MKFrameSync::Componet
