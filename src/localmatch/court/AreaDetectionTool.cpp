/*
 * Tells whether a point lies in a player's stroke zone, and which balls do. AreaDetectionUpdate
 * puts each ball's collider through Intersect, which tests the distance first, then brings the
 * angles into range and tests the direction.
 */
#include "localmatch/court/AreaDetectionTool.h"

#include "data/GameDefine.h"
#include "game/GameMgr.h"
#include "localmatch/match/MiniKestovaData.h"

namespace EXName {
namespace {

constexpr float FullTurn = 360;

}  // namespace

std::optional<Kestova::KestoColliderData> AreaDetectionTool::Intersect(Vector3 target, Vector3 place) {
    const Vector3 centre = place + posOffse;
    Kestova::KestoColliderData find;
    find.Distance = glm::distance(centre, target);
    if (find.Distance < innerRadius || find.Distance > Radius) return std::nullopt;

    // This rewrites the zone's own angles, and repeating it changes nothing more. In a mirrored
    // zone, a target at 90 is then tested as 270.
    DataConvert();
    find.Angle = Util::VectorAngle(centre, target);
    // Straight up is a full turn, and its own mirror image.
    if (!Spans(IsMirror && find.Angle != FullTurn ? FullTurn - find.Angle : find.Angle)) return std::nullopt;
    find.Direction = Util::GetDirection(centre, target);
    return find;
}

void AreaDetectionTool::DataConvert() {
    const bool isWholeRing = minAngle == 0 && maxAngle == FullTurn;
    // Taking whole turns off 360 leaves 0, so a whole ring would shrink to the single angle 0.
    if (isWholeRing) return;
    minAngle = std::fmod(minAngle, FullTurn);
    maxAngle = std::fmod(maxAngle, FullTurn);
}

bool AreaDetectionTool::Spans(float angle) const {
    // For 300 to 60 the upper bound becomes 420, which lets 330 pass; against 60 no angle could.
    return angle >= minAngle && angle <= (minAngle > maxAngle ? maxAngle + FullTurn : maxAngle);
}

std::vector<std::string> AreaDetectionTool::AreaDetectionUpdate() {
    std::vector<std::string> keys;
    // A copy, since a ball that is found may vanish.
    const auto colliders = Kestova::GameMgr::Instance().EXGameData->KestoColliderList;
    for (const Ref<Kestova::KestoCollider>& collider : colliders) {
        if (!collider || !Contains(collider->Key, GameDefine::Collider_Ball)) continue;
        if (!Intersect(collider->GetNode().Position())) continue;
        keys.push_back(collider->Key);
        collider->EnterCollider(Key);
    }
    return keys;
}

}  // namespace EXName
