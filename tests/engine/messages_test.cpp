#include "messages.h"

#include <string>

#include <gtest/gtest.h>

namespace zentavo {
namespace {

// Every kind has its row: a text, and for a kind the user is told of, a title that names
// the error.
TEST(Messages, EveryKindOfFailureHasItsText) {
    ASSERT_FALSE(ErrorKinds().empty());
    for (const ErrorKind kind : ErrorKinds()) {
        const MessageText row = TextOf(kind);
        EXPECT_FALSE(row.text.empty()) << static_cast<int>(kind);
        if (row.shown()) {
            EXPECT_TRUE(row.title.ends_with("Error")) << row.title;
        }
    }
    EXPECT_EQ(ErrorKinds().back(), ErrorKind::PasteTooSmall);
}

// Only the failures of a computation that has no result pass in silence; every key's refusal,
// every routine's special result and every refused paste is told.
TEST(Messages, OnlyTheComputationsWithoutResultAreSilent) {
    std::size_t shown = 0;
    for (const ErrorKind kind : ErrorKinds()) {
        const bool silent = kind == ErrorKind::InvalidArgument ||
                            kind == ErrorKind::InvalidNumber || kind == ErrorKind::IndexOutOfRange;
        EXPECT_EQ(TextOf(kind).shown(), !silent) << TextOf(kind).text;
        shown += silent ? 0 : 1;
    }
    EXPECT_EQ(MessageTexts().size(), shown);
}

TEST(Messages, AnEngineErrorSaysItsKindsText) {
    for (const ErrorKind kind : ErrorKinds()) {
        EXPECT_EQ(EngineError(kind).what(), TextOf(kind).text);
    }
}

struct Refused {
    ErrorKind refusal;
    std::string quoted;
    std::string message;
};

void PrintTo(const Refused& c, std::ostream* os) {
    *os << c.message;
}

class PasteRefusals : public ::testing::TestWithParam<Refused> {};

// A refused paste quotes what was refused, then says why; an empty clipboard's message says
// that nothing was pasted. All are titled "Paste Error".
TEST_P(PasteRefusals, QuoteThePasteAndSayWhy) {
    EXPECT_EQ(PasteRefusalText(GetParam().refusal, GetParam().quoted), GetParam().message);
    EXPECT_EQ(TextOf(GetParam().refusal).title, "Paste Error");
}

INSTANTIATE_TEST_SUITE_P(
    Messages, PasteRefusals,
    ::testing::Values(
        Refused{ErrorKind::PasteEmpty, "",
                "Nothing was pasted. The clipboard is empty or holds only blanks."},
        Refused{ErrorKind::PasteNotOneNumber, "five apples",
                "Not pasted: \u201Cfive apples\u201D\n\nIt is not one number."},
        Refused{ErrorKind::PasteTooLarge, "1e999",
                "Not pasted: \u201C1e999\u201D\n\nIt lies beyond the largest number the "
                "calculator holds, about 1.8E308."},
        Refused{ErrorKind::PasteAmbiguousSeparator, "1,234",
                "Not pasted: \u201C1,234\u201D\n\nIts separator could be a decimal point or a "
                "group separator. Paste the number without group separators."}));

}  // namespace
}  // namespace zentavo
