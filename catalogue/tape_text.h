#pragma once

#include <string>
#include <vector>

#include "tape.h"

// What the tape shows of its lines, in the keys' own words.
namespace zentavo::catalogue {

// The keys of a line as the user pressed them: each key by the caption it showed when it was
// pressed ("ENTER", "+", "ASIN" after the left shift, "CLR"), a constant by its name, a paste
// as "paste" and the text pasted; the characters that the digit keys, the decimal point and
// EEX typed stand together as one word, as the entry line showed them ("12", "1.5E3"). A
// line kept with the closed calculator shows the text it had.
std::string KeysText(const Tape& tape, const TapeLine& line);

// The line's keys and level 1 after them.
TapeText TextOf(const Tape& tape, const TapeLine& line);

// The lines that stand, the oldest first: what the session keeps of the tape.
std::vector<TapeText> StandingLines(const Tape& tape);

}  // namespace zentavo::catalogue
