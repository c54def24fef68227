// What the store's path is decides whether it is read and written: a regular file, or a link
// that ends at one, is; anything else is never opened, so that nothing blocks on it and no
// write replaces it.
#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <unistd.h>

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <cstring>
#include <functional>
#include <string>

#include "settings_store.h"
#include "store_fixture.h"

namespace zentavo::settings {
namespace {

using testing::StoreTest;

// Long enough for a loaded machine, short enough that a read blocked on a FIFO fails soon.
constexpr int kHelperTimeoutMs = 10000;

// The file type bits of what is at path, without following a link.
mode_t TypeAt(const QString& path) {
    struct stat status {};
    return ::lstat(QFile::encodeName(path).constData(), &status) == 0 ? status.st_mode & S_IFMT : 0;
}

bool MakeFifo(const QString& path) {
    return ::mkfifo(QFile::encodeName(path).constData(), 0600) == 0;
}

// A character device like the null device, made where the test wants it (root only).
bool MakeDevice(const QString& path) {
    return ::mknod(QFile::encodeName(path).constData(), S_IFCHR | 0600, makedev(1, 3)) == 0;
}

bool MakeSocket(const QString& path) {
    const QByteArray native = QFile::encodeName(path);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    if (static_cast<std::size_t>(native.size()) >= sizeof(address.sun_path)) {
        return false;
    }
    std::memcpy(address.sun_path, native.constData(), static_cast<std::size_t>(native.size()));
    const int socket = ::socket(AF_UNIX, SOCK_STREAM, 0);
    const bool bound = socket >= 0 && ::bind(socket, reinterpret_cast<const sockaddr*>(&address),
                                             sizeof(address)) == 0;
    ::close(socket);
    return bound;
}

bool MakeLink(const QString& target, const QString& path) {
    return QFile::link(target, path);
}

struct NotAFile {
    const char* name;
    // Makes the node at the store's path, maybe through `elsewhere`, a folder beside it.
    std::function<bool(const QString& store, const QString& elsewhere)> make;
    mode_t type;  // what stays at the store's path
};

void PrintTo(const NotAFile& kind, std::ostream* out) {
    *out << kind.name;
}

class StoreNotAFileTest : public StoreTest, public ::testing::WithParamInterface<NotAFile> {
  protected:
    void SetUp() override {
        StoreTest::SetUp();
        ASSERT_TRUE(QDir().mkpath(StoreFolder()));
        ASSERT_TRUE(QDir().mkpath(TempPath("elsewhere")));
        if (!GetParam().make(StoreFile(), TempPath("elsewhere"))) {
            GTEST_SKIP() << "cannot make " << GetParam().name << ": " << std::strerror(errno);
        }
    }
};

// Another program reads and writes it (as the calculator and the key player would), then
// this one: neither blocks, neither finds values, and the node stays as it was.
TEST_P(StoreNotAFileTest, HoldsNoValuesAndIsNeverWrittenThrough) {
    const QStringList elsewhereBefore = QDir(TempPath("elsewhere")).entryList(QDir::System);
    QElapsedTimer clock;
    clock.start();
    EXPECT_EQ(RunHelper({"read", "Left"}, kHelperTimeoutMs), "");
    RunHelper({"write", "Left", "0.5"}, kHelperTimeoutMs);
    EXPECT_EQ(RunHelper({"read", "Left"}, kHelperTimeoutMs), "");
    EXPECT_LT(clock.elapsed(), kHelperTimeoutMs);

    EXPECT_EQ(TypeAt(StoreFile()), GetParam().type);
    EXPECT_EQ(QDir(TempPath("elsewhere")).entryList(QDir::System), elsewhereBefore);
    EXPECT_EQ(QDir(StoreFolder())
                  .entryList(QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot),
              QStringList{"Zentavo.conf"});
    if (::testing::Test::HasFailure()) {
        return;  // blocked already: this process would block as well
    }
    EXPECT_EQ(TheUserStore().read("Left"), "");
    const WriteResult written = TheUserStore().write("Left", "0.5");
    ASSERT_TRUE(written.problem);
    EXPECT_EQ(written.problem->failure, StoreFailure::NotRegularFile);
    EXPECT_NE(ProblemText(*written.problem).find(" is not a regular file"), std::string::npos);
    EXPECT_EQ(TypeAt(StoreFile()), GetParam().type);
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, StoreNotAFileTest,
    ::testing::Values(
        NotAFile{"Fifo", [](const QString& store, const QString&) { return MakeFifo(store); },
                 S_IFIFO},
        NotAFile{"Device", [](const QString& store, const QString&) { return MakeDevice(store); },
                 S_IFCHR},
        NotAFile{"Socket", [](const QString& store, const QString&) { return MakeSocket(store); },
                 S_IFSOCK},
        NotAFile{"DanglingLink",
                 [](const QString& store, const QString& elsewhere) {
                     return MakeLink(elsewhere + "/missing.conf", store);
                 },
                 S_IFLNK},
        NotAFile{"LinkToAFifo",
                 [](const QString& store, const QString& elsewhere) {
                     return MakeFifo(elsewhere + "/fifo") && MakeLink(elsewhere + "/fifo", store);
                 },
                 S_IFLNK},
        NotAFile{"LinkToADevice",
                 [](const QString& store, const QString& elsewhere) {
                     return MakeDevice(elsewhere + "/null") && MakeLink(elsewhere + "/null", store);
                 },
                 S_IFLNK},
        NotAFile{"LinkToAFolder",
                 [](const QString& store, const QString& elsewhere) {
                     return QDir().mkpath(elsewhere + "/folder") &&
                            MakeLink(elsewhere + "/folder", store);
                 },
                 S_IFLNK}),
    [](const auto& info) { return std::string(info.param.name); });

struct LinkedStore {
    const char* name;
    QString target;  // as the link names it, relative to the store's folder or absolute
    bool chained;    // through a second link in between
};

void PrintTo(const LinkedStore& link, std::ostream* out) {
    *out << link.name;
}

class LinkedStoreTest : public StoreTest, public ::testing::WithParamInterface<LinkedStore> {};

// A store kept in a dotfiles folder and linked into place: the values go to the file the
// link ends at, and the link stays a link.
TEST_P(LinkedStoreTest, IsReadAndWrittenThroughTheLink) {
    const QString dotfiles = TempPath("dotfiles");
    ASSERT_TRUE(QDir().mkpath(dotfiles));
    ASSERT_TRUE(QDir().mkpath(StoreFolder()));
    {
        QFile kept(dotfiles + "/Zentavo.conf");
        ASSERT_TRUE(kept.open(QIODevice::WriteOnly));
        kept.write("[General]\nTop=0.25\n");
    }
    QString target =
        GetParam().target == "absolute" ? dotfiles + "/Zentavo.conf" : GetParam().target;
    if (GetParam().chained) {
        ASSERT_TRUE(QFile::link(target, dotfiles + "/middle.conf"));
        target = dotfiles + "/middle.conf";
    }
    ASSERT_TRUE(QFile::link(target, StoreFile()));

    EXPECT_EQ(TheUserStore().read("Top"), "0.25");
    EXPECT_TRUE(TheUserStore().write("Left", "0.5").stored());
    WriteElsewhere("Decimal", "True");

    const QString firstLink = GetParam().chained ? "/middle.conf" : "/Zentavo.conf";
    EXPECT_EQ(QFileInfo(StoreFile()).symLinkTarget(), dotfiles + firstLink);
    EXPECT_EQ(TypeAt(dotfiles + "/Zentavo.conf"), S_IFREG);
    QFile kept(dotfiles + "/Zentavo.conf");
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
    const QByteArray bytes = kept.readAll();
    EXPECT_TRUE(bytes.contains("Left=0.5") && bytes.contains("Decimal=True") &&
                bytes.contains("Top=0.25"))
        << bytes.toStdString();
    EXPECT_EQ(ReadElsewhere("Left"), "0.5");
    const QStringList inDotfiles = GetParam().chained ? QStringList{"middle.conf", "Zentavo.conf"}
                                                      : QStringList{"Zentavo.conf"};
    EXPECT_EQ(QDir(dotfiles).entryList(QDir::AllEntries | QDir::System | QDir::Hidden |
                                       QDir::NoDotAndDotDot),
              inDotfiles);
    EXPECT_EQ(QDir(StoreFolder())
                  .entryList(QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot),
              QStringList{"Zentavo.conf"});
}

INSTANTIATE_TEST_SUITE_P(Links, LinkedStoreTest,
                         ::testing::Values(LinkedStore{"Absolute", "absolute", false},
                                           LinkedStore{"Relative", "../../dotfiles/Zentavo.conf",
                                                       false},
                                           LinkedStore{"Chained", "absolute", true}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace zentavo::settings
