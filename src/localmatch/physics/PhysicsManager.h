#pragma once

#include "frame/patterns/Singletion.h"
#include "localmatch/physics/Quadtree.h"

namespace QTK::Physics {

/// The world of the local match's bodies. It finds their contacts and moves nothing.
class PhysicsManager final : public MKBasic::Common::SceneSingletion<PhysicsManager> {
public:
    /// Begins a new quadtree over `world` and files `bodies` in it. Bodies that have joined before stay in the world.
    void Init(const Bodies& bodies, Rectangle world);

    // A body does these itself, when it is initialised and destroyed.
    void Join(QTKObject& body);
    void Leave(QTKObject& body);

    // A body's place in the quadtree.
    void AddObject(QTKObject& body) { GetQuadtree()->Insert(body); }
    void DesObject(const QTKObject& body);
    void Move(QTKObject& body);

    /// Tests each collidable body against all others.
    void UpdateCheckCollision();
    /// Tests each collidable body against its candidates in the quadtree, and logs the contacts.
    void CheckCollision();
    /// The bodies given to `Init` whose outline the segment crosses. Logs the crossings.
    Bodies RayCast2D(Fix64Vector2 start, Fix64Vector2 end) const;

    /// The bodies given to `Init`.
    const Bodies& GetAllObjects() const { return m_Objects; }
    /// Every body in the world, the static ones too.
    const Bodies& GetAllDynamicObjs() const { return m_DynamicObjs; }
    /// Empty before `Init`.
    Ref<Quadtree> GetQuadtree() const { return m_Qt.get(); }

private:
    using SceneSingletion::Init;

    Bodies m_Objects;
    Bodies m_DynamicObjs;
    std::unique_ptr<Quadtree> m_Qt;
    /// The candidates of one body, kept for its storage.
    Bodies lcd;
};

}  // namespace QTK::Physics
