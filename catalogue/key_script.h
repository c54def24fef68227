#pragma once

#include <string>

#include "calc_engine.h"

namespace zentavo::catalogue {

// The standing steps of the tape as a script of the key player's tokens, a line of the tape
// to a line, which the key player plays back to the calculator as it is now: its display,
// stack and modes. A paste, and a number RAND drew, are written as the keys that type the
// number where the entry line was empty and the number has no sign, else as a paste of it
// ("PASTE:-2.5E-3"). Where the tape does not begin with the empty calculator (the oldest
// steps have gone, or the calculator that was closed came back), the script first builds
// the calculator as the tape's first standing step found it: each level's value pasted with
// all its digits and pushed, the entry line pasted and typed, the layer armed; the spare
// values beneath the stack, which no key shows, are not built. The key player starts in the
// angle mode stored, which is the one the calculator ends in: where it began in the other,
// the script begins with DEGRAD.
std::string KeyScript(const CalcEngine& engine);

}  // namespace zentavo::catalogue
