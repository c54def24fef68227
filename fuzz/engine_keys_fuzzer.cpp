// Plays arbitrary bytes as key presses and checks after every key what must always hold
// between the display lines and the stack.
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "calc_engine.h"
#include "journal.h"
#include "keys_from_bytes.h"
#include "number_text.h"
#include "silent_ports.h"

namespace {

// Keeps the angle mode in memory, and has none stored until the engine stores one. Each input gets
// a new object, so no setting carries over from one input to the next.
class MemorySettings : public zentavo::SettingsPort {
  public:
    std::optional<bool> storedDegreesMode() override { return degrees_; }
    void storeDegreesMode(bool degrees) override { degrees_ = degrees; }

  private:
    std::optional<bool> degrees_;
};

void Check(bool condition, const char* what, std::size_t key) {
    if (!condition) {
        std::fprintf(stderr, "broken after key %zu: %s\n", key, what);
        // Aborting is what makes the fuzzer report the input as a failure and keep it.
        std::abort();
    }
}

void CheckInvariants(const zentavo::CalcEngine& engine, std::size_t key) {
    const zentavo::DisplayModel& display = engine.display();
    const int count = engine.stackCount();
    // Comes before the size check, where a negative count cast to std::size_t would turn into a
    // huge number.
    Check(count >= 0, "negative stack count", key);
    Check(engine.valueElements().size() >= static_cast<std::size_t>(count),
          "fewer values than the stack count", key);
    for (int n = 1; n <= 7; ++n) {
        const std::string& line = display.stack(static_cast<std::size_t>(n));
        Check(line.empty() == (n > count), "a level line disagrees with the stack count", key);
        if (n <= count) {
            Check(line == zentavo::FormatValue(engine.value(static_cast<std::size_t>(n))),
                  "a level line does not show its value", key);
        }
    }
    // Goes through the whole stack, since values deeper than level 7 have no line to compare with.
    for (int n = 1; n <= count; ++n) {
        Check(std::isfinite(engine.value(static_cast<std::size_t>(n))),
              "a value that is not finite", key);
    }
    const std::size_t status = display.top(zentavo::DisplayModel::kStatusLine).size();
    Check(status == 5 || status == 17, "status line of the wrong length", key);
    Check(display.stack(0).size() <= 100, "entry line beyond 100 characters", key);
    Check(display.stack(zentavo::DisplayModel::kSpareLine).empty(), "the spare line written", key);
}

// Everything a front end shows of the engine, the bits of every value included.
struct Shown {
    std::vector<std::string> lines;
    int count;
    // Comparing doubles would take 0 and -0 as equal and a NaN as different from itself; comparing
    // bits does neither.
    std::vector<std::uint64_t> values;
    zentavo::Layer layer;
    bool degrees;
    bool armedSinceStart;
    bool operator==(const Shown&) const = default;
};

// The initialisers follow the order of the members; the two empty lists are filled below.
Shown ShownOf(const zentavo::CalcEngine& engine) {
    Shown shown{{},
                engine.stackCount(),
                {},
                engine.armedLayer(),
                engine.degreesMode(),
                engine.layerArmedSinceStart()};
    for (std::size_t line = 0; line < zentavo::DisplayModel::kStackLines; ++line) {
        shown.lines.push_back(engine.display().stack(line));
    }
    shown.lines.push_back(engine.display().top(zentavo::DisplayModel::kStatusLine));
    // Takes in the spare elements beyond the stack count as well, so an undo has to restore those
    // too.
    for (const double value : engine.valueElements()) {
        shown.values.push_back(std::bit_cast<std::uint64_t>(value));
    }
    return shown;
}

// When the journal holds every step (fewer keys than it keeps): as many Undos as keys bring
// back the start, and as many Redos the furthest state, the end with every step the keys left
// taken back made again.
void CheckUndoAndRedo(zentavo::CalcEngine& engine, const Shown& start, std::size_t keys) {
    if (keys > zentavo::Journal::kMostSteps) {
        return;
    }
    // Each round presses as many times as there were keys, though some keys may have made no step.
    // The surplus presses must therefore change nothing that is shown. Numbering goes on from the
    // keys: after 4 keys, every round reports 4 to 7.
    const auto press = [&](zentavo::Op op) {
        for (std::size_t i = 0; i < keys; ++i) {
            engine.run({op});
            CheckInvariants(engine, keys + i);
        }
    };
    // Redo comes first because the input may itself have ended on undone steps; the state reached
    // here is the one the last round must reach again.
    press(zentavo::Op::Redo);
    const Shown furthest = ShownOf(engine);
    press(zentavo::Op::Undo);
    Check(ShownOf(engine) == start, "undoing every key does not give back the start", keys);
    press(zentavo::Op::Redo);
    Check(ShownOf(engine) == furthest, "redoing every key does not give back the end", keys);
}

}  // namespace

// libFuzzer finds this function by its unmangled C name and calls it once per input.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // Declared before the engine, so both ports are destroyed after it.
    zentavo::SilentMessages messages;
    MemorySettings settings;
    zentavo::CalcEngine engine(messages, settings);
    engine.load();
    // Taken after load() and before the first key, as this is the state that the undo round must
    // return to.
    const Shown start = ShownOf(engine);
    const std::vector<zentavo::Command> keys = zentavo::fuzz::KeysFromBytes(data, size);
    for (std::size_t key = 0; key < keys.size(); ++key) {
        engine.run(keys[key]);
        CheckInvariants(engine, key);
    }
    CheckUndoAndRedo(engine, start, keys.size());
    return 0;
}
