/*
 * Holds the conversions, divisions, roots and angle functions of `FixedPoint`. Sine, cosine and
 * arc cosine all rest on one power series, `CosineOfHalfTurn`: `Widen` brings an angle to 60
 * fraction bits, `Cosine` folds it into the range of the series, and `Narrow` rounds the result
 * back to 32.
 */
#include "engine/fixed/FixedPoint.h"

#include <cmath>

#include "engine/core/Failure.h"

namespace Engine {
namespace {

// Angles are worked with 60 fraction bits, so that the 32 of the result are all right.
__extension__ using Fine = __int128;
constexpr int FineBits = 60;
constexpr int ExtraBits = FineBits - 32;
constexpr Fine FineOne = Fine{1} << FineBits;
constexpr Fine FinePi = 0x3243F6A8885A308D;

Fine Widen(FixedPoint number) {
    return Fine{number.Raw()} * (Fine{1} << ExtraBits);
}

// Adding half of the last kept bit before the shift rounds to the nearest value.
FixedPoint Narrow(Fine number) {
    return FixedPoint::FromRaw(static_cast<int64_t>((number + (Fine{1} << (ExtraBits - 1))) >> ExtraBits));
}

/// For 0 to pi, by the power series.
Fine CosineOfHalfTurn(Fine angle) {
    // cos(x) = -cos(pi - x) keeps the series between 0 and pi/2, where its terms shrink quickly.
    if (angle > FinePi / 2) return -CosineOfHalfTurn(FinePi - angle);
    const Fine square = angle * angle >> FineBits;
    int64_t sum = FineOne;
    for (int power = 20; power > 0; power -= 2) {
        // The series is worked from the inside out: each pass makes 1 - x² * sum / (n * (n - 1)),
        // ending with n = 2.
        sum = static_cast<int64_t>(FineOne) - static_cast<int64_t>(square * sum >> FineBits) / (power * (power - 1));
    }
    return sum;
}

Fine Cosine(Fine angle) {
    // Cosine is even and repeats every 2 pi, so each angle has a twin between 0 and pi.
    angle = (angle < 0 ? -angle : angle) % (2 * FinePi);
    return CosineOfHalfTurn(angle > FinePi ? 2 * FinePi - angle : angle);
}

}  // namespace

FixedPoint::FixedPoint(float number) {
    const float scaled = number * 0x1p32f;
    if (std::isnan(scaled)) Fail("not a number");
    // Converting a float that does not fit in the integer is undefined, so the limits are tested
    // first.
    raw = scaled >= 0x1p63f ? INT64_MAX : scaled <= -0x1p63f ? INT64_MIN : static_cast<int64_t>(scaled);
}

FixedPoint operator/(FixedPoint a, FixedPoint b) {
    if (b.raw == 0) Fail("division by zero");
    // The extra factor keeps the fraction bits: 1 / 2 is 2^64 / 2^33 = 2^31, which is 0.5.
    return FixedPoint::Saturated(FixedPoint::Wide{a.raw} * FixedPoint::OneRaw / b.raw);
}

FixedPoint operator%(FixedPoint a, FixedPoint b) {
    if (b.raw == 0) Fail("division by zero");
    // The sign follows the dividend: -7 % 3 is -1.
    return FixedPoint::Saturated(FixedPoint::Wide{a.raw} % b.raw);
}

FixedPoint FixedPoint::Sqrt(FixedPoint number) {
    if (number.raw < 0) Fail("square root of a negative number");
    const Wide square = Wide{number.raw} << FractionBits;
    int64_t root = 0;
    // The shifted number is below 2^95, so bit 47 is the highest that the root can have. A bit
    // stays if the square still fits, which rounds the root down.
    for (int64_t bit = int64_t{1} << 47; bit > 0; bit >>= 1) {
        if (Wide{root | bit} * (root | bit) <= square) root |= bit;
    }
    return FromRaw(root);
}

FixedPoint FixedPoint::Sin(FixedPoint radians) {
    return Narrow(Cosine(Widen(radians) - FinePi / 2));
}

FixedPoint FixedPoint::Cos(FixedPoint radians) {
    return Narrow(Cosine(Widen(radians)));
}

// The cosine only falls between 0 and pi, so the angle is found bit by bit.
FixedPoint FixedPoint::Acos(FixedPoint cosine) {
    if (Abs(cosine) > 1) Fail("arc cosine of {}", cosine.ToFloat());
    if (cosine < 0) return Pi - Acos(-cosine);
    // Very small angles also have a cosine that comes out as exactly 1, so the search would end a
    // little above 0.
    if (cosine == 1) return 0;
    int64_t angle = 0;
    // The cosine is now from 0 up to 1, so the angle is at most pi/2 and its top bit is worth 1.
    // For 0.5, the 1 stays as cos(1) is about 0.54, and the next bit goes as cos(1.5) is about
    // 0.07.
    for (int64_t bit = OneRaw; bit > 0; bit >>= 1) {
        if (CosineOfHalfTurn(Widen(FromRaw(angle | bit))) >= Widen(cosine)) angle |= bit;
    }
    return FromRaw(angle);
}

}  // namespace Engine
