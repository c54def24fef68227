/*
 * Checks that the settings store survives files and folders it cannot use. Each test first puts
 * damaged bytes, a blocked path or tight permissions in place, then reads and writes through
 * TheUserStore, and looks with ReadElsewhere or at the raw bytes for what was really kept. Reading
 * falls back to the empty default, and a write that cannot be done leaves what was there
 * untouched.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <string>

#include "file_permissions.h"
#include "settings_store.h"
#include "store_fixture.h"

namespace zentavo::settings {
namespace {

using testing::PermissionChecksApplied;
using testing::StoreTest;

// All 256 byte values eight times over, 2048 bytes, with NULs, line ends, brackets and equals
// signs among them.
QByteArray EveryByte() {
    QByteArray bytes;
    for (int round = 0; round < 8; ++round) {
        for (int byte = 0; byte < 256; ++byte) {
            bytes.append(static_cast<char>(byte));
        }
    }
    return bytes;
}

struct DamagedFile {
    const char* name;
    QByteArray bytes;
    // What reading "Left" gives: the values that can still be read are read.
    std::string left;
};

void PrintTo(const DamagedFile& file, std::ostream* out) {
    *out << file.name;
}

class DamagedStoreTest : public StoreTest, public ::testing::WithParamInterface<DamagedFile> {};

// Whatever the file holds, reading gives a text or the default, and a write afterwards is
// stored and keeps the values that could be read.
TEST_P(DamagedStoreTest, ReadsWhatCanBeReadAndAWriteRepairsTheFile) {
    PutStoreFile(GetParam().bytes);
    EXPECT_EQ(TheUserStore().read("Left"), GetParam().left);
    // The write goes to another name, so that Left shows whether the readable values were carried
    // over into the repaired file.
    TheUserStore().write("Decimal", "True");
    EXPECT_EQ(ReadElsewhere("Decimal"), "True");
    EXPECT_EQ(ReadElsewhere("Left"), GetParam().left);
}

// A value cut short still looks like a value, so Left=0.2 is read as it stands. Each byte that is
// not UTF-8 becomes one U+FFFD. A bare comma makes a list, which gives the default, as do the @
// forms here. The NUL case passes its length of 20, since the bytes would otherwise end at the
// NUL. The names become test names and may hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Files, DamagedStoreTest,
    ::testing::Values(
        DamagedFile{"Empty", "", ""}, DamagedFile{"Binary", EveryByte(), ""},
        DamagedFile{"BinaryAfterAValue", "[General]\nLeft=0.5\n" + EveryByte(), "0.5"},
        DamagedFile{"CutInAName", "[General]\nLeft=0.5\nTo", "0.5"},
        DamagedFile{"CutInAValue", "[General]\nTop=0.5\nLeft=0.2", "0.2"},
        DamagedFile{"CutInASection", "[Gene", ""},
        DamagedFile{"UnclosedSection", "[Gen\neral\nLeft=1\n", ""},
        DamagedFile{"NulInAValue",
                    QByteArray("[General]\nLeft=0.\0"
                               "5\n",
                               20),
                    // The NUL stays in the text, which then converts to nothing.
                    std::string("0.\0"
                                "5",
                                4)},
        DamagedFile{"NotUtf8", "[General]\nLeft=\xff\xfe\n", "\ufffd\ufffd"},
        DamagedFile{"HandWrittenList", "[General]\nLeft=0,5\n", ""},
        DamagedFile{"ByteArray", "[General]\nLeft=@ByteArray(0.5)\n", ""},
        DamagedFile{"BrokenVariant", "[General]\nLeft=@Variant(\\0\\0\\0\\x7f)\n", ""}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(StoreTest, StoreFileThatIsAFolderGivesTheDefaultAndTakesNoWrite) {
    // Makes a folder at the very path where the store expects its file.
    ASSERT_TRUE(QDir().mkpath(StoreFile()));
    EXPECT_EQ(TheUserStore().read("Left"), "");
    TheUserStore().write("Left", "0.5");
    EXPECT_TRUE(QFileInfo(StoreFile()).isDir());
    EXPECT_EQ(ReadElsewhere("Left"), "");
}

TEST_F(StoreTest, ConfigFolderThatCannotBeMadeTakesNoWrite) {
    QFile blocker(TempPath("blocker"));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    // A plain file stands where a parent folder is needed, which stops even the superuser, so no
    // capabilities have to be given up here.
    UseConfigHome(TempPath("blocker/config"));
    TheUserStore().write("Left", "0.5");
    EXPECT_EQ(ReadElsewhere("Left"), "");
    EXPECT_EQ(QFileInfo(TempPath("blocker")).size(), 0);
}

TEST_F(StoreTest, WriteIntoReadOnlyFolderLeavesTheOldFileWholeAndReadable) {
    TheUserStore().write("Left", "0.5");
    TheUserStore().write("Top", "0.25");
    const QByteArray before = StoreFileBytes();
    const auto writable = QFile::permissions(StoreFolder());
    ASSERT_TRUE(QFile::setPermissions(StoreFolder(), QFile::ReadOwner | QFile::ExeOwner));
    {
        // The block ends the object's life, and with it the reduced capabilities, before the
        // folder is made writable again. The skip returns from the test at once, so that branch
        // restores the permissions itself first.
        const PermissionChecksApplied checks;
        if (!checks.applied()) {
            QFile::setPermissions(StoreFolder(), writable);
            GTEST_SKIP() << "cannot give up the superuser's file permission overrides";
        }
        TheUserStore().write("Left", "0.75");
        TheUserStore().write("Decimal", "True");
    }
    ASSERT_TRUE(QFile::setPermissions(StoreFolder(), writable));
    EXPECT_EQ(StoreFileBytes(), before);
    // Hidden entries are listed too, so a scratch file left by the failed writes would show.
    EXPECT_EQ(QDir(StoreFolder()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
              QStringList{"Zentavo.conf"});
    EXPECT_EQ(ReadElsewhere("Left"), "0.5");
    EXPECT_EQ(ReadElsewhere("Top"), "0.25");
    EXPECT_EQ(ReadElsewhere("Decimal"), "");
}

TEST_F(StoreTest, UnreadableFileGivesTheDefaultAndStaysAsItWas) {
    const QByteArray stored = "[General]\nLeft=0.5\n";
    PutStoreFile(stored);
    ASSERT_TRUE(QFile::setPermissions(StoreFile(), QFileDevice::Permissions{}));
    {
        const PermissionChecksApplied checks;
        if (!checks.applied()) {
            GTEST_SKIP() << "cannot give up the superuser's file permission overrides";
        }
        EXPECT_EQ(TheUserStore().read("Left"), "");
        // A second read must not differ from the first after the failure.
        EXPECT_EQ(TheUserStore().read("Left"), "");
        // Writing a new file here would lose the Left that could not be read, so the write must be
        // dropped.
        TheUserStore().write("Top", "0.25");
    }
    ASSERT_TRUE(QFile::setPermissions(StoreFile(), QFile::ReadOwner | QFile::WriteOwner));
    EXPECT_EQ(StoreFileBytes(), stored);
}

}  // namespace
}  // namespace zentavo::settings
