/*
 * Makes a seeded pseudo-random list of key tokens in which each step depends on whether a number
 * is being entered. The typing_ flag carries that state: while it is false, step calls
 * startSomething, which mostly types a number and sets it; while it is true, finishNumber chooses
 * a key that uses the number. A number is therefore not followed directly by another one. The
 * writer is good for one write, which moves its tokens out.
 */
#include "realistic_tokens.h"

#include <array>
#include <random>

namespace zentavo::bench {
namespace {

std::string Indexed(char prefix, int index) {
    std::string token(1, prefix);
    token += std::to_string(index);
    return token;
}

class StreamWriter {
  public:
    StreamWriter(std::size_t count, std::uint32_t seed) : count_(count), random_(seed) {
        tokens_.reserve(count);
    }

    std::vector<std::string> write() {
        while (tokens_.size() < count_) {
            step();
        }
        // typeNumber adds up to nine tokens in one step, so the list can run past count_ and is
        // cut back to it.
        tokens_.resize(count_);
        return std::move(tokens_);
    }

  private:
    int below(int n) { return std::uniform_int_distribution<int>(0, n - 1)(random_); }

    void put(std::string token) { tokens_.push_back(std::move(token)); }

    void typeNumber() {
        const int digits = 1 + below(6);
        // The point follows the digit with this index; -1 matches none, which leaves three numbers
        // in four whole.
        const int point = below(4) == 0 ? below(digits) : -1;
        for (int i = 0; i < digits; ++i) {
            put(std::to_string(below(10)));
            if (i == point) {
                put(".");
            }
        }
        // One number in twenty gets an exponent, a single digit from 0 to 3.
        if (below(20) == 0) {
            put("EEX");
            put(std::to_string(below(4)));
        }
    }

    void putArithmetic() {
        static constexpr std::array<const char*, 4> kArithmetic{"+", "-", "*", "/"};
        put(kArithmetic[static_cast<std::size_t>(below(4))]);
    }

    void putFunction() {
        if (below(4) == 0) {
            put(below(2) == 0 ? "SHIFTL" : "SHIFTR");
        }
        put(Indexed('F', below(6)));
    }

    // With the entry line empty: mostly a new number, sometimes work on the stack alone.
    void startSomething() {
        const int roll = below(100);
        if (roll < 70) {
            typeNumber();
            typing_ = true;
        } else if (roll < 80) {
            put("ENTER");
        } else if (roll < 88) {
            putArithmetic();
        } else if (roll < 93) {
            putFunction();
        } else if (roll < 95) {
            put("SWP");
        } else if (roll < 97) {
            put("DROP");
        } else if (roll < 98) {
            put("PI");
            // PI counts as a number already entered, as the C tokens below do, so the next step
            // finishes it instead of typing digits after it.
            typing_ = true;
        } else if (below(500) == 0) {
            put("DEGRAD");  // a stored setting: rare, and a write to the disk each time
        } else {
            put(Indexed('C', below(24)));
            typing_ = true;
        }
    }

    // With a number in the entry line: push it, or let a key use it.
    void finishNumber() {
        const int roll = below(100);
        // Cleared first, since most keys end the entry; CHS and DROP set it again, and the next
        // step then picks from this table once more.
        typing_ = false;
        if (roll < 45) {
            put("ENTER");
        } else if (roll < 80) {
            putArithmetic();
        } else if (roll < 90) {
            putFunction();
        } else if (roll < 94) {
            put("CHS");
            typing_ = true;
        } else if (roll < 97) {
            put("SWP");
        } else {
            put("DROP");
            typing_ = true;
        }
    }

    // One call makes one choice, which may be several tokens: a shifted function is two, a number
    // up to nine.
    void step() {
        if (typing_) {
            finishNumber();
        } else {
            startSomething();
        }
    }

    std::size_t count_;
    std::mt19937 random_;
    std::vector<std::string> tokens_;
    // False at the start, so a stream opens with startSomething.
    bool typing_ = false;
};

}  // namespace

std::vector<std::string> RealisticTokens(std::size_t count, std::uint32_t seed) {
    return StreamWriter(count, seed).write();
}

}  // namespace zentavo::bench
