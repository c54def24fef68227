#include <gtest/gtest.h>
#include <unistd.h>

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <string>
#include <vector>

#include "store_fixture.h"
#include "store_leftovers.h"

namespace zentavo::settings {
namespace {

using testing::StoreTest;

enum class Made { File, Link, Folder, OtherUsersFile };

struct Candidate {
    const char* name;
    Made made;
    int ageSecs;
    bool removed;
};

// Only what a write cut short leaves: a regular file of the user's own named exactly
// "Zentavo.conf." and six letters or digits, and more than a minute old.
const std::vector<Candidate> kCandidates = {
    {"Zentavo.conf.AbC123", Made::File, 120, true},
    {"Zentavo.conf.qWeRtY", Made::File, 3600 * 24, true},
    {"Zentavo.conf.YoUng1", Made::File, 10, false},
    {"Zentavo.conf.Ab12", Made::File, 120, false},
    {"Zentavo.conf.AbC1234", Made::File, 120, false},
    {"Zentavo.conf.Ab-123", Made::File, 120, false},
    {"Zentavo.conf.lock", Made::File, 120, false},
    {"Other.conf.AbC123", Made::File, 120, false},
    {"xZentavo.conf.AbC123", Made::File, 120, false},
    {"Zentavo.conf.LnK123", Made::Link, 120, false},
    {"Zentavo.conf.DiR123", Made::Folder, 120, false},
    {"Zentavo.conf.OtH123", Made::OtherUsersFile, 120, false},
};

TEST_F(StoreTest, LeftoversOfCutWritesAreRemovedAndNothingElse) {
    ASSERT_TRUE(QDir().mkpath(StoreFolder()));
    PutStoreFile("[General]\nLeft=0.5\n");
    const QString linkTarget = TempPath("target");
    {
        QFile target(linkTarget);
        ASSERT_TRUE(target.open(QIODevice::WriteOnly));
    }
    const QDateTime now = QDateTime::currentDateTime();
    for (const auto& [name, made, ageSecs, removed] : kCandidates) {
        const QString path = StoreFolder() + "/" + name;
        if (made == Made::Folder) {
            ASSERT_TRUE(QDir().mkpath(path));
        } else if (made == Made::Link) {
            ASSERT_TRUE(QFile::link(linkTarget, path));
        } else {
            QFile file(path);
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            file.write("[General]\n");
            file.flush();
            ASSERT_TRUE(file.setFileTime(now.addSecs(-ageSecs), QFileDevice::FileModificationTime));
        }
        if (made == Made::OtherUsersFile && ::chown(QFile::encodeName(path), 65534, 65534) != 0) {
            ASSERT_NE(::geteuid(), 0u) << "root could not give the file away";
            QFile::remove(path);  // a user cannot give files away: nothing to check
        }
    }
    RemoveStoreLeftovers();
    for (const auto& [name, made, ageSecs, removed] : kCandidates) {
        if (made == Made::OtherUsersFile && ::geteuid() != 0) {
            continue;
        }
        EXPECT_EQ(QFileInfo::exists(StoreFolder() + "/" + name) ||
                      QFileInfo(StoreFolder() + "/" + name).isSymLink(),
                  !removed)
            << name;
    }
    EXPECT_TRUE(QFileInfo::exists(linkTarget));
    EXPECT_EQ(StoreFileBytes(), "[General]\nLeft=0.5\n");
}

TEST_F(StoreTest, NoStoreFolderNoLeftovers) {
    RemoveStoreLeftovers();
    EXPECT_FALSE(QFileInfo::exists(ConfigHome()));
}

}  // namespace
}  // namespace zentavo::settings
