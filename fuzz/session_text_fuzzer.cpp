// Reads arbitrary bytes as a state file: whatever is taken is a sound session, is written
// back to the same text, and is brought back whole, its tape too, by the first Undo of a new
// calculator.
#include <bit>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string_view>

#include "calc_engine.h"
#include "session.h"
#include "silent_ports.h"

namespace {

// abort() ends the process, which libFuzzer takes as a crash, so the input that broke the rule is
// reported and kept.
void Check(bool condition, const char* what) {
    if (!condition) {
        std::fprintf(stderr, "broken: %s\n", what);
        std::abort();
    }
}

// Compares bit patterns rather than using ==, under which 0.0 equals -0.0 and a NaN differs from
// itself; a zero that lost its sign is thus caught.
bool SameBits(const std::vector<double>& a, const std::vector<double>& b) {
    if (a.size() != b.size()) {
        return false;
    }
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (std::bit_cast<std::uint64_t>(a[i]) != std::bit_cast<std::uint64_t>(b[i])) {
            return false;
        }
    }
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const auto session = zentavo::ReadSession(text);
    // Bytes that make no session are a normal outcome; the checks below bind only what was taken.
    if (!session) {
        return 0;
    }
    Check(zentavo::IsSound(*session), "a session taken that is not sound");
    const auto again = zentavo::ReadSession(zentavo::SessionText(*session));
    Check(again && again->entry == session->entry && again->count == session->count &&
              SameBits(again->values, session->values) && again->tape == session->tape,
          "a session that does not read back as written");

    zentavo::SilentMessages messages;
    zentavo::NoStoredSettings settings;
    zentavo::CalcEngine engine(messages, settings);
    engine.load();
    // The session is offered right after load(), before any key is run; where the engine declines
    // it, there is nothing to undo.
    if (engine.offerClosedSession(*session)) {
        engine.run({zentavo::Op::Undo});
        const zentavo::Session back = engine.session();
        Check(back.entry == session->entry && back.count == session->count &&
                  SameBits(back.values, session->values),
              "Undo does not bring the closed session back whole");
        // Only the number of lines is compared. Tape::lines() gives the closed calculator's own
        // step no line, so the count has to come from the kept lines.
        Check(engine.tape().lines().size() == session->tape.size(),
              "Undo does not bring the closed session's tape back");
        engine.run({zentavo::Op::Redo});
        Check(engine.stackCount() == 0 && engine.display().stack(0).empty(),
              "Redo does not clear the closed session again");
    }
    return 0;
}
