#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace zentavo {

// A whole number of any size, zero or more: just what counting combinations and
// permutations exactly needs. Its digits are 32-bit limbs, the lowest first, with no zero
// limb at the top.
class BigWhole {
  public:
    BigWhole() = default;
    explicit BigWhole(std::uint32_t value);
    // A whole, finite double that is not negative, exactly.
    static BigWhole OfWholeDouble(double whole);

    // The number of binary digits: 0 for zero.
    int bitLength() const;

    BigWhole& operator*=(const BigWhole& factor);
    // The quotient replaces the number; the remainder is returned.
    std::uint32_t divideBy(std::uint32_t divisor);
    // The number must be at least `amount`.
    void subtract(std::uint32_t amount);

    // Written out in decimal digits, without a sign or leading zeros ("0" for zero).
    std::string decimalText() const;

  private:
    void trim();

    std::vector<std::uint32_t> limbs_;
};

}  // namespace zentavo
