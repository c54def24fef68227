/*
 * Turns the words of a key script into presses, plays them on a CalcEngine, and packs a press so
 * that its token can be written out again as it was spelled. The lookup tables are built from the
 * key catalogue at compile time, so they follow its rows. ParseToken() tries a paste first, then
 * single characters, longer names and last the numbered families, and Play() carries out the
 * resulting Press. PlayedKey::Of() stores a press with its letter case and alias; press() and
 * token() rebuild both forms from that.
 */
#include "key_tokens.h"

#include "key_catalogue.h"
#include "messages.h"
#include "pasted_number.h"
#include "token_reader.h"
#include "typed_keys.h"

#include <algorithm>
#include <array>
#include <charconv>

namespace zentavo::keys {
namespace {

// Counted at compile time because it sizes the arrays of aliases and named keys, which must match
// what their filling loops find.
constexpr std::size_t kAliasCount = static_cast<std::size_t>(
    std::count_if(catalogue::kKeys.begin(), catalogue::kKeys.end(),
                  [](const catalogue::KeyRow& key) { return !key.alias.empty(); }));

constexpr std::size_t kNamedCount =
    static_cast<std::size_t>(
        std::count_if(catalogue::kKeys.begin(), catalogue::kKeys.end(),
                      [](const catalogue::KeyRow& key) { return !key.token.empty(); })) +
    kAliasCount;

// The catalogue's keys that have a token, in its order, each followed by its alias if it has
// one; every one of them gives a command.
constexpr auto kNamedKeys = [] {
    // A row with a token or an alias but no Command as its action makes std::get throw, which in a
    // constant expression stops the build.
    std::array<NamedKey, kNamedCount> named{};
    std::size_t next = 0;
    for (const catalogue::KeyRow& key : catalogue::kKeys) {
        if (!key.token.empty()) {
            named[next++] = {key.token, std::get<Command>(key.action)};
        }
        if (!key.alias.empty()) {
            named[next++] = {key.alias, std::get<Command>(key.action)};
        }
    }
    return named;
}();

// The named keys of a single character, by that character: most tokens of a script are.
constexpr auto kSingleCharacterKeys = [] {
    // Covers the 128 ASCII codes. The match is by exact character, and a later key of the same
    // name would replace an earlier one.
    std::array<std::optional<Command>, 128> keys{};
    for (const NamedKey& key : kNamedKeys) {
        if (key.name.size() == 1) {
            keys[static_cast<unsigned char>(key.name.front())] = key.command;
        }
    }
    return keys;
}();

constexpr std::size_t kLongNamedCount = static_cast<std::size_t>(std::count_if(
    kNamedKeys.begin(), kNamedKeys.end(), [](const NamedKey& key) { return key.name.size() > 1; }));

// The named keys of more than one character.
constexpr auto kLongNamedKeys = [] {
    std::array<NamedKey, kLongNamedCount> keys{};
    std::size_t next = 0;
    for (const NamedKey& key : kNamedKeys) {
        if (key.name.size() > 1) {
            keys[next++] = key;
        }
    }
    return keys;
}();

// The longest token that names a key, "SHIFTL" or "K65535".
constexpr std::size_t kLongestName = [] {
    std::size_t longest = kTypedFamily.prefix.size() + 5;
    for (const NamedKey& key : kNamedKeys) {
        longest = std::max(longest, key.name.size());
    }
    return longest;
}();

bool IsLower(char c) {
    return c >= 'a' && c <= 'z';
}

char Upper(char c) {
    return IsLower(c) ? static_cast<char>(c - 'a' + 'A') : c;
}

char Lower(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// Takes a decimal number in its one shortest spelling: "0" and "12" are read, while "", "07",
// "-1", "12x" and numbers beyond int give nothing. With one spelling per index, PlayedKey can
// rebuild a token from the number alone.
std::optional<int> CanonicalIndex(std::string_view text) {
    if (text.empty() || !IsDigit(text.front()) || (text.size() > 1 && text.front() == '0')) {
        return std::nullopt;
    }
    int index = 0;
    const auto result = std::from_chars(text.data(), text.data() + text.size(), index);
    if (result.ec != std::errc() || result.ptr != text.data() + text.size()) {
        return std::nullopt;
    }
    return index;
}

// Expects text already in upper case. With the prefix "K", "K65" gives 65, while "K065" or an
// index above highestIndex gives nothing.
std::optional<int> FamilyIndex(const KeyFamily& family, std::string_view upper) {
    if (!upper.starts_with(family.prefix)) {
        return std::nullopt;
    }
    const auto index = CanonicalIndex(upper.substr(family.prefix.size()));
    if (!index || *index > family.highestIndex) {
        return std::nullopt;
    }
    return index;
}

using catalogue::FamilyToken;

// The token's upper-case spelling, or its alias's; a paste's with its text.
std::string CanonicalName(const Press& press, bool alias) {
    if (const auto* typed = std::get_if<TypedCharacter>(&press)) {
        return FamilyToken(kTypedFamily, typed->code);
    }
    if (const auto* pasted = std::get_if<Pasted>(&press)) {
        return catalogue::PasteToken(pasted->text);
    }
    const Command command = std::get<Command>(press);
    if (command.op != Op::Constant && alias) {
        return std::string(catalogue::KeyOf(command)->alias);
    }
    return catalogue::TokenOf(command);
}

// The paste's text, when the token is a paste.
std::optional<std::string_view> PastedText(std::string_view token) {
    // The length is tested first because std::equal reads as many characters from the token as the
    // prefix has. Only the prefix ignores letter case; the text after it is returned as written,
    // possibly empty, as a view into the token.
    if (token.size() < kPastePrefix.size() ||
        !std::equal(kPastePrefix.begin(), kPastePrefix.end(), token.begin(),
                    [](char own, char written) { return own == Upper(written); })) {
        return std::nullopt;
    }
    return token.substr(kPastePrefix.size());
}

// What the window's message quotes of a refused paste, as a terminal shows it.
std::string Quoted(std::string_view text) {
    return ShownToken(text, text.size());
}

// The aliases of the catalogue's keys.
constexpr auto kAliases = [] {
    std::array<std::string_view, kAliasCount> aliases{};
    std::size_t next = 0;
    for (const catalogue::KeyRow& key : catalogue::kKeys) {
        if (!key.alias.empty()) {
            aliases[next++] = key.alias;
        }
    }
    return aliases;
}();

// Whether a token that names a key is one of the aliases, letter case aside.
bool IsAlias(std::string_view token) {
    return std::any_of(kAliases.begin(), kAliases.end(), [&](std::string_view alias) {
        return alias.size() == token.size() &&
               std::equal(token.begin(), token.end(), alias.begin(),
                          [](char written, char own) { return Upper(written) == own; });
    });
}

// A token as the prefix before its trailing digits and the number they make, if it has any.
std::pair<std::string_view, std::optional<int>> Numbered(std::string_view token) {
    // Walks back over the digits: "F12" gives "F" and 12, "7" an empty prefix and 7, "ENTER" no
    // number, and "A07" none either, for its leading zero.
    std::size_t digits = token.size();
    while (digits > 0 && IsDigit(token[digits - 1])) {
        --digits;
    }
    return {token.substr(0, digits), CanonicalIndex(token.substr(digits))};
}

}  // namespace

std::span<const NamedKey> NamedKeys() {
    return kNamedKeys;
}

// Joins neighbours in the catalogue's order that share a prefix and whose numbers rise by one: A0,
// A1, A2, B would give the runs A0 to A2 and B. An unrelated alias between two such names breaks
// the run, because runPrefix and last follow every name.
std::vector<TokenRun> TokenRuns() {
    std::vector<TokenRun> runs;
    std::string_view runPrefix;
    std::optional<int> last;
    for (const NamedKey& key : kNamedKeys) {
        const auto [prefix, number] = Numbered(key.name);
        if (number && last && prefix == runPrefix && *number == *last + 1) {
            runs.back().last = key.name;
        } else {
            runs.push_back({std::string(key.name), std::string(key.name)});
        }
        runPrefix = prefix;
        last = number;
    }
    for (const KeyFamily& family : {kConstantFamily, kTypedFamily}) {
        runs.push_back({FamilyToken(family, 0), FamilyToken(family, family.highestIndex)});
    }
    runs.push_back({std::string(kPastePrefix), std::string(kPastePrefix)});
    return runs;
}

std::string TokenSummary() {
    const std::string typed = std::string(kTypedFamily.prefix);
    std::string summary;
    for (const TokenRun& run : TokenRuns()) {
        if (run.first == typed + "0") {
            summary += typed + "<code> ";  // a code, rather than a range to choose from
        } else if (run.first == kPastePrefix) {
            // The paste run comes last in TokenRuns(), so no space follows it.
            summary += run.first + "<text>";
        } else {
            summary += (run.first == run.last ? run.first : run.first + "-" + run.last) + " ";
        }
    }
    return summary;
}

std::optional<Press> ParseToken(std::string_view token) {
    // Tested before the length limit, which a paste's text may well exceed, and before the
    // upper-casing, which would change it.
    if (const auto pasted = PastedText(token)) {
        return Pasted{*pasted};
    }
    if (token.empty() || token.size() > kLongestName) {
        return std::nullopt;
    }
    if (token.size() == 1) {
        const auto c = static_cast<unsigned char>(token.front());
        if (c < kSingleCharacterKeys.size() && kSingleCharacterKeys[c]) {
            return *kSingleCharacterKeys[c];
        }
    }
    std::array<char, kLongestName> letters{};
    for (std::size_t i = 0; i < token.size() && i < letters.size(); ++i) {
        letters[i] = Upper(token[i]);
    }
    const std::string_view upper(letters.data(), token.size());
    // Named keys go before the families, so a name spelled like a family's token would win.
    for (const NamedKey& key : kLongNamedKeys) {
        if (upper == key.name) {
            return key.command;
        }
    }
    if (const auto item = FamilyIndex(kConstantFamily, upper)) {
        return Command{Op::Constant, *item};
    }
    if (const auto code = FamilyIndex(kTypedFamily, upper)) {
        return TypedCharacter{*code};
    }
    return std::nullopt;
}

// A typed character that stands for no key does nothing, and a refused paste reaches only the
// refusals sink, leaving the engine untouched.
void Play(CalcEngine& engine, const Press& press, MessageSink& refusals) {
    if (const auto* command = std::get_if<Command>(&press)) {
        engine.run(*command);
    } else if (const auto* typed = std::get_if<TypedCharacter>(&press)) {
        if (const auto key = catalogue::KeyOfCharacter(typed->code)) {
            engine.run(*key);
        }
    } else {
        const std::string_view text = std::get<Pasted>(press).text;
        const PastedNumber number = ReadPastedNumber(text, NumberConventions{});
        if (const auto* entry = std::get_if<std::string>(&number)) {
            engine.loadEntry(*entry);
        } else {
            const ErrorKind refusal = std::get<ErrorKind>(number);
            refusals.showMessage(CaptionOf(TextOf(refusal).title),
                                 PasteRefusalText(refusal, Quoted(text)));
        }
    }
}

// Keeps the press as a small op code and an index, where kTyped and kPasted must differ from every
// Op value in use. A paste's text is not kept, so callers of press() and token() must supply it
// again.
PlayedKey PlayedKey::Of(std::string_view token, const Press& press) {
    PlayedKey key;
    if (const auto* command = std::get_if<Command>(&press)) {
        key.op_ = static_cast<std::uint8_t>(command->op);
        key.index_ = static_cast<std::uint16_t>(command->index);
    } else if (const auto* typed = std::get_if<TypedCharacter>(&press)) {
        key.op_ = kTyped;
        key.index_ = static_cast<std::uint16_t>(typed->code);
    } else {
        key.op_ = kPasted;
        token = token.substr(0, kPastePrefix.size());  // the text's own letters are kept with it
    }
    // Bit i stands for character i: "Enter" sets bits 1 to 4, giving 30, and token() lowers those
    // letters of "ENTER" again. Eight bits cover names of up to eight characters.
    for (std::size_t i = 0; i < token.size(); ++i) {
        if (IsLower(token[i])) {
            key.lowerCase_ = static_cast<std::uint8_t>(key.lowerCase_ | (1u << i));
        }
    }
    key.alias_ = IsAlias(token);
    return key;
}

Press PlayedKey::press(std::string_view pasted) const {
    if (op_ == kTyped) {
        return TypedCharacter{index_};
    }
    if (op_ == kPasted) {
        return Pasted{pasted};
    }
    return Command{static_cast<Op>(op_), index_};
}

std::string PlayedKey::token(std::string_view pasted) const {
    std::string text = CanonicalName(press(pasted), alias_);
    // For a paste, Of() looked only at the prefix, so no bit is set beyond it and the text keeps
    // its own letters.
    for (std::size_t i = 0; i < text.size() && i < 8; ++i) {
        if ((lowerCase_ & (1u << i)) != 0) {
            text[i] = Lower(text[i]);
        }
    }
    return text;
}

}  // namespace zentavo::keys
