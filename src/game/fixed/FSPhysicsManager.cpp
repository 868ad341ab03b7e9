/*
 * Keeps the colliders of a run in one list and compares each with the others on every step. A pair
 * that passes the cheap bounds test goes on to the exact one, and a hit sets the direction and
 * then tells the handler. Ray casts read the same list.
 */
#include "game/fixed/FSPhysicsManager.h"

#include "game/fixed/Register.h"

namespace MKFrameSync::Componet {
namespace {

struct Registered {
    std::vector<Ref<FSCollision>> colliders;
};

}  // namespace

std::vector<Ref<FSCollision>>& FSPhysicsManager::Collisions() {
    return PerRun<Registered>().colliders;
}

void FSPhysicsManager::RemoveCollision(const FSCollision& collider) {
    Register::RemoveFirst(Collisions(), collider);
}

void FSPhysicsManager::UpdateCheckCollision() {
    Register::Walk(Collisions(), FindContacts);
}

// By index, because a contact's handler may change the list. It may also destroy either collider.
void FSPhysicsManager::FindContacts(FSCollision& collider) {
    const std::vector<Ref<FSCollision>>& all = Collisions();
    bool hit = false;
    // The size is read anew each round because a handler can add or remove colliders, and the
    // search ends once a handler has destroyed this one.
    for (size_t index = 0; index < all.size() && collider.IsAlive(); ++index) {
        FSCollision* other = all[index];
        if (!other || other == &collider || !CheckBoundings(collider, *other) || !GJK(collider, *other)) continue;
        // Comes before the handler, which can then read the new direction.
        collider.CalcCollisionDir(*other);
        collider.OnCollision(*other);
        hit = true;
    }
    collider.IsCollsioning = hit;
}

std::vector<Ref<FSCollision>> FSPhysicsManager::RayCast2D(Fix64Vector2 start, Fix64Vector2 end) {
    std::vector<Ref<FSCollision>> crossed;
    for (const Ref<FSCollision>& collider : Collisions()) {
        // Destroyed colliders are skipped here but stay listed until the next pass drops them.
        if (collider && Math::Outline::FirstCrossing(collider->GetColliderPos(), collider->GetPos(), start, end)) {
            crossed.push_back(collider);
        }
    }
    return crossed;
}

}  // namespace MKFrameSync::Componet
