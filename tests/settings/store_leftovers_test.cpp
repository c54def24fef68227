#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <string>
#include <vector>

#include "settings_store.h"
#include "store_fixture.h"
#include "store_leftovers.h"
#include "store_scratch.h"

namespace zentavo::settings {
namespace {

using testing::StoreTest;

// What a write killed on the way can leave in its scratch folder: the new file, QSettings's
// temporary file, its lock and the locks taken to remove stale ones, QFile::copy's file.
const QStringList kWrittenInScratch = {
    "new.conf",       "new.conf.AbC123",
    "new.conf.lock",  "new.conf.lock.rmlock",
    "qt_temp.XyZ789", "new.conf.lock.rmlock.rmlock.rmlock.rmlock.rmlock.rmlock.rmlock",
};

void SetAge(const QString& path, int ageSecs) {
    const timespec then{::time(nullptr) - ageSecs, 0};
    const timespec times[2] = {then, then};
    ASSERT_EQ(
        ::utimensat(AT_FDCWD, QFile::encodeName(path).constData(), times, AT_SYMLINK_NOFOLLOW), 0);
}

void PutFile(const QString& path) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("[General]\nLeft=0.5\n");
}

// A scratch folder as a killed write leaves it, with `extra` files put there by the user.
void PutScratchFolder(const QString& path, const QStringList& extra = {}) {
    ASSERT_TRUE(QDir().mkpath(path));
    for (const QString& name : kWrittenInScratch + extra) {
        PutFile(path + "/" + name);
    }
}

enum class Made { File, Link, Scratch, ScratchWithUsersFile, OtherUsersScratch };

struct Candidate {
    const char* name;
    Made made;
    int ageSecs;
    bool removed;
};

// Only what a write cut short leaves: a folder of the user's own named exactly
// "Zentavo.conf.zentavo-write-" and six letters or digits, more than a minute old, holding
// only what a write puts there. Files of any name beside the store are the user's: a name
// of the temporary files QSettings used to leave there may be one the user chose.
const std::vector<Candidate> kCandidates = {
    {"Zentavo.conf.zentavo-write-AbC123", Made::Scratch, 120, true},
    {"Zentavo.conf.zentavo-write-qWeRtY", Made::Scratch, 3600 * 24, true},
    {"Zentavo.conf.zentavo-write-YoUng1", Made::Scratch, 10, false},
    {"Zentavo.conf.zentavo-write-Ab12", Made::Scratch, 120, false},
    {"Zentavo.conf.zentavo-write-AbC1234", Made::Scratch, 120, false},
    {"Zentavo.conf.zentavo-write-Ab-123", Made::Scratch, 120, false},
    {"Other.conf.zentavo-write-AbC123", Made::Scratch, 120, false},
    {"xZentavo.conf.zentavo-write-AbC123", Made::Scratch, 120, false},
    {"Zentavo.conf.zentavo-write-UsEr12", Made::ScratchWithUsersFile, 120, false},
    {"Zentavo.conf.zentavo-write-OtH123", Made::OtherUsersScratch, 120, false},
    {"Zentavo.conf.zentavo-write-FiLe12", Made::File, 120, false},
    {"Zentavo.conf.zentavo-write-LnK123", Made::Link, 120, false},
    {"Zentavo.conf.backup", Made::File, 120, false},
    {"Zentavo.conf.bak001", Made::File, 3600 * 24, false},
    {"Zentavo.conf.AbC123", Made::File, 120, false},
    {"Zentavo.conf.lock", Made::File, 120, false},
    {"Zentavo.conf.lock.rmlock", Made::File, 120, false},
};

TEST_F(StoreTest, LeftoversOfCutWritesAreRemovedAndNothingElse) {
    PutStoreFile("[General]\nLeft=0.5\n");
    const QString linkTarget = TempPath("target");
    PutScratchFolder(linkTarget);
    for (const auto& [name, made, ageSecs, removed] : kCandidates) {
        const QString path = StoreFolder() + "/" + name;
        switch (made) {
            case Made::File:
                PutFile(path);
                break;
            case Made::Link:
                ASSERT_TRUE(QFile::link(linkTarget, path));
                break;
            case Made::Scratch:
            case Made::OtherUsersScratch:
                PutScratchFolder(path);
                break;
            case Made::ScratchWithUsersFile:
                PutScratchFolder(path, {"notes.txt"});
                break;
        }
        if (made == Made::OtherUsersScratch &&
            ::chown(QFile::encodeName(path), 65534, 65534) != 0) {
            ASSERT_NE(::geteuid(), 0u) << "root could not give the folder away";
            QDir(path).removeRecursively();  // a user cannot give files away: nothing to check
        }
        SetAge(path, ageSecs);
    }
    RemoveStoreLeftovers();
    for (const auto& [name, made, ageSecs, removed] : kCandidates) {
        const QFileInfo left(StoreFolder() + "/" + name);
        if (made == Made::OtherUsersScratch && ::geteuid() != 0) {
            continue;
        }
        EXPECT_EQ(left.exists() || left.isSymLink(), !removed) << name;
        if (made == Made::ScratchWithUsersFile) {
            EXPECT_TRUE(QFileInfo::exists(left.filePath() + "/notes.txt"));
        } else if (made == Made::Scratch && !removed) {
            EXPECT_EQ(QDir(left.filePath()).entryList(QDir::Files).size(), kWrittenInScratch.size())
                << name;
        }
    }
    EXPECT_EQ(QDir(linkTarget).entryList(QDir::Files).size(), kWrittenInScratch.size());
    EXPECT_EQ(StoreFileBytes(), "[General]\nLeft=0.5\n");
}

// A store linked from a dotfiles folder is written beside the file the link ends at, so a
// write cut short leaves its folder there.
TEST_F(StoreTest, LeftoversBesideALinkedStoresFileAreRemoved) {
    const QString dotfiles = TempPath("dotfiles");
    ASSERT_TRUE(QDir().mkpath(dotfiles));
    ASSERT_TRUE(QDir().mkpath(StoreFolder()));
    PutFile(dotfiles + "/zentavo.ini");
    ASSERT_TRUE(QFile::link(dotfiles + "/zentavo.ini", StoreFile()));
    const QString leftover = dotfiles + "/zentavo.ini.zentavo-write-AbC123";
    PutScratchFolder(leftover);
    SetAge(leftover, 120);

    RemoveStoreLeftovers();
    EXPECT_FALSE(QFileInfo::exists(leftover));
    EXPECT_TRUE(QFileInfo(dotfiles + "/zentavo.ini").isFile());
    EXPECT_TRUE(QFileInfo(StoreFile()).isSymLink());
}

// The folder a write makes, as a write killed after QSettings wrote its file leaves it.
TEST_F(StoreTest, AKilledWritesFolderIsRemoved) {
    ASSERT_TRUE(TheUserStore().write("Left", "0.5").stored());
    const auto scratch = MakeScratchFolder(StoreFile());
    ASSERT_TRUE(scratch);
    {
        QSettings written(ScratchFile(*scratch, StoreFile()), QSettings::IniFormat);
        written.setValue("Left", "0.75");
    }
    ASSERT_TRUE(QFileInfo(ScratchFile(*scratch, StoreFile())).isFile());
    SetAge(*scratch, 120);

    RemoveStoreLeftovers();
    EXPECT_EQ(QDir(StoreFolder()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
              QStringList{"Zentavo.conf"});
    EXPECT_EQ(TheUserStore().read("Left"), "0.5");
}

TEST_F(StoreTest, NoStoreFolderNoLeftovers) {
    RemoveStoreLeftovers();
    EXPECT_FALSE(QFileInfo::exists(ConfigHome()));
}

}  // namespace
}  // namespace zentavo::settings
