#pragma once

#include <optional>

#include "data/GameEnums.h"
#include "engine/Engine.h"

namespace Kestova {

/// What wants to know that a player's stroke has reached it.
class GameEnterCollider : public Component {
public:
    virtual void EnterCollider(std::string_view key) = 0;
};

/// A part of the court, or a ball, that the match tests every frame. Its key says what a contact means.
class KestoCollider : public Component {
public:
    static constexpr std::string_view PlayerKey = "player";

    void Fields(auto& field) { field("Key", Key); }

    /// A rally begins.
    virtual void ResetData() = 0;
    virtual void OnUpdate() = 0;
    /// A hit zone has found this collider. Its node hears of a player, whichever zone it was.
    void EnterCollider(std::string_view tag);

    std::string Key;
};

/// One contact with the court, or one find of a hit zone.
struct KestoColliderData {
    /// Empty for a hit zone.
    Ref<KestoCollider> Collider;
    EDirection Direction = EDirection::None;
    float Distance = 0;
    /// Degrees clockwise from straight up.
    float Angle = 0;
    /// Where the ball was when it touched, which may be between two frames.
    std::optional<Vector3> Point;
};

/// Marks a ball, so that the players' hit zones find it.
class KestoSphereCollider final : public KestoCollider {
public:
    void Fields(auto& field) {
        KestoCollider::Fields(field);
        field("Radius", Radius);
    }

    void ResetData() override {}
    void OnUpdate() override {}

    float Radius = 0;

private:
    void OnStart() override;
};

}  // namespace Kestova
