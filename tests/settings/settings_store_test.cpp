/*
 * Checks the user's store against a real file in a temporary configuration folder: which file it
 * is, when it appears, and which texts come back or give the empty default. ReadElsewhere and
 * WriteElsewhere use the same file from a second process, so a text that both sides agree on has
 * passed through the disk and not just through this process's memory. The fixture names the
 * configuration folder without creating it, and the first two tests rely on that.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <string>
#include <vector>

#include "settings_store.h"
#include "store_fixture.h"

namespace zentavo::settings {
namespace {

using testing::StoreTest;

struct StoredText {
    std::string name;
    std::string text;
};

// The program's six values in the text forms their writers use.
const std::vector<StoredText> kWrittenTexts = {
    {"OnTop", "1"},        {"clock", "0"},  {"Position", "False"},
    {"Left", "0.3333333"}, {"Top", "-1.5"}, {"Decimal", "True"},
};

TEST_F(StoreTest, NothingStoredGivesTheDefaultAndReadingCreatesNothing) {
    for (const auto& [name, text] : kWrittenTexts) {
        EXPECT_EQ(TheUserStore().read(name), "") << name;
    }
    // The whole configuration folder must still be missing, not just the file: a read may not
    // create folders on its way.
    EXPECT_FALSE(QFileInfo::exists(ConfigHome()));
}

TEST_F(StoreTest, FirstWriteCreatesTheStoreFileWithEveryFolderOnTheWay) {
    ASSERT_FALSE(QFileInfo::exists(ConfigHome()));
    TheUserStore().write("Decimal", "True");
    EXPECT_TRUE(QFileInfo(StoreFile()).isFile());
    EXPECT_EQ(ReadElsewhere("Decimal"), "True");
}

TEST_F(StoreTest, EachValueReadsBackTheTextWrittenLast) {
    // Every name gets an earlier text before any gets its final one, so the reads below show that
    // a write replaces its own name's text and leaves the others alone.
    for (const auto& [name, text] : kWrittenTexts) {
        TheUserStore().write(name, "earlier text of " + name);
    }
    for (const auto& [name, text] : kWrittenTexts) {
        TheUserStore().write(name, text);
    }
    for (const auto& [name, text] : kWrittenTexts) {
        EXPECT_EQ(TheUserStore().read(name), text) << name;
        // The second read shows that the first did not change what the store returns.
        EXPECT_EQ(TheUserStore().read(name), text) << name;
        EXPECT_EQ(ReadElsewhere(name), text) << name;
    }
}

// QSettings would also look into an organisation-wide file beside the program's own; those
// values are not the program's.
TEST_F(StoreTest, OnlyTheProgramsOwnFileIsRead) {
    // The file goes beside the Brovane folder, and its "Left" is the only one on disk, so any text
    // read here would have come from it.
    ASSERT_TRUE(QDir().mkpath(ConfigHome()));
    QFile organisationWide(ConfigHome() + "/Brovane.conf");
    ASSERT_TRUE(organisationWide.open(QIODevice::WriteOnly));
    organisationWide.write("[General]\nLeft=0.5\n");
    organisationWide.close();
    EXPECT_EQ(TheUserStore().read("Left"), "");
}

TEST_F(StoreTest, TheUsersStoreIsBrovaneZentavoInTheConfigurationFolder) {
    EXPECT_EQ(UserStoreFile(), ConfigHome() + "/Brovane/Zentavo.conf");
    TheUserStore().write("Left", "0.5");
    EXPECT_TRUE(QFileInfo(ConfigHome() + "/Brovane/Zentavo.conf").isFile());
}

TEST_F(StoreTest, TextsOfUpTo1023CharactersReadBackLongerOnesGiveTheDefault) {
    const auto repeated = [](int count, const std::string& piece) {
        std::string text;
        for (int i = 0; i < count; ++i) {
            text += piece;
        }
        return text;
    };
    struct Case {
        std::string text;
        bool readsBack;
    };
    const std::vector<Case> cases = {
        {"", true},
        {"x", true},
        {repeated(1023, "x"), true},
        {repeated(1024, "x"), false},
        {repeated(5000, "x"), false},
        // Characters are counted, not bytes.
        {repeated(1023, "\u00e9"), true},
        {repeated(1022, "x") + "\u20ac", true},
        {repeated(1024, "\u00e9"), false},
    };
    // All cases write the same name, so the text of 1024 "x" follows one of 1023 that did read
    // back; getting "" then shows that the earlier text does not come through in its place.
    for (const auto& [text, readsBack] : cases) {
        TheUserStore().write("Left", text);
        const std::string expected = readsBack ? text : "";
        EXPECT_EQ(TheUserStore().read("Left"), expected) << text.size() << " bytes";
        EXPECT_EQ(ReadElsewhere("Left"), readsBack ? text : "") << text.size() << " bytes";
    }
}

// Each text goes through the store file both ways and must come back as the same single
// text, whatever QSettings makes of commas, quotes, "@" and other marks in its INI files.
TEST_F(StoreTest, TextsSurviveTheStoreFileUnchanged) {
    const std::vector<std::string> texts = {
        "",
        "a, b",
        "a,b",
        "0,25",
        "@Variant(QString)",
        "@@x",
        "@",
        "\"quoted\"",
        "'single'",
        "back\\slash",
        "\\x41",
        "x;y",
        "key=value",
        "#hash",
        ";semicolon",
        " lead",
        "trail ",
        "Gr\u00fc\u00dfe \u20ac",
        "tab\tx",
        "line\nbreak",
        "[General]",
        "%20",
    };
    // Each direction has a name of its own, so neither read can be satisfied by the text the other
    // direction wrote. The helper prints the text without a line end, which lets trailing blanks
    // and line breaks be compared exactly.
    for (const auto& text : texts) {
        TheUserStore().write("Left", text);
        EXPECT_EQ(ReadElsewhere("Left"), text);
        WriteElsewhere("Top", text);
        EXPECT_EQ(TheUserStore().read("Top"), text);
    }
}

}  // namespace
}  // namespace zentavo::settings
