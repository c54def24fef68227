// The README, the help and the calculator's manual page against the tables they describe:
// the number of function keys, the functions palette's keys and their number, and the undo
// journal's limits.
#include <array>
#include <cctype>
#include <fstream>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "functions.h"
#include "journal.h"
#include "palette_functions.h"

namespace zentavo {
namespace {

const std::vector<std::string> kDocuments{ZENTAVO_README, ZENTAVO_HELP, ZENTAVO_MANUAL};

// The document's text with every run of blanks and line ends made one blank, so that a
// phrase may run over a line's end.
std::string Flowing(const std::string& path) {
    std::ifstream file(path);
    std::ostringstream text;
    text << file.rdbuf();
    std::string flowing;
    for (const char c : text.str()) {
        const bool blank = c == ' ' || c == '\n' || c == '\t';
        if (!blank) {
            flowing += c;
        } else if (!flowing.empty() && flowing.back() != ' ') {
            flowing += ' ';
        }
    }
    return flowing;
}

// Whether `text` holds `word` with no letter just before or after it: "OR" in "AND, OR," and
// not in "NOR".
bool NamesWord(const std::string& text, std::string_view word) {
    const auto letter = [&](std::size_t at) {
        return std::isalpha(static_cast<unsigned char>(text[at])) != 0;
    };
    for (std::size_t at = text.find(word); at != std::string::npos; at = text.find(word, at + 1)) {
        const std::size_t end = at + word.size();
        if ((at == 0 || !letter(at - 1)) && (end == text.size() || !letter(end))) {
            return true;
        }
    }
    return false;
}

// The documents write small counts as words.
std::string InWords(int count) {
    static constexpr std::array<const char*, 21> kWords{
        "zero",     "one",     "two",     "three",     "four",     "five",     "six",
        "seven",    "eight",   "nine",    "ten",       "eleven",   "twelve",   "thirteen",
        "fourteen", "fifteen", "sixteen", "seventeen", "eighteen", "nineteen", "twenty"};
    return kWords.at(static_cast<std::size_t>(count));
}

TEST(Documents, CountTheFunctionKeys) {
    const std::string keys = InWords(kFunctionKeys) + " keys";
    for (const std::string& path : kDocuments) {
        EXPECT_NE(Flowing(path).find(keys), std::string::npos)
            << path << " lacks \"" << keys << '"';
    }
}

TEST(Documents, CountAndNameThePalettesKeys) {
    const std::string column = InWords(kPaletteKeys) + " more function keys";
    for (const std::string& path : kDocuments) {
        const std::string text = Flowing(path);
        ASSERT_FALSE(text.empty()) << path;
        EXPECT_NE(text.find(column), std::string::npos) << path << " lacks \"" << column << '"';
        for (const Function& function : kPaletteTable) {
            EXPECT_TRUE(NamesWord(text, function.caption)) << path << ": " << function.caption;
        }
    }
    const std::string lastControl = "cmdPalette(" + std::to_string(kPaletteKeys - 1) + ")";
    EXPECT_NE(Flowing(ZENTAVO_README).find(lastControl), std::string::npos) << lastControl;
}

TEST(Documents, GiveTheUndoLimits) {
    const std::string steps = std::to_string(Journal::kMostSteps) + " ";
    const std::string bytes = std::to_string(Journal::kMostBytes >> 20) + " MB";
    for (const std::string& path : kDocuments) {
        const std::string text = Flowing(path);
        EXPECT_NE(text.find(steps), std::string::npos) << path << " lacks " << steps;
        EXPECT_NE(text.find(bytes), std::string::npos) << path << " lacks " << bytes;
    }
}

}  // namespace
}  // namespace zentavo
