#pragma once

#include <array>
#include <cstdint>

// A signed integer of 320 bits in two's complement, for the few exact products of the outline's
// geometry that outgrow 128 bits (crossing points compared with one another). Sums, differences
// and products wrap round modulo 2^320 like the built-in types; every value the outline forms
// stays far below that.
class TWideInt {
public:
    TWideInt() = default;

    TWideInt(__int128 value)
    {
        const unsigned __int128 bits = static_cast<unsigned __int128>(value);
        Limbs[0] = static_cast<std::uint64_t>(bits);
        Limbs[1] = static_cast<std::uint64_t>(bits >> 64);
        const std::uint64_t fill = value < 0 ? ~std::uint64_t{0} : 0;
        for (int k = 2; k < LimbCount; ++k)
            Limbs[k] = fill;
    }

    friend TWideInt operator+(const TWideInt &a, const TWideInt &b)
    {
        TWideInt sum;
        unsigned __int128 carry = 0;
        for (int k = 0; k < LimbCount; ++k) {
            carry += static_cast<unsigned __int128>(a.Limbs[k]) + b.Limbs[k];
            sum.Limbs[k] = static_cast<std::uint64_t>(carry);
            carry >>= 64;
        }
        return sum;
    }

    friend TWideInt operator-(const TWideInt &a, const TWideInt &b) { return a + -b; }

    TWideInt operator-() const
    {
        TWideInt inverted;
        for (int k = 0; k < LimbCount; ++k)
            inverted.Limbs[k] = ~Limbs[k];
        return inverted + TWideInt(1);
    }

    friend TWideInt operator*(const TWideInt &a, const TWideInt &b)
    {
        TWideInt product;
        for (int i = 0; i < LimbCount; ++i) {
            unsigned __int128 carry = 0;
            for (int j = 0; i + j < LimbCount; ++j) {
                carry += static_cast<unsigned __int128>(a.Limbs[i]) * b.Limbs[j] +
                         product.Limbs[i + j];
                product.Limbs[i + j] = static_cast<std::uint64_t>(carry);
                carry >>= 64;
            }
        }
        return product;
    }

    // -1, 0 or +1.
    int Sign() const
    {
        if (Limbs[LimbCount - 1] >> 63)
            return -1;
        for (const std::uint64_t limb : Limbs)
            if (limb != 0)
                return 1;
        return 0;
    }

private:
    static constexpr int LimbCount = 5;
    std::array<std::uint64_t, LimbCount> Limbs{};
};
