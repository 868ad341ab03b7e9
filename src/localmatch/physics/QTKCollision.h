#pragma once

#include "game/fixed/FSComponet.h"
#include "game/fixed/Outline.h"

/// The shape of the `QTKObject` on the same node.
class QTKCollision : public MKFrameSync::Componet::FSComponet {
public:
    using Corners = MKFrameSync::Math::Outline::Corners;

    /// Before rotation, relative to the body's position.
    virtual Corners GetColliderPos() const = 0;
};

/// A box, measured from the node's `BoxCollider`: its x gives the width and its z the height.
class QTKBoxCollider2D final : public QTKCollision {
public:
    std::string Tag() const override { return "QTKBoxCollider2D"; }
    void Init() override;
    Corners GetColliderPos() const override { return vertex; }

    Fix64Vector2 halfSize;
    std::array<Fix64Vector2, 4> vertex;
};

/// A free outline. The physics knows boxes only, so a body with this shape cannot be initialised.
class QTKPolygon final : public QTKCollision {
public:
    void Fields(auto& field) { field("EditMode", EditMode); }

    Corners GetColliderPos() const override { Fail("{}: polygon bodies are not implemented", GetNode().Path()); }

    bool EditMode = false;
    std::vector<Fix64Vector2> vertex;
};
