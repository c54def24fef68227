// The README's table of the key player's tokens against the player's token table: a new key
// whose token the README leaves out fails here.
#include <fstream>
#include <string>

#include <gtest/gtest.h>

#include "key_tokens.h"

namespace zentavo::testing {
namespace {

// The lines of the README's table of tokens, from its head to the blank line after it.
std::string TokenTable() {
    std::ifstream readme(ZENTAVO_README);
    std::string table;
    bool inside = false;
    for (std::string line; std::getline(readme, line);) {
        if (line == "| token | key |") {
            inside = true;
        } else if (inside && line.empty()) {
            break;
        }
        if (inside) {
            table += line + '\n';
        }
    }
    return table;
}

// Each run of tokens by its first and its last, as the manual page names them; the typed
// character codes, which are no keys, as "K<code>".
TEST(Readme, TableOfTokensNamesEveryToken) {
    const std::string table = TokenTable();
    ASSERT_FALSE(table.empty());
    const std::string typed(keys::kTypedFamily.prefix);
    const auto named = [&](const std::string& token) {
        return table.find('`' + token + '`') != std::string::npos;
    };
    for (const keys::TokenRun& run : keys::TokenRuns()) {
        if (run.first == typed + "0") {
            EXPECT_TRUE(named(typed + "<code>"));
            continue;
        }
        EXPECT_TRUE(named(run.first)) << run.first;
        EXPECT_TRUE(named(run.last)) << run.last;
    }
}

}  // namespace
}  // namespace zentavo::testing
