// Prints a realistic stream of key player tokens, one a line: make_realistic_tokens COUNT [SEED]
#include <cstdio>
#include <cstdlib>
#include <string>

#include "realistic_tokens.h"

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fputs("usage: make_realistic_tokens COUNT [SEED]\n", stderr);
        return 2;
    }
    const auto count = std::strtoull(argv[1], nullptr, 10);
    const auto seed =
        argc > 2 ? static_cast<std::uint32_t>(std::strtoul(argv[2], nullptr, 10)) : 1u;
    for (const std::string& token : zentavo::bench::RealisticTokens(count, seed)) {
        std::fputs(token.c_str(), stdout);
        std::fputc('\n', stdout);
    }
    return 0;
}
