/*
 * Lets the tuning asset turn four numbers into a cubic curve that is computed in fixed point.
 */
#include "app/Wiring.h"
#include "data/GameMainConfig.h"
#include "lockstep/ball/PathCompute.h"

void WireTuning() {
    Kestova::GameMainConfig::CanveOf = [](Vector4 points) -> std::function<FixedPoint(FixedPoint)> {
        return PathCompute::CubicBezier{FixedPoint(points.x), FixedPoint(points.y), FixedPoint(points.z),
                                        FixedPoint(points.w)};
    };
}
