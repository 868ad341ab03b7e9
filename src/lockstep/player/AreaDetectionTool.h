#pragma once

#include "game/fixed/FSTransform.h"

namespace Kestova {

class KestovaBehaviour;

/// The sector of a ring around a networked player in which one stroke reaches the ball. Angles run clockwise from
/// straight up, and are given in degrees as the left player sees them.
class AreaDetectionTool final : public Component {
public:
    /// Takes the shape over into fixed point, around the position that `tf` will have.
    void OnInit(MKFrameSync::Componet::FSTransform& tf, bool mirro);
    /// Both rims and the closing edge belong to it; the opening edge does not.
    bool Intersect(Fix64Vector2 target) const;
    /// The balls in it, in the match's order.
    std::vector<Ref<KestovaBehaviour>> AreaDetectionUpdate() const;

    /// The stroke that it serves.
    std::string Key;
    float Radius = 6;
    float innerRadius = 3;
    float minAngle = 0;
    float maxAngle = 360;
    /// From the player's soles to the centre.
    Vector2 posOffse{0};

private:
    FixedPoint fixRadius, fixinnerRadius;
    /// Radians.
    FixedPoint fixminAngle, fixmaxAngle;
    Fix64Vector2 fixposOffse;
    Ref<MKFrameSync::Componet::FSTransform> m_tf;
};

}  // namespace Kestova
