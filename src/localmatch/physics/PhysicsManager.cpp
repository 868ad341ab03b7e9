/*
 * Finds which bodies touch and tells them so, either by trying all pairs or by asking the quadtree
 * for candidates. Both ways end in FindContacts, which leaves CollisionDir and IsCollsioning on
 * the body for QTKObject::Move to read. Bodies enter and leave through Join and Leave, while Init
 * builds the quadtree that AddObject and CheckCollision need.
 */
#include "localmatch/physics/PhysicsManager.h"

#include "game/fixed/Register.h"
#include "localmatch/physics/QTKPhysics.h"

namespace Register = MKFrameSync::Componet::Register;
namespace Outline = MKFrameSync::Math::Outline;

namespace QTK::Physics {
namespace {

enum class Contacts { Silent, Logged };

// A contact's hook may destroy either body.
void FindContacts(QTKObject& body, const Bodies& candidates, Contacts contacts) {
    bool hit = false;
    for (QTKObject* other : candidates) {
        if (!other || other == &body || !body.IsAlive()) continue;
        // The bounds are compared first, so the costlier GJK runs only for pairs that pass.
        if (!QTKPhysics::CheckBoundings(body, *other) || !QTKPhysics::GJK(body, *other)) continue;
        // Set before the hook runs, so the hook already finds the direction of this contact.
        body.CalcCollisionDir(*other);
        body.OnQTKCollision(*other);
        if (contacts == Contacts::Logged) Log::Info(body.GetNode().Name() + " " + other->GetNode().Name());
        hit = true;
    }
    body.IsCollsioning = hit;
}

}  // namespace

void PhysicsManager::Init(const Bodies& bodies, Rectangle world) {
    m_Qt = std::make_unique<Quadtree>(0, world);
    for (const Ref<QTKObject>& body : bodies) {
        body->Init();
        Register::AddOnce(m_Objects, *body);
        if (body->IsCollisionAble) AddObject(*body);
    }
}

void PhysicsManager::Join(QTKObject& body) {
    Register::AddOnce(m_DynamicObjs, body);
}

void PhysicsManager::Leave(QTKObject& body) {
    Register::RemoveFirst(m_DynamicObjs, body);
    Register::RemoveFirst(m_Objects, body);
    DesObject(body);
}

void PhysicsManager::DesObject(const QTKObject& body) {
    // A body can be destroyed before Init has made a quadtree.
    if (m_Qt) m_Qt->Remove(body);
}

void PhysicsManager::Move(QTKObject& body) {
    if (m_Qt) m_Qt->Move(body);
}

void PhysicsManager::UpdateCheckCollision() {
    // Hooks may create or destroy bodies, and Join and Leave would then change m_DynamicObjs
    // during the walk. In the copy a destroyed body turns up empty, and a new one waits for the
    // next call.
    const Bodies snapshot = m_DynamicObjs;
    for (QTKObject* body : snapshot) {
        if (body && body->IsCollisionAble) FindContacts(*body, snapshot, Contacts::Silent);
    }
}

void PhysicsManager::CheckCollision() {
    const Bodies snapshot = m_DynamicObjs;
    for (QTKObject* body : snapshot) {
        if (!body || !body->IsCollisionAble) continue;
        lcd.clear();
        GetQuadtree()->Retrieve(lcd, *body);
        FindContacts(*body, lcd, Contacts::Logged);
    }
}

Bodies PhysicsManager::RayCast2D(Fix64Vector2 start, Fix64Vector2 end) const {
    Bodies crossed;
    for (QTKObject* body : m_Objects) {
        if (!body) continue;
        const auto crossing = Outline::FirstCrossing(body->GetVertex(), body->GetPos(), start, end);
        if (!crossing) continue;
        // Bodies come in the order of m_Objects, not by distance, so the first need not be the
        // nearest.
        crossed.emplace_back(body);
        Log::Info(fmt::format("{} line P1{} P2 {} hit {}", body->GetNode().Name(), crossing->edgeStart.ToString(),
                              crossing->edgeEnd.ToString(), crossing->point.ToString()));
    }
    return crossed;
}

}  // namespace QTK::Physics
