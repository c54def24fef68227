#include <gtest/gtest.h>

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <string>
#include <vector>

#include "settings_store.h"
#include "store_fixture.h"

namespace zentavo::settings {
namespace {

using testing::StoreTest;

qint64 ModifiedMsecs(const QString& path) {
    return QFileInfo(path).lastModified().toMSecsSinceEpoch();
}

// The calculator and the key player run side by side on one store: each read must see the
// other's last write, including one that keeps the file's size.
TEST_F(StoreTest, WritesOfEachProgramAreSeenByTheOthersNextRead) {
    struct Turn {
        std::string name;
        std::string here;
        std::string there;
    };
    const std::vector<Turn> turns = {
        {"Decimal", "False", "True"},
        {"OnTop", "1", "0"},
        {"Left", "0.25", "0.75"},
        {"Decimal", "True", "False"},
    };
    for (const auto& [name, here, there] : turns) {
        TheUserStore().write(name, here);
        ASSERT_EQ(TheUserStore().read(name), here);
        EXPECT_EQ(ReadElsewhere(name), here) << name;
        WriteElsewhere(name, there);
        EXPECT_EQ(TheUserStore().read(name), there) << name;
    }
    EXPECT_TRUE(QFileInfo(StoreFile()).isFile());
}

// QSettings parses a file again only when its size or its modification time in whole
// milliseconds differs from what it saw last; a write that gave the file a time it already
// had would go unseen by the other program.
TEST_F(StoreTest, EveryWriteLeavesTheFileNewerThanBefore) {
    TheUserStore().write("OnTop", "1");
    const qint64 ahead = QDateTime::currentMSecsSinceEpoch() + 3600 * 1000;
    {
        QFile file(StoreFile());
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        ASSERT_TRUE(file.setFileTime(QDateTime::fromMSecsSinceEpoch(ahead),
                                     QFileDevice::FileModificationTime));
    }
    qint64 previous = ModifiedMsecs(StoreFile());
    ASSERT_EQ(previous, ahead);
    for (int i = 0; i < 20; ++i) {
        TheUserStore().write("OnTop", i % 2 == 0 ? "0" : "1");
        const qint64 modified = ModifiedMsecs(StoreFile());
        EXPECT_GT(modified, previous) << "write " << i;
        previous = modified;
    }
}

}  // namespace
}  // namespace zentavo::settings
