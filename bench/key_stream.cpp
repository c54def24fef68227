/*
 * Makes a pseudo-random list of key tokens from fixed percentages, repeatable for a given seed
 * with the same standard library. One StreamWriter serves one call: write repeats step until there
 * are enough tokens, and each step draws its action without regard to the one before, so two
 * numbers may follow each other with no key between.
 */
#include "key_stream.h"

#include <array>
#include <random>

namespace zentavo::bench {
namespace {

class StreamWriter {
  public:
    StreamWriter(std::size_t count, std::uint32_t seed) : count_(count), random_(seed) {
        tokens_.reserve(count);
    }

    std::vector<std::string> write() {
        while (tokens_.size() < count_) {
            step();
        }
        // A step may add several tokens and overshoot; the surplus is cut, possibly in the middle
        // of a number.
        tokens_.resize(count_);
        return std::move(tokens_);
    }

  private:
    // Uniform over 0 to n - 1; n must be at least 1.
    int below(int n) { return std::uniform_int_distribution<int>(0, n - 1)(random_); }

    void put(std::string token) { tokens_.push_back(std::move(token)); }

    void typeNumber() {
        const int digits = 1 + below(6);
        // One number in four gets a point, placed after a digit, so it can come last but not
        // first: 3 digits with point 2 give "123.".
        const int point = below(4) == 0 ? below(digits) : -1;
        for (int i = 0; i < digits; ++i) {
            put(std::to_string(below(10)));
            if (i == point) {
                put(".");
            }
        }
        if (below(20) == 0) {
            put("EEX");
            put(std::to_string(below(4)));
        }
    }

    void step() {
        static constexpr std::array<const char*, 4> kArithmetic{"+", "-", "*", "/"};
        const int roll = below(100);
        // The bounds are cumulative: 45 to 64 is ENTER, so 20 steps in 100.
        if (roll < 45) {
            typeNumber();
        } else if (roll < 65) {
            put("ENTER");
        } else if (roll < 80) {
            put(kArithmetic[static_cast<std::size_t>(below(4))]);
        } else if (roll < 88) {
            if (below(4) == 0) {
                put(below(2) == 0 ? "SHIFTL" : "SHIFTR");
            }
            put("F" + std::to_string(below(6)));
        } else if (roll < 91) {
            put("CHS");
        } else if (roll < 94) {
            put("SWP");
        } else if (roll < 98) {
            put("DROP");
        } else if (roll < 99) {
            // Only a roll of 99 gets here, so DEGRAD comes about once in 5000 steps.
            put("PI");
        } else if (below(50) == 0) {
            put("DEGRAD");
        } else {
            put("C" + std::to_string(below(24)));
        }
    }

    std::size_t count_;
    std::mt19937 random_;
    std::vector<std::string> tokens_;
};

}  // namespace

std::vector<std::string> RealisticKeyStream(std::size_t count, std::uint32_t seed) {
    return StreamWriter(count, seed).write();
}

}  // namespace zentavo::bench
