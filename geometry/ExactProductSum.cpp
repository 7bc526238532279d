#include "geometry/ExactProductSum.h"

#include <cmath>
#include <limits>

namespace {

constexpr int DigitBits = 32;
constexpr std::int64_t DigitBase = std::int64_t(1) << DigitBits;
constexpr std::uint64_t DigitMask = DigitBase - 1;

// Every finite double is Mantissa * 2^Exponent with |Mantissa| < 2^53 and Exponent at least
// -1126 (the smallest subnormal is 2^52 * 2^-1126), so every product has its lowest bit at
// 2^-2252 or above.
constexpr int LowestProductExponent = -2252;

// Each digit takes at most 2^33 from one product; normalized this often, none can overflow.
constexpr std::uint32_t AddsBetweenNormalizing = 1u << 28;

struct TScaledInteger {
    std::int64_t Mantissa;
    int Exponent;
};

TScaledInteger Split(double value)
{
    int exponent = 0;
    const double fraction = std::frexp(value, &exponent);
    return {static_cast<std::int64_t>(std::ldexp(fraction, 53)), exponent - 53};
}

} // namespace

void TExactProductSum::AddProduct(double a, double b, bool negative)
{
    if (a == 0 || b == 0 || !std::isfinite(a) || !std::isfinite(b))
        return;
    if (AddsSinceNormalized++ == AddsBetweenNormalizing) {
        Normalize();
        AddsSinceNormalized = 1;
    }
    const TScaledInteger x = Split(a), y = Split(b);
    if ((x.Mantissa < 0) != (y.Mantissa < 0))
        negative = !negative;
    const unsigned __int128 magnitude = static_cast<unsigned __int128>(std::abs(x.Mantissa)) *
                                        static_cast<std::uint64_t>(std::abs(y.Mantissa));
    const int lowestBit = x.Exponent + y.Exponent - LowestProductExponent;
    const std::size_t first = static_cast<std::size_t>(lowestBit / DigitBits);
    const int shift = lowestBit % DigitBits;
    // The product's four 32-bit pieces, each shifted into place across two digits.
    for (std::size_t piece = 0; piece < 4; ++piece) {
        const std::uint64_t bits =
            static_cast<std::uint64_t>(magnitude >> (DigitBits * piece)) & DigitMask;
        if (bits == 0)
            continue;
        const std::uint64_t shifted = bits << shift;
        const auto low = static_cast<std::int64_t>(shifted & DigitMask);
        const auto high = static_cast<std::int64_t>(shifted >> DigitBits);
        Digits[first + piece] += negative ? -low : low;
        Digits[first + piece + 1] += negative ? -high : high;
    }
}

// Carries every digit's excess up, so that all digits but the last lie in [0, 2^32) and the
// last holds the sign.
void TExactProductSum::Normalize()
{
    for (std::size_t i = 0; i + 1 < Digits.size(); ++i) {
        std::int64_t carry = Digits[i] / DigitBase;
        std::int64_t rest = Digits[i] % DigitBase;
        if (rest < 0) {
            rest += DigitBase;
            --carry;
        }
        Digits[i] = rest;
        Digits[i + 1] += carry;
    }
}

int TExactProductSum::Sign() const
{
    TExactProductSum normalized = *this;
    normalized.Normalize();
    const std::int64_t top = normalized.Digits.back();
    if (top != 0)
        return top > 0 ? 1 : -1;
    for (const std::int64_t digit : normalized.Digits)
        if (digit != 0)
            return 1;
    return 0;
}

namespace {

// The sign of the shoelace sum taken in doubles, when its rounding cannot have changed it: the
// error of n such terms stays below 4 (n + 2) units of the last place of the sum of their
// magnitudes, plus what products lose below the smallest normal double. 0 when in doubt.
int RoundedShoelaceSign(const std::vector<double> &xs, const std::vector<double> &ys)
{
    const std::size_t n = xs.size();
    double sum = 0, magnitudes = 0;
    for (std::size_t i = 0, p = n - 1; i < n; p = i++) {
        const double ahead = xs[i] * ys[p], behind = xs[p] * ys[i];
        sum += ahead - behind;
        magnitudes += std::abs(ahead) + std::abs(behind);
    }
    const double bound = (4.0 * double(n) + 8) * std::numeric_limits<double>::epsilon() * magnitudes +
                         4.0 * double(n) * std::numeric_limits<double>::denorm_min();
    if (!std::isfinite(bound) || !(std::abs(sum) > bound))
        return 0;
    return sum > 0 ? 1 : -1;
}

} // namespace

int ShoelaceSign(const std::vector<double> &xs, const std::vector<double> &ys)
{
    if (xs.size() != ys.size() || xs.empty())
        return 0;
    if (const int sign = RoundedShoelaceSign(xs, ys))
        return sign;
    TExactProductSum twiceArea;
    for (std::size_t i = 0, p = xs.size() - 1; i < xs.size(); p = i++) {
        twiceArea.Add(xs[i], ys[p]);
        twiceArea.Subtract(xs[p], ys[i]);
    }
    return twiceArea.Sign();
}
