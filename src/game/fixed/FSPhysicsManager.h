#pragma once

#include "game/fixed/FSCollision.h"
#include "game/fixed/PairTest.h"

namespace MKFrameSync::Componet {

struct FSPhysics {
    static inline const FixedPoint gravity{-9.8f};
};

/// The colliders of the networked match: finds their contacts once per logic step and answers ray casts. It moves
/// nothing.
class FSPhysicsManager : public Math::PairTest {
public:
    /// In the order of registration.
    static std::vector<Ref<FSCollision>>& Collisions();
    static void AddCollision(FSCollision& collider) { Collisions().emplace_back(collider); }
    static void RemoveCollision(const FSCollision& collider);
    static void ClearCollision() { Collisions().clear(); }

    static void OnUpdate() { UpdateCheckCollision(); }
    /// Tests each pair from both sides, so each collider reports its own contact.
    static void UpdateCheckCollision();

    /// The colliders whose outline the segment crosses, in the order of registration.
    static std::vector<Ref<FSCollision>> RayCast2D(Fix64Vector2 start, Fix64Vector2 end);

private:
    static void FindContacts(FSCollision& collider);
};

}  // namespace MKFrameSync::Componet
