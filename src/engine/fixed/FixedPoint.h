#pragma once

#include <compare>
#include <cstdint>

namespace Engine {

/// A number with 32 bits on either side of the point. It is computed in integers only, so every device gets the same
/// bits. A result that does not fit becomes the largest or the smallest value.
class FixedPoint {
public:
    constexpr FixedPoint() = default;
    constexpr FixedPoint(int whole) : raw(int64_t{whole} * OneRaw) {}
    /// The single-precision product with 2^32, cut toward zero.
    explicit FixedPoint(float number);
    /// A double would silently become an int.
    FixedPoint(double) = delete;

    static constexpr FixedPoint FromRaw(int64_t bits) {
        FixedPoint number;
        number.raw = bits;
        return number;
    }
    /// A decimal constant, cut toward zero: `Ratio(35, 100)` is 0.35.
    static constexpr FixedPoint Ratio(int numerator, int denominator) {
        return FromRaw(int64_t{numerator} * OneRaw / denominator);
    }

    static const FixedPoint MaxValue, MinValue, Pi, DegreesToRadians;

    constexpr int64_t Raw() const { return raw; }
    constexpr float ToFloat() const { return static_cast<float>(raw) * 0x1p-32f; }
    /// Rounds down.
    constexpr int ToInt() const { return static_cast<int>(raw >> FractionBits); }

    // The check mistakes the defaulted comparison's zero for a null pointer.
    constexpr auto operator<=>(const FixedPoint&) const = default;  // NOLINT(modernize-use-nullptr)

    constexpr FixedPoint operator-() const { return Saturated(-Wide{raw}); }
    friend constexpr FixedPoint operator+(FixedPoint a, FixedPoint b) { return Saturated(Wide{a.raw} + b.raw); }
    friend constexpr FixedPoint operator-(FixedPoint a, FixedPoint b) { return Saturated(Wide{a.raw} - b.raw); }
    friend constexpr FixedPoint operator*(FixedPoint a, FixedPoint b) {
        return Saturated(Wide{a.raw} * b.raw >> FractionBits);
    }
    /// Cut toward zero. For this and the remainder, a zero divisor is a `Failure`.
    friend FixedPoint operator/(FixedPoint a, FixedPoint b);
    friend FixedPoint operator%(FixedPoint a, FixedPoint b);

    constexpr FixedPoint& operator+=(FixedPoint other) { return *this = *this + other; }
    constexpr FixedPoint& operator-=(FixedPoint other) { return *this = *this - other; }
    constexpr FixedPoint& operator*=(FixedPoint other) { return *this = *this * other; }
    FixedPoint& operator/=(FixedPoint other) { return *this = *this / other; }

    static constexpr FixedPoint Abs(FixedPoint number) { return number.raw < 0 ? -number : number; }
    static constexpr FixedPoint Floor(FixedPoint number) { return FromRaw(number.raw & -OneRaw); }
    static constexpr FixedPoint Min(FixedPoint a, FixedPoint b) { return b < a ? b : a; }
    static constexpr FixedPoint Max(FixedPoint a, FixedPoint b) { return a < b ? b : a; }

    /// A negative number is a `Failure`.
    static FixedPoint Sqrt(FixedPoint number);
    static FixedPoint Sin(FixedPoint radians);
    static FixedPoint Cos(FixedPoint radians);
    /// In radians. A number outside -1 to 1 is a `Failure`.
    static FixedPoint Acos(FixedPoint cosine);

private:
    __extension__ using Wide = __int128;

    static constexpr int FractionBits = 32;
    static constexpr int64_t OneRaw = int64_t{1} << FractionBits;

    static constexpr FixedPoint Saturated(Wide bits) {
        return FromRaw(bits > INT64_MAX ? INT64_MAX : bits < INT64_MIN ? INT64_MIN : static_cast<int64_t>(bits));
    }

    int64_t raw = 0;
};

inline constexpr FixedPoint FixedPoint::MaxValue = FromRaw(INT64_MAX);
inline constexpr FixedPoint FixedPoint::MinValue = FromRaw(INT64_MIN);
inline constexpr FixedPoint FixedPoint::Pi = FromRaw(13'493'037'705);
/// Rounded up.
inline constexpr FixedPoint FixedPoint::DegreesToRadians = FromRaw(74'961'321);

}  // namespace Engine
