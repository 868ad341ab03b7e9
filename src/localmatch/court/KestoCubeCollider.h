#pragma once

#include "engine/scene/Collider.h"
#include "game/match/KestoCollider.h"

namespace EXName {

/// The net, a half of the ground or an air wall. It tells the served ball, once in a rally, that it has touched.
class KestoCubeCollider final : public Kestova::KestoCollider {
public:
    void Fields(auto& field) {
        KestoCollider::Fields(field);
        field("Collider", Collider);
    }

    void ResetData() override { isCollider = false; }
    void OnUpdate() override;

    /// The node's own, unless set.
    Ref<Engine::Collider> Collider;
    /// As they were on the first frame.
    Engine::Bounds Bounds;
    /// It has reported in this rally.
    bool isCollider = false;
    /// The last test found a contact.
    bool Intersects = false;

private:
    void OnStart() override;
};

}  // namespace EXName
