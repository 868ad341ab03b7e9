#pragma once

#include "game/match/KestoCollider.h"

namespace EXName {

/// The sector of a ring around a player in which one stroke reaches the ball. Angles are degrees clockwise from
/// straight up, as the left player sees them.
class AreaDetectionTool final : public Component {
public:
    void Fields(auto& field) {
        field("Key", Key);
        field("Radius", Radius);
        field("innerRadius", innerRadius);
        field("minAngle", minAngle);
        field("maxAngle", maxAngle);
        field("color", color);
        field("posOffse", posOffse);
        field("IsMirror", IsMirror);
    }

    /// The rims belong to the zone. It never runs on past straight up: 300 to 60 is 300 to 360.
    std::optional<Kestova::KestoColliderData> Intersect(Vector3 target) {
        return Intersect(target, GetNode().Position());
    }
    /// As if its node stood at `place`.
    std::optional<Kestova::KestoColliderData> Intersect(Vector3 target, Vector3 place);
    /// Takes whole turns off the angles.
    void DataConvert();
    /// The keys of the balls in the zone, each of which is told so.
    std::vector<std::string> AreaDetectionUpdate();

    /// The stroke that it serves.
    std::string Key;
    float Radius = 6;
    float innerRadius = 3;
    float minAngle = 0;
    float maxAngle = 360;
    Color color;
    /// From the node to the centre, along the world's axes.
    Vector3 posOffse{0};
    /// For the right player.
    bool IsMirror = false;

private:
    bool Spans(float angle) const;
};

}  // namespace EXName
