/*
 * Pins down how pasted text becomes an entry line or a refusal, and how the engine takes such an
 * entry. ReadPastedNumber gets the text and the locale's separators and gives either normalized
 * text or an error kind; PastedNumber holds both, so one case type serves the accepted and the
 * refused table. The engine tests then pass text to loadEntry and compare whole captured states,
 * showing that success changes the entry line alone and a refusal changes nothing.
 */
#include "pasted_number.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine_fixture.h"
#include "number_text.h"

namespace zentavo::testing {
namespace {

// The decimal separator comes first, then the group separator. The French group separator is a
// narrow no-break space, not a point, which is why "1.234" is a plain number there but ambiguous
// in German.
const NumberConventions kEnglish{".", ","};
const NumberConventions kGerman{",", "."};
const NumberConventions kFrench{",", "\u202F"};

struct Pasted {
    const char* name;
    std::string text;
    NumberConventions locale;
    // Either the normalized text or the ErrorKind of the refusal.
    PastedNumber expected;
};

void PrintTo(const Pasted& c, std::ostream* os) {
    *os << c.name;
}

class PastedNumberTest : public ::testing::TestWithParam<Pasted> {};

TEST_P(PastedNumberTest, ReadsOneNumberOrSaysWhyNot) {
    EXPECT_EQ(ReadPastedNumber(GetParam().text, GetParam().locale), GetParam().expected);
}

// Accepted text is normalized, not recomputed: blanks around it and plus signs go, "e" becomes
// "E", U+2212 becomes "-", a decimal comma becomes a point, and the digits stay as pasted. A comma
// before three digits counts as decimal where grouping is ruled out: four digits before it in
// "1234,567", a zero in "0,125", an exponent in "1,234E2". 3e-324 passes because it rounds up to
// the smallest subnormal, and 0.000e-999 because it is a true zero.
INSTANTIATE_TEST_SUITE_P(
    Numbers, PastedNumberTest,
    ::testing::Values(Pasted{"integer", "5", kEnglish, "5"},
                      Pasted{"entry line form", "1.5e3", kEnglish, "1.5E3"},
                      Pasted{"negative exponent", "-2.5E-3", kEnglish, "-2.5E-3"},
                      Pasted{"no integer digits", ".5", kEnglish, ".5"},
                      Pasted{"trailing point", "5.", kEnglish, "5."},
                      Pasted{"leading plus", "+7", kEnglish, "7"},
                      Pasted{"plus in the exponent", "1e+5", kEnglish, "1E+5"},
                      Pasted{"minus sign", "\u22123.25", kEnglish, "-3.25"},
                      Pasted{"minus sign in the exponent", "4E\u22122", kEnglish, "4E-2"},
                      Pasted{"blanks around", " \t42\r\n", kEnglish, "42"},
                      Pasted{"no-break spaces around", "\u00A09\u202F", kEnglish, "9"},
                      Pasted{"every digit kept", "0.1234567890123456789", kEnglish,
                             "0.1234567890123456789"},
                      Pasted{"negative zero", "-0", kEnglish, "-0"},
                      Pasted{"smallest subnormal", "4.9e-324", kEnglish, "4.9E-324"},
                      Pasted{"subnormal", "-1e-310", kEnglish, "-1E-310"},
                      Pasted{"rounds up to the smallest subnormal", "3e-324", kEnglish, "3E-324"},
                      Pasted{"zero with a far exponent", "0.000e-999", kEnglish, "0.000E-999"},
                      Pasted{"decimal comma", "1,5", kGerman, "1.5"},
                      Pasted{"decimal comma with exponent", "-2,5e-3", kGerman, "-2.5E-3"},
                      Pasted{"point in a comma locale", "1.5", kGerman, "1.5"},
                      Pasted{"four digits before the comma", "1234,567", kGerman, "1234.567"},
                      Pasted{"zero before the comma", "0,125", kGerman, "0.125"},
                      Pasted{"grouped-looking point in English", "1.234", kEnglish, "1.234"},
                      Pasted{"point in French", "1.234", kFrench, "1.234"},
                      Pasted{"exponent rules out grouping", "1,234E2", kGerman, "1.234E2"}));

// One to three digits, a separator and exactly three digits are ambiguous when that separator
// could group: "1,234" is refused even in English, while "1,5" there is no number at all. 2e-324
// lies below half the smallest subnormal, so it would silently become zero. The NUL cases give
// std::string a length, since the literal alone would end at the NUL. Literals are split after an
// escape so that the digit that follows does not become part of it.
INSTANTIATE_TEST_SUITE_P(
    Refusals, PastedNumberTest,
    ::testing::Values(
        Pasted{"empty", "", kEnglish, ErrorKind::PasteEmpty},
        Pasted{"only blanks", " \n\t ", kEnglish, ErrorKind::PasteEmpty},
        Pasted{"a word", "five", kEnglish, ErrorKind::PasteNotOneNumber},
        Pasted{"two numbers", "1 2", kEnglish, ErrorKind::PasteNotOneNumber},
        Pasted{"number and word", "5 kg", kEnglish, ErrorKind::PasteNotOneNumber},
        Pasted{"two points", "1.2.3", kEnglish, ErrorKind::PasteNotOneNumber},
        Pasted{"only a point", ".", kEnglish, ErrorKind::PasteNotOneNumber},
        Pasted{"only a sign", "-", kEnglish, ErrorKind::PasteNotOneNumber},
        Pasted{"two signs", "--5", kEnglish, ErrorKind::PasteNotOneNumber},
        Pasted{"exponent without digits", "1E", kEnglish, ErrorKind::PasteNotOneNumber},
        Pasted{"comma in English", "1,5", kEnglish, ErrorKind::PasteNotOneNumber},
        Pasted{"grouped with point and comma", "1.234,5", kGerman, ErrorKind::PasteNotOneNumber},
        Pasted{"hexadecimal", "0x1F", kEnglish, ErrorKind::PasteNotOneNumber},
        Pasted{"NUL inside",
               std::string("1\0"
                           "2",
                           3),
               kEnglish, ErrorKind::PasteNotOneNumber},
        Pasted{"NUL after", std::string("7\0", 2), kEnglish, ErrorKind::PasteNotOneNumber},
        Pasted{"binary bytes",
               "\xFF\xFE"
               "1",
               kEnglish, ErrorKind::PasteNotOneNumber},
        Pasted{"right-to-left mark", "\u200F5", kEnglish, ErrorKind::PasteNotOneNumber},
        Pasted{"comma group in English", "1,234", kEnglish, ErrorKind::PasteAmbiguousSeparator},
        Pasted{"comma group in German", "1,234", kGerman, ErrorKind::PasteAmbiguousSeparator},
        Pasted{"comma group in French", "-12,345", kFrench, ErrorKind::PasteAmbiguousSeparator},
        Pasted{"point group in German", "1.234", kGerman, ErrorKind::PasteAmbiguousSeparator},
        Pasted{"nan", "nan", kEnglish, ErrorKind::PasteNotFinite},
        Pasted{"inf", "-INF", kEnglish, ErrorKind::PasteNotFinite},
        Pasted{"infinity", "Infinity", kEnglish, ErrorKind::PasteNotFinite},
        Pasted{"overflow", "1e999999999", kEnglish, ErrorKind::PasteTooLarge},
        Pasted{"just beyond the largest double", "1.8E308", kEnglish, ErrorKind::PasteTooLarge},
        Pasted{"too small to hold", "1e-400", kEnglish, ErrorKind::PasteTooSmall},
        Pasted{"negative and too small", "\u22121E-999", kEnglish, ErrorKind::PasteTooSmall},
        Pasted{"rounds down to zero", "2e-324", kEnglish, ErrorKind::PasteTooSmall},
        Pasted{"digit after zeros", "0.0001e-321", kEnglish, ErrorKind::PasteTooSmall},
        Pasted{"too small with a decimal comma", "2,5e-400", kGerman, ErrorKind::PasteTooSmall},
        Pasted{"a thousand digits", std::string(1000, '7'), kEnglish, ErrorKind::PasteTooLong},
        Pasted{"101 characters", std::string(101, '1'), kEnglish, ErrorKind::PasteTooLong},
        Pasted{"a megabyte", std::string(1 << 20, '1'), kEnglish, ErrorKind::PasteTooLong},
        Pasted{"a megabyte of blanks", std::string(1 << 20, ' ') + "1", kEnglish,
               ErrorKind::PasteTooLong}));

TEST(PastedNumber, HundredCharactersFitTheEntryLine) {
    const std::string hundred(100, '9');
    // The limit of 100 applies to the number without its blanks, as these 102 characters are
    // accepted. The megabyte of blanks above shows that blanks are not free without bound.
    EXPECT_EQ(ReadPastedNumber(" " + hundred + " ", kEnglish), PastedNumber(hundred));
}

TEST_F(EngineTest, LoadedEntryReplacesTheEntryAndLeavesStackAndLayer) {
    Load();
    // Leaves 3 on the stack, 4 in the entry line and a layer armed, so a load that disturbed
    // either of the others would show.
    Press("3 ENTER 4 SHIFTL");
    const EngineState before = Capture(engine);
    ASSERT_TRUE(engine.loadEntry("-2.5E-3"));
    EngineState after = Capture(engine);
    EXPECT_EQ(after.stackLines[0], "-2.5E-3");
    // With the one expected difference put back, a single comparison covers the rest of the state:
    // levels, top lines, values, layer and angle mode.
    after.stackLines[0] = before.stackLines[0];
    EXPECT_EQ(after, before);
    EXPECT_TRUE(messages.shown.empty());
}

TEST_F(EngineTest, LoadedEntryPushesToTheValueItNames) {
    const std::string text = "0.1234567890123456789";
    ASSERT_TRUE(engine.loadEntry(text));
    Press("ENTER");
    // The pushed value comes from all 19 digits of the text, while the level line below shows only
    // 15. Reading the value back from the display would lose the difference.
    EXPECT_EQ(engine.value(1), StrictValue(text));
    EXPECT_EQ(engine.display().stack(1), "0.123456789012346");
}

TEST_F(EngineTest, LoadEntryRefusesWhatEnterCouldNotRead) {
    // A 7 on level 1 and "12" in the entry line, so a refused text that cleared or replaced
    // anything would be noticed.
    Press("7 ENTER 1 2");
    const EngineState before = Capture(engine);
    for (const std::string& text :
         std::vector<std::string>{"", "1E", "abc", "1E400", "1 2", std::string(101, '1')}) {
        // The return value alone tells of the refusal; no message is shown. "1E" is refused here
        // although the keys may leave it in the entry line.
        EXPECT_FALSE(engine.loadEntry(text)) << text;
        EXPECT_EQ(Capture(engine), before) << text;
    }
    EXPECT_TRUE(messages.shown.empty());
}

}  // namespace
}  // namespace zentavo::testing
