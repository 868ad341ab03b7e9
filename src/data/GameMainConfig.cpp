#include "data/GameMainConfig.h"

#include "lockstep/ball/PathCompute.h"

void Kestova::GameMainConfig::CreatCanve() {
    const Vector4 points = KestoCanveParames;
    KestoCanve = PathCompute::CubicBezier{FixedPoint(points.x), FixedPoint(points.y), FixedPoint(points.z),
                                          FixedPoint(points.w)};
}
