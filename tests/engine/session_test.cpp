/*
 * Covers the saved session from both sides: its text form and its return into a running engine.
 * SessionText writes the entry, count, values and tape, and ReadSession gives a session back only
 * if the whole text is well formed and the content sound. In the engine, offerClosedSession
 * changes nothing visible by itself; it places the session beneath the steps of the undo journal,
 * so that UNDO brings it back and REDO takes it away. Load comes before the offer in these tests,
 * as at a real start.
 */
#include "session.h"

#include <bit>
#include <limits>
#include <random>
#include <string>

#include <gtest/gtest.h>

#include "engine_fixture.h"

namespace zentavo::testing {
namespace {

// The number is the version of the format. Version 1 ends after the values; version 2 must have a
// tape section, even an empty one. A text that mixes the two is refused.
const std::string kHeader = "zentavo-session 1\n";
const std::string kHeaderWithTape = "zentavo-session 2\n";

TEST(SessionText, ReadsBackExactlyWhatIsWritten) {
    // In order: entry, count, values, tape. There may be more values than the count. The four
    // chosen here are easily damaged by a decimal text or a plain comparison: a repeating
    // fraction, a negative zero, the smallest subnormal and the largest double.
    const Session session{
        "1.5E-3", 2, {1.0 / 3, -0.0, 4.9e-324, std::numeric_limits<double>::max()}, {}};
    const std::string text = SessionText(session);
    const auto back = ReadSession(text);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->entry, session.entry);
    EXPECT_EQ(back->count, session.count);
    ASSERT_EQ(back->values.size(), session.values.size());
    for (std::size_t i = 0; i < session.values.size(); ++i) {
        // -0.0 == 0.0 holds, so only the bits show that the sign survived.
        EXPECT_EQ(std::bit_cast<std::uint64_t>(back->values[i]),
                  std::bit_cast<std::uint64_t>(session.values[i]));
    }
}

// The tape, the oldest line first, comes back line for line; a session of the first version,
// which kept no tape, is read as before, with none.
TEST(SessionText, KeepsTheTapeAndReadsTheVersionWithout) {
    const Session session{"7", 1, {12, 0}, {{"12 ENTER", "12"}, {"paste 2.5 ×", ""}, {"7", ""}}};
    const std::string text = SessionText(session);
    EXPECT_TRUE(text.starts_with(kHeaderWithTape)) << text;
    EXPECT_EQ(ReadSession(text), session);
    // Values are written as hexadecimal floating point without a prefix: 1.8p+3 is 1.5 times 8,
    // which is 12.
    EXPECT_EQ(ReadSession(kHeader + "count 1\nentry 7\nvalues 2\n1.8p+3\n0p+0\n"),
              (Session{"7", 1, {12, 0}, {}}));
}

// A text never longer than a session's may be: the oldest lines of the tape are left out
// until it fits, and it reads back with the newest.
TEST(SessionText, LeavesOutTheOldestLinesOfTheTapeToFit) {
    Session session{"", 0, {}, {}};
    // Long enough that a full tape exceeds the longest session text; the check that fewer lines
    // come back confirms it.
    const std::string keys(3000, '1');
    for (std::size_t line = 0; line < kMostTapeLines; ++line) {
        // The level holds the line's index, so no two lines are equal and the checks below can
        // tell which ones were kept.
        session.tape.push_back({keys, std::to_string(line)});
    }
    const std::string text = SessionText(session);
    EXPECT_LE(text.size(), kLongestSessionText);
    const auto back = ReadSession(text);
    ASSERT_TRUE(back);
    ASSERT_LT(back->tape.size(), session.tape.size());
    // Guards against cutting far more than needed: at over 3000 characters a line, 600 lines are
    // already about 1.8 million characters.
    ASSERT_GT(back->tape.size(), 600u);
    EXPECT_EQ(back->tape.back(), session.tape.back());
    EXPECT_EQ(back->tape.front(), session.tape[session.tape.size() - back->tape.size()]);
}

struct Refused {
    const char* name;
    std::string text;
};

void PrintTo(const Refused& c, std::ostream* os) {
    *os << c.name;
}

class RefusedSessions : public ::testing::TestWithParam<Refused> {};

TEST_P(RefusedSessions, GiveNothing) {
    EXPECT_FALSE(ReadSession(GetParam().text));
}

// Most cases change one detail of a text that would otherwise be read. Counts must match the lines
// that follow, and each line needs its line feed, without a carriage return. A stack that is not
// empty needs more values than its count: 1 with two values is accepted elsewhere, 2 with two is
// refused. A tape line is its keys, a tab, then a number or nothing. The binary case passes its
// length, 18 for the header plus 3 bytes, because the literal contains a NUL.
INSTANTIATE_TEST_SUITE_P(
    Texts, RefusedSessions,
    ::testing::Values(
        Refused{"Empty", ""}, Refused{"OtherKind", "zentavo-settings 1\n"},
        Refused{"OtherVersion", "zentavo-session 3\ncount 0\nentry \nvalues 0\ntape 0\n"},
        Refused{"NoTape", kHeaderWithTape + "count 0\nentry 5\nvalues 0\n"},
        Refused{"TapeInTheFirstVersion", kHeader + "count 0\nentry 5\nvalues 0\ntape 0\n"},
        Refused{"TapeLineWithoutItsTab",
                kHeaderWithTape + "count 0\nentry 5\nvalues 0\ntape 1\n5\n"},
        Refused{"TapeShorterThanItsCount",
                kHeaderWithTape + "count 0\nentry 5\nvalues 0\ntape 2\n5\t\n"},
        Refused{"TapeKeysWithAControl",
                kHeaderWithTape + "count 0\nentry 5\nvalues 0\ntape 1\n5\x1b[2J\t\n"},
        Refused{"TapeLevelNoNumber",
                kHeaderWithTape + "count 0\nentry 5\nvalues 0\ntape 1\n5 ENTER\tfive\n"},
        Refused{"TapeLevelTwoTabs",
                kHeaderWithTape + "count 0\nentry 5\nvalues 0\ntape 1\n5 ENTER\t5\t5\n"},
        Refused{"TapeTooLong", kHeaderWithTape + "count 0\nentry 5\nvalues 0\ntape 1001\n"},
        Refused{"Truncated", kHeader + "count 1\nentry \nvalues 2\n1p+0\n"},
        Refused{"NoLastLineFeed", kHeader + "count 0\nentry 5\nvalues 0"},
        Refused{"TrailingText", kHeader + "count 0\nentry 5\nvalues 0\nmore\n"},
        Refused{"CountBeyondTheValues", kHeader + "count 2\nentry \nvalues 2\n1p+0\n1p+0\n"},
        Refused{"NegativeCount", kHeader + "count -1\nentry \nvalues 0\n"},
        Refused{"CountBeyondTheStack", kHeader + "count 32767\nentry \nvalues 0\n"},
        Refused{"TooManyValues", kHeader + "count 0\nentry \nvalues 40000\n"},
        Refused{"NotFinite", kHeader + "count 1\nentry \nvalues 2\ninf\n0p+0\n"},
        Refused{"NotANumber", kHeader + "count 1\nentry \nvalues 2\nnan\n0p+0\n"},
        Refused{"Word", kHeader + "count 1\nentry \nvalues 2\none\n0p+0\n"},
        Refused{"EntryWithLetters", kHeader + "count 0\nentry rm -rf\nvalues 0\n"},
        Refused{"EntryTooLong",
                kHeader + "count 0\nentry " + std::string(101, '7') + "\nvalues 0\n"},
        Refused{"CarriageReturns", "zentavo-session 1\r\ncount 0\r\nentry 5\r\nvalues 0\r\n"},
        Refused{"Binary", std::string("zentavo-session 1\n\0\xff\xfe", 21)},
        Refused{"Huge", kHeader + std::string(kLongestSessionText, '\n')}));

// An entry line that no sequence of keys could leave is a damaged file's.
struct EntryCase {
    // Also becomes the name of the test through the lambda at the end of the suite, so it has to
    // be unique there and use only letters, digits and underscores.
    const char* name;
    std::string entry;
    bool sound;
};

void PrintTo(const EntryCase& c, std::ostream* os) {
    *os << c.name;
}

class RestoredEntries : public ::testing::TestWithParam<EntryCase> {};

TEST_P(RestoredEntries, HoldOnlyWhatKeysWrite) {
    const Session session{GetParam().entry, 0, {}, {}};
    EXPECT_EQ(IsSound(session), GetParam().sound);
    // SessionText writes an unsound session too; it is the reading that must refuse it, by the
    // same rule as IsSound.
    EXPECT_EQ(ReadSession(SessionText(session)).has_value(), GetParam().sound);
}

// Sound does not mean readable as a number: "5..", "-" and "1E5E" can be left by keys. A second
// exponent needs something after the first, so "1EE" is refused, and a plus is accepted only
// behind the first exponent, so "1E5E+3" is refused as well. FullNumber is exactly 100 characters
// long, so its length is not what rules it out.
INSTANTIATE_TEST_SUITE_P(
    Entries, RestoredEntries,
    ::testing::Values(
        EntryCase{"Empty", "", true}, EntryCase{"LeadingZeros", "007", true},
        EntryCase{"TwoPoints", "5..", true}, EntryCase{"TwoExponents", "1E5E", true},
        EntryCase{"APoint", ".", true}, EntryCase{"ExponentOnEmpty", "1E", true},
        EntryCase{"PointThenExponent", ".E5", true}, EntryCase{"ChangedSign", "-5", true},
        EntryCase{"ASignLeft", "-", true}, EntryCase{"Constant", "6.6260754E-34", true},
        EntryCase{"ShownLarge", "-1.5E+300", true},
        EntryCase{"ShortenedAfterTheSign", "-1.5E+", true},
        EntryCase{"TypedOntoAConstant", "-1.5E+3007.E9", true},
        EntryCase{"Full", std::string(100, '7'), true},
        EntryCase{"FullNumber", "-" + std::string(97, '9') + "E+", false},
        EntryCase{"Signs", "---...EEE", false}, EntryCase{"TrailingMinus", "5-", false},
        EntryCase{"LeadingPlus", "+5", false}, EntryCase{"TwoLeadingSigns", "--5", false},
        EntryCase{"ExponentFirst", "E5", false}, EntryCase{"ExponentAfter1E", "1EE", false},
        EntryCase{"SignAfterASecondExponent", "1E5E+3", false},
        EntryCase{"TwoExponentSigns", "-5E+-3", false}, EntryCase{"SmallExponent", "1e5", false},
        EntryCase{"Blank", "5 ", false}, EntryCase{"TooLong", std::string(101, '7'), false},
        EntryCase{"FiveThousand", std::string(5000, '-'), false}),
    [](const auto& info) { return std::string(info.param.name); });

// Whatever the keys leave in the entry line is a sound session: the rule is the keys' own.
TEST_F(EngineTest, EveryEntryTheKeysLeaveIsSound) {
    Load();
    const std::vector<std::string> keys = {"0",    "1",    "5",      "9",  ".",   "EEX",   "CHS",
                                           "PI",   "DROP", "ENTER",  "C0", "C20", "RAND",  "UNDO",
                                           "REDO", "F3",   "SHIFTL", "+",  "SWP", "AHSIN", "NOT"};
    const std::vector<std::string> pastes = {"-2.5E-3", "1e400", "4.9E-324", "-0"};
    // The fixed seed and the plain remainder give the same keys and pastes on each run and
    // platform; the results of the standard distributions may differ between libraries.
    std::mt19937 random(26);
    for (int press = 0; press < 20000; ++press) {
        if (random() % 50 == 0) {
            // The result is ignored on purpose: 1e400 is out of range, and the entry must stay
            // sound after a refused load as well.
            engine.loadEntry(pastes[random() % pastes.size()]);
        } else {
            Press(keys[random() % keys.size()]);
        }
        // Checked after each press, so a failure stops at the first unsound entry and prints it.
        ASSERT_TRUE(IsSound(engine.session())) << "entry \"" << engine.session().entry << "\"";
    }
}

// What the start cleared comes back with the first Undo, and goes again with Redo.
TEST_F(EngineTest, ClosedSessionComesBackWithTheFirstUndo) {
    Load();
    const Session closed{"12", 2, {3, 1.0 / 3, 7}, {}};
    ASSERT_TRUE(engine.offerClosedSession(closed));
    const EngineState atStart = Capture(engine);
    Press("UNDO");
    // The count is 2, so the 7 lies beyond the stack and no level shows it, yet it has to come
    // back too.
    EXPECT_EQ(engine.session(), closed);
    EXPECT_EQ(Levels(engine), "3|0.333333333333333|||||");
    EXPECT_EQ(engine.display().stack(0), "12");
    Press("REDO");
    EXPECT_EQ(Capture(engine), atStart);
}

// The closed calculator's tape stands before the new steps' once it is back, hides again
// with Redo, and stays once a key is pressed after it came back.
TEST_F(EngineTest, ClosedSessionBringsItsTapeBack) {
    Load();
    const std::vector<TapeText> tape{{"3 ENTER", "3"}};
    ASSERT_TRUE(engine.offerClosedSession({"", 1, {3, 0}, tape}));
    // A tape line points to its kept text only if it came from the closed session; lines made by
    // this run's keys have a null pointer and are left out.
    const auto kept = [this] {
        std::vector<TapeText> lines;
        for (const TapeLine& line : engine.tape().lines()) {
            if (line.kept != nullptr) {
                lines.push_back(*line.kept);
            }
        }
        return lines;
    };
    // The offer alone shows nothing of the old tape.
    EXPECT_TRUE(kept().empty());
    Press("UNDO");
    EXPECT_EQ(kept(), tape);
    Press("REDO");
    EXPECT_TRUE(kept().empty());
    Press("UNDO 4 +");
    EXPECT_EQ(kept(), tape);
    // One line from the closed session and one for the addition.
    EXPECT_EQ(engine.tape().lines().size(), 2u);
    // These take back + and 4 but not the return of the session itself, so its tape stays.
    Press("UNDO UNDO");
    EXPECT_EQ(kept(), tape);
}

// Keys pressed since the start are taken back first.
TEST_F(EngineTest, ClosedSessionLiesBeneathTheKeysOfThisRun) {
    Load();
    Press("5 ENTER");
    // The offer comes after two steps, 5 and ENTER, but goes beneath them. It therefore takes a
    // third UNDO to reach the 9.
    ASSERT_TRUE(engine.offerClosedSession({"", 1, {9, 0}, {}}));
    Press("UNDO UNDO");
    EXPECT_EQ(Levels(engine), "||||||");
    Press("UNDO");
    EXPECT_EQ(Levels(engine), "9||||||");
}

// Whether the next Undo brings back the closed calculator, after the keys that follow its
// offer: only while its step is the next to take back.
struct NextUndoCase {
    const char* name;
    std::string keys;
    bool bringsBack;
};

class NextUndoBringsBackTheSession : public EngineTest,
                                     public ::testing::WithParamInterface<NextUndoCase> {};

TEST_P(NextUndoBringsBackTheSession, AsItsStepLies) {
    Load();
    ASSERT_TRUE(engine.offerClosedSession({"4", 1, {9, 0}, {}}));
    Press(GetParam().keys);
    EXPECT_EQ(engine.undoBringsBackClosedSession(), GetParam().bringsBack);
}

// As many steps as the journal keeps, then all but one taken back.
std::string KeysTakingAllTheRoom() {
    // Kept as a script so that it follows the journal's size. With room for 4 steps it would be "1
    // DROP 1 DROP UNDO UNDO UNDO".
    std::string keys;
    for (std::size_t step = 0; step < Journal::kMostSteps; ++step) {
        // Alternates so that each press changes something; a key without effect makes no step and
        // would not fill the journal.
        keys += step % 2 == 0 ? "1 " : "DROP ";
    }
    // Starts at 1 to leave one step standing. The next UNDO then takes back the first key, as the
    // session's step was pushed out.
    for (std::size_t step = 1; step < Journal::kMostSteps; ++step) {
        keys += "UNDO ";
    }
    return keys;
}

// SWP on an empty stack does nothing and leaves the offer next in line. Once UNDO has brought the
// session back, a further UNDO cannot do so again until REDO has taken it away; in "UNDO 5 UNDO"
// the last press only takes back the 5.
INSTANTIATE_TEST_SUITE_P(
    Keys, NextUndoBringsBackTheSession,
    ::testing::Values(NextUndoCase{"Offered", "", true}, NextUndoCase{"AKeyAfterIt", "5", false},
                      NextUndoCase{"AKeyTakenBack", "5 UNDO", true},
                      NextUndoCase{"ANothingKey", "SWP", true},
                      NextUndoCase{"BroughtBack", "UNDO", false},
                      NextUndoCase{"TakenAwayAgain", "UNDO REDO", true},
                      NextUndoCase{"AKeyAfterItCameBack", "UNDO 5 UNDO", false},
                      NextUndoCase{"PushedOutByTheNewest", KeysTakingAllTheRoom(), false}),
    [](const auto& info) { return std::string(info.param.name); });

// In turn: nothing at all, a value that a count of 0 leaves outside the stack, a count beyond the
// values, and an entry no key writes. The closing UNDO shows that no refused offer left a step
// behind.
TEST_F(EngineTest, OnlyASoundSessionHoldingSomethingIsTaken) {
    Load();
    EXPECT_FALSE(engine.offerClosedSession({}));
    EXPECT_FALSE(engine.offerClosedSession({"", 0, {0}, {}}));
    EXPECT_FALSE(engine.offerClosedSession({"", 3, {1, 2}, {}}));
    EXPECT_FALSE(engine.offerClosedSession({"x", 0, {}, {}}));
    Press("UNDO");
    EXPECT_EQ(engine.stackCount(), 0);
}

}  // namespace
}  // namespace zentavo::testing
