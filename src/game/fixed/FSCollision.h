#pragma once

#include "game/fixed/FSComponet.h"
#include "game/fixed/Outline.h"

namespace MKFrameSync::Componet {

/// A four-cornered shape that the collision pass and the ray cast of the networked match know.
class FSCollision : public FSComponet {
public:
    static constexpr std::string_view ConstTag = "FSCollision";

    std::string Tag() const override { return std::string(ConstTag); }

    /// The corners, relative to the position.
    virtual Math::Outline::Corners GetColliderPos() const = 0;
    virtual Fix64Vector2 GetHalfSize() const = 0;
    virtual Fix64Vector2 GetPos() const = 0;
    /// The point of the outline that lies farthest in the direction, in the court's coordinates.
    virtual Fix64Vector2 Support(Fix64Vector2 direction) const = 0;

    // The pass calls these two, in this order, for each contact.
    virtual void CalcCollisionDir(const FSCollision& other) = 0;
    virtual void OnCollision(FSCollision& other) = 0;

    /// Whether the last pass found any contact.
    bool IsCollsioning = false;

protected:
    std::array<Fix64Vector2, 4> vertex;
};

}  // namespace MKFrameSync::Componet
