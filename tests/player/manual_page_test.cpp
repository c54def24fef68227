// The manual page zentavo-keys(1) against the key player itself: the tokens from the player's
// token table, the options from its usage text and the JSON fields from its output.
#include <algorithm>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "key_tokens.h"
#include "player_fixture.h"

namespace zentavo::testing {
namespace {

std::string PageText() {
    std::ifstream file(ZENTAVO_KEYS_MANUAL);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

// The source lines of one section of the page, from its ".SH" line to the next.
std::vector<std::string> Section(const std::string& page, std::string_view name) {
    std::vector<std::string> lines;
    std::istringstream stream(page);
    bool inside = false;
    for (std::string line; std::getline(stream, line);) {
        if (line.starts_with(".SH ")) {
            inside = line.substr(4) == name;
        } else if (inside) {
            lines.push_back(line);
        }
    }
    return lines;
}

// Text as a reader sees it, for the escapes the page uses in names.
std::string Unescaped(std::string text) {
    for (const auto& [escape, plain] : {std::pair{"\\-", "-"}, {"\\&", ""}, {"\"", ""}}) {
        for (auto at = text.find(escape); at != std::string::npos; at = text.find(escape, at)) {
            text.replace(at, std::string_view(escape).size(), plain);
            at += std::string_view(plain).size();
        }
    }
    return text;
}

// What the tag lines of a section's ".TP" paragraphs set in bold, in the order of the page:
// the words of a ".B" line, every other word of a ".BR" line, and the text between "\fB"
// and the next font change anywhere else.
std::vector<std::string> BoldTags(const std::vector<std::string>& section) {
    static const std::regex kWord(R"("[^"]*"|\S+)");
    static const std::regex kInlineBold(R"(\\fB(.*?)\\f[RPI])");
    std::vector<std::string> bold;
    for (std::size_t i = 1; i < section.size(); ++i) {
        if (section[i - 1] != ".TP") {
            continue;
        }
        const std::string& tag = section[i];
        if (tag.starts_with(".B ") || tag.starts_with(".BR ")) {
            const std::string words = tag.substr(tag.find(' ') + 1);
            int index = 0;
            for (std::sregex_iterator word(words.begin(), words.end(), kWord), end; word != end;
                 ++word, ++index) {
                if (tag.starts_with(".B ") || index % 2 == 0) {
                    bold.push_back(Unescaped(word->str()));
                }
            }
        } else {
            for (std::sregex_iterator match(tag.begin(), tag.end(), kInlineBold), end; match != end;
                 ++match) {
                bold.push_back(Unescaped((*match)[1]));
            }
        }
    }
    return bold;
}

bool Contains(const std::vector<std::string>& words, const std::string& word) {
    return std::find(words.begin(), words.end(), word) != words.end();
}

TEST(ManualPage, NamesEveryTokenAndOnlyTokens) {
    const std::vector<std::string> tags = BoldTags(Section(PageText(), "TOKENS"));
    ASSERT_FALSE(tags.empty());
    // A run of numbered tokens is named by its first and its last token: "F0" ... "F5".
    for (const keys::TokenRun& run : keys::TokenRuns()) {
        EXPECT_TRUE(Contains(tags, run.first)) << run.first;
        EXPECT_TRUE(Contains(tags, run.last)) << run.last;
    }
    for (const std::string& tag : tags) {
        EXPECT_TRUE(keys::ParseToken(tag)) << tag;
    }
}

TEST_F(Player, ManualPageNamesEveryOptionOfTheUsageAndOnlyThose) {
    const PlayerRun help = Run({"--help"});
    ASSERT_EQ(help.exitCode, 0);
    static const std::regex kOption(R"((?:^|[\s\[,])(--?[a-z]+(?:-[a-z]+)*))");
    std::set<std::string> usage;
    for (std::sregex_iterator match(help.out.begin(), help.out.end(), kOption), end; match != end;
         ++match) {
        usage.insert((*match)[1]);
    }
    // An option that takes a value is shown with its name in capitals: "--seed N".
    static const std::regex kValued(R"((--?[a-z]+(?:-[a-z]+)*) [A-Z]+\b)");
    std::set<std::string> valued;
    for (std::sregex_iterator match(help.out.begin(), help.out.end(), kValued), end; match != end;
         ++match) {
        valued.insert((*match)[1]);
    }
    const std::vector<std::string> tags = BoldTags(Section(PageText(), "OPTIONS"));
    EXPECT_EQ(std::set<std::string>(tags.begin(), tags.end()), usage);
    for (const std::string& option : tags) {
        const std::vector<std::string> arguments = valued.contains(option)
                                                       ? std::vector<std::string>{option, "1"}
                                                       : std::vector<std::string>{option};
        EXPECT_EQ(Run(arguments).exitCode, 0) << option;
    }
}

TEST_F(Player, ManualPageNamesTheJsonFieldsInTheirOrder) {
    const PlayerRun run = Run({"--json"});
    ASSERT_EQ(run.exitCode, 0);
    const auto state = nlohmann::ordered_json::parse(run.out);
    std::vector<std::string> fields;
    for (auto field = state.begin(); field != state.end(); ++field) {
        fields.push_back(field.key());
    }
    EXPECT_EQ(BoldTags(Section(PageText(), "OUTPUT")), fields);
}

}  // namespace
}  // namespace zentavo::testing
