/*
 * Does exact arithmetic on whole numbers held as 32-bit limbs, using 64-bit intermediates so that
 * carries, borrows and remainders are kept. Operations that can leave zero limbs at the top end in
 * trim(), and bitLength() and decimalText() rely on this: zero is the empty list. decimalText()
 * divides down a copy, so the number itself is unchanged.
 */
#include "big_whole.h"

#include <algorithm>
#include <bit>
#include <cmath>

namespace zentavo {
namespace {

constexpr int kLimbBits = 32;
// The largest power of ten in a limb: the decimal text is written nine digits at a time.
constexpr std::uint32_t kNineDigits = 1'000'000'000;

}  // namespace

BigWhole::BigWhole(std::uint32_t value) {
    if (value != 0) {
        limbs_.push_back(value);
    }
}

// A double is its 53-bit significand times a power of two, both of which a whole number
// takes exactly.
BigWhole BigWhole::OfWholeDouble(double whole) {
    int exponent = 0;
    const double fraction = std::frexp(whole, &exponent);
    constexpr int kSignificandBits = 53;
    auto significand = static_cast<std::uint64_t>(std::ldexp(fraction, kSignificandBits));  // exact
    int shift = exponent - kSignificandBits;
    if (shift < 0) {
        // For 6.0, frexp gives 0.75 and exponent 3, so shift is -50, and 0.75 * 2^53 moved down by
        // 50 bits is 6.
        significand >>= -shift;  // only zero bits go: the number is whole
        shift = 0;
    }
    BigWhole number;
    number.limbs_.assign(static_cast<std::size_t>(shift / kLimbBits), 0);
    const int bitShift = shift % kLimbBits;
    // The significand moved up by bitShift spans at most three limbs.
    const std::uint64_t low = significand << bitShift;
    // With bitShift 0 the shift would be by 64, which is undefined for a 64-bit value.
    const std::uint64_t high = bitShift == 0 ? 0 : significand >> (2 * kLimbBits - bitShift);
    number.limbs_.push_back(static_cast<std::uint32_t>(low));
    number.limbs_.push_back(static_cast<std::uint32_t>(low >> kLimbBits));
    number.limbs_.push_back(static_cast<std::uint32_t>(high));
    number.trim();
    return number;
}

int BigWhole::bitLength() const {
    if (limbs_.empty()) {
        return 0;
    }
    // The top limb is never zero, so limbs {0, 1}, which is 2^32, give 32 + 1 = 33.
    return static_cast<int>(limbs_.size() - 1) * kLimbBits + std::bit_width(limbs_.back());
}

BigWhole& BigWhole::operator*=(const BigWhole& factor) {
    std::vector<std::uint32_t> product(limbs_.size() + factor.limbs_.size(), 0);
    for (std::size_t i = 0; i < limbs_.size(); ++i) {
        std::uint64_t carry = 0;
        for (std::size_t j = 0; j < factor.limbs_.size(); ++j) {
            // Cannot overflow: the largest case, (2^32 - 1)^2 + 2 * (2^32 - 1), is exactly 2^64 -
            // 1.
            const std::uint64_t sum =
                std::uint64_t{limbs_[i]} * factor.limbs_[j] + product[i + j] + carry;
            product[i + j] = static_cast<std::uint32_t>(sum);
            carry = sum >> kLimbBits;
        }
        // Earlier rows end one limb below this one, so the carry is stored, not added.
        product[i + factor.limbs_.size()] = static_cast<std::uint32_t>(carry);
    }
    limbs_ = std::move(product);
    trim();
    return *this;
}

std::uint32_t BigWhole::divideBy(std::uint32_t divisor) {
    std::uint64_t remainder = 0;
    for (auto limb = limbs_.rbegin(); limb != limbs_.rend(); ++limb) {
        // The remainder is below the divisor, so each quotient fits one limb. The divisor must not
        // be zero.
        const std::uint64_t dividend = (remainder << kLimbBits) | *limb;
        *limb = static_cast<std::uint32_t>(dividend / divisor);
        remainder = dividend % divisor;
    }
    trim();
    return static_cast<std::uint32_t>(remainder);
}

void BigWhole::subtract(std::uint32_t amount) {
    std::uint64_t borrow = amount;
    for (std::size_t i = 0; i < limbs_.size() && borrow != 0; ++i) {
        const std::uint64_t limb = limbs_[i];
        // The cast wraps modulo 2^32: taking 1 from {0, 1} leaves 0xFFFFFFFF here and borrows 1
        // from the next limb.
        limbs_[i] = static_cast<std::uint32_t>(limb - borrow);
        borrow = limb < borrow ? 1 : 0;
    }
    trim();
}

std::string BigWhole::decimalText() const {
    BigWhole rest = *this;
    std::vector<std::uint32_t> groups;  // nine digits each, the lowest first
    // The body runs once even for zero, which gives the single group "0".
    do {
        groups.push_back(rest.divideBy(kNineDigits));
    } while (!rest.limbs_.empty());
    std::string text = std::to_string(groups.back());
    for (auto group = groups.rbegin() + 1; group != groups.rend(); ++group) {
        const std::string digits = std::to_string(*group);
        // Inner groups need their leading zeros: 1000000005 splits into 1 and 5, written "1" and
        // "000000005".
        text.append(9 - digits.size(), '0');
        text += digits;
    }
    return text;
}

void BigWhole::trim() {
    while (!limbs_.empty() && limbs_.back() == 0) {
        limbs_.pop_back();
    }
}

}  // namespace zentavo
