#pragma once

#include "game/fixed/PairTest.h"
#include "localmatch/physics/QTKObject.h"

namespace QTK::Physics {

/// The pair test between bodies, where those of different tags pass through each other.
class QTKPhysics : public MKFrameSync::Math::PairTest {
public:
    static bool CheckBoundings(const QTKObject& a, const QTKObject& b) {
        return a.QTKTag == b.QTKTag && PairTest::CheckBoundings(a, b);
    }
};

}  // namespace QTK::Physics
