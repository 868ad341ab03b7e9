/*
 * Maps a share of time to a share of the way. The shape functions give the ways in, Out and InOut
 * derive the other curves from them by reflection, and Evaluate picks the combination for an Ease.
 * Evaluate answers both ends itself, so a shape need only fit in between.
 */
#include "engine/anim/Ease.h"

#include "engine/core/Math.h"

namespace Engine {
namespace {

// Each family is given by its way in. Its way out is that run backwards, and in-out is half of each.
using Shape = float (*)(float);

float Sine(float share) {
    return 1 - std::cos(share * Pi / 2);
}

float Quad(float share) {
    return share * share;
}

float Cubic(float share) {
    return share * share * share;
}

// Gives 2^-10, about 0.001, at share 0; Evaluate's early return keeps that end at exactly 0.
float Expo(float share) {
    return std::exp2(10 * (share - 1));
}

float Back(float share) {
    // Overshoots by a tenth.
    constexpr float Pull = 1.70158f;
    return share * share * ((Pull + 1) * share - Pull);
}

float Elastic(float share) {
    constexpr float Period = 0.3f;
    return Expo(share) * std::cos((share - 1) * 2 * Pi / Period);
}

float Bounce(float share) {
    // Parabolas of equal gravity, each half as long as the next.
    constexpr float Stretch = 2.75f;
    // Share 1 becomes 2.75, where the last parabola has its peak, so the result is 1. At 0.25,
    // 0.75 and 1.75 the curve touches 0.
    const float time = share * Stretch;
    const float halfSpan = time < 0.25f ? 0.125f : time < 0.75f ? 0.25f : time < 1.75f ? 0.5f : 1;
    const float fromPeak = time - (3 * halfSpan - 0.25f);
    return halfSpan * halfSpan - fromPeak * fromPeak;
}

float Out(Shape shape, float share) {
    return 1 - shape(1 - share);
}

float InOut(Shape shape, float share) {
    // With Quad, share 0.25 gives 0.25 / 2 = 0.125, and 0.75 gives 0.5 + 0.75 / 2 = 0.875.
    return share < 0.5f ? shape(2 * share) / 2 : 0.5f + Out(shape, 2 * share - 1) / 2;
}

}  // namespace

float Evaluate(Ease ease, float share) {
    if (share <= 0 || share >= 1) return Clamp01(share);
    switch (ease) {
        case Ease::Linear: return share;
        // Holds the start throughout; the jump to 1 comes from the early return above.
        case Ease::Step: return 0;
        case Ease::InSine: return Sine(share);
        case Ease::OutSine: return Out(Sine, share);
        case Ease::InOutSine: return InOut(Sine, share);
        case Ease::InQuad: return Quad(share);
        case Ease::OutQuad: return Out(Quad, share);
        case Ease::InOutQuad: return InOut(Quad, share);
        case Ease::InCubic: return Cubic(share);
        case Ease::OutCubic: return Out(Cubic, share);
        case Ease::InOutCubic: return InOut(Cubic, share);
        case Ease::InExpo: return Expo(share);
        case Ease::OutExpo: return Out(Expo, share);
        case Ease::InOutExpo: return InOut(Expo, share);
        case Ease::InBack: return Back(share);
        case Ease::OutBack: return Out(Back, share);
        case Ease::InOutBack: return InOut(Back, share);
        case Ease::OutElastic: return Out(Elastic, share);
        case Ease::OutBounce: return Out(Bounce, share);
    }
    return share;
}

}  // namespace Engine
