// The session's file: kept and read back for the user alone, through a link, never from a file
// of another user; each failure of a write said with its kind; the leftovers of cut writes
// removed, the user's files never.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <functional>
#include <string>
#include <vector>

#include "file_permissions.h"
#include "kept_session.h"
#include "replace_file.h"
#include "store_scratch.h"

namespace zentavo::settings {
namespace {

using testing::PermissionChecksApplied;

// Like the other sessions here it holds one value more than its second field says. A third has no
// finite decimal form, so reading back an equal session needs the text to carry the full precision
// of a double.
const Session kSession{"12", 2, {3, 1.0 / 3, 7}, {}};

class KeptSessionTest : public ::testing::Test {
  protected:
    void SetUp() override { ASSERT_TRUE(root_.isValid()); }
    // Neither level of this path exists when a test starts, so the first keep has to make both.
    QString Folder() const { return root_.filePath("state/Brovane"); }
    QString File() const { return Folder() + "/Zentavo.state"; }
    // A new SessionFile for each call, so that a read after a keep depends on what is on the disk
    // and not on anything the writing object remembers.
    SessionFile Kept() const { return SessionFile(File()); }

    // The mode is set explicitly after the write, so the umask of the process plays no part in it.
    // A failed ASSERT in here leaves only this function; the calling test goes on.
    void Put(const QString& path, const QByteArray& text,
             QFile::Permissions permissions = QFile::ReadOwner | QFile::WriteOwner) {
        ASSERT_TRUE(QDir().mkpath(QFileInfo(path).absolutePath()));
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        ASSERT_EQ(file.write(text), text.size());
        ASSERT_TRUE(file.setPermissions(permissions));
    }

    QTemporaryDir root_;
};

// stat follows links, so for a link this is the mode of its target. A file that cannot be examined
// gives 0, which never equals the 0600 the tests expect.
mode_t ModeOf(const QString& path) {
    struct stat status {};
    return ::stat(QFile::encodeName(path).constData(), &status) == 0 ? status.st_mode & 0777 : 0;
}

TEST_F(KeptSessionTest, KeptWholeForTheUserAlone) {
    EXPECT_FALSE(Kept().read());
    EXPECT_EQ(Kept().keep(kSession), std::nullopt);
    EXPECT_EQ(Kept().read(), kSession);
    EXPECT_EQ(ModeOf(File()), 0600u);
    EXPECT_EQ(QDir(Folder()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
              QStringList{"Zentavo.state"});
}

// A dotfiles user's link: read through it, written through it, and it stays a link.
TEST_F(KeptSessionTest, ReadAndWrittenThroughALink) {
    const QString target = root_.filePath("dotfiles/zentavo.state");
    Put(target, QByteArray::fromStdString(SessionText({"", 1, {9, 0}, {}})));
    ASSERT_TRUE(QDir().mkpath(Folder()));
    ASSERT_TRUE(QFile::link(target, File()));
    EXPECT_EQ(Kept().read(), (Session{"", 1, {9, 0}, {}}));
    EXPECT_EQ(Kept().keep(kSession), std::nullopt);
    EXPECT_TRUE(QFileInfo(File()).isSymLink());
    // Reading the target by its own path shows that the write landed there and did not replace the
    // link.
    EXPECT_EQ(SessionFile(target).read(), kSession);
    EXPECT_EQ(ModeOf(target), 0600u);
}

// A sound file of another user brings nothing back, whatever its mode.
TEST_F(KeptSessionTest, ForeignFileBringsNothingBack) {
    // The file is readable by everyone and its text is valid, so its owner is the one thing left
    // to refuse it for.
    Put(File(), QByteArray::fromStdString(SessionText(kSession)),
        QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther);
    if (::chown(QFile::encodeName(File()).constData(), 65534, 65534) != 0) {
        GTEST_SKIP() << "only root can give a file to another user";
    }
    EXPECT_FALSE(Kept().read());
}

struct Unkeepable {
    const char* name;
    std::function<void(const QString& file)> make;
    StoreFailure failure;
    const char* reason;
    // Set for a case that fails only through file permissions; it is skipped when the superuser's
    // override cannot be given up, since the write would then succeed.
    bool needsPermissionChecks = false;
};

void PrintTo(const Unkeepable& c, std::ostream* os) {
    *os << c.name;
}

class SessionNotKept : public KeptSessionTest, public ::testing::WithParamInterface<Unkeepable> {};

TEST_P(SessionNotKept, SaysWhyAndLeavesTheOldFile) {
    Put(File(), QByteArray::fromStdString(SessionText({"", 1, {9, 0}, {}})));
    const auto bytesBefore = [&] {
        QFile file(File());
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    };
    const QByteArray before = bytesBefore();
    GetParam().make(File());
    std::optional<StoreProblem> problem;
    {
        // The block limits the loss of capabilities to the keep itself: the case is set up before
        // it and the checks on the files run after it. The problem is declared outside so that it
        // outlives the block.
        const PermissionChecksApplied checks;
        if (GetParam().needsPermissionChecks && !checks.applied()) {
            GTEST_SKIP() << "the permission checks could not be applied";
        }
        problem = Kept().keep(kSession);
    }
    // The folder is made writable again before the first ASSERT, which may return early; otherwise
    // a normal user's temporary folder could not be removed at the end.
    QFile::setPermissions(Folder(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    ASSERT_TRUE(problem);
    EXPECT_EQ(problem->failure, GetParam().failure);
    EXPECT_EQ(problem->reason, GetParam().reason);
    EXPECT_EQ(problem->folder, QFile::encodeName(Folder()).toStdString());
    // The Fifo case has no old file left to compare, and bytesBefore would block on opening a fifo
    // that nobody writes to.
    if (GetParam().failure == StoreFailure::NotWritten) {
        EXPECT_EQ(bytesBefore(), before);
        EXPECT_EQ(QDir(Folder()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
                  QStringList{"Zentavo.state"});
    }
}

INSTANTIATE_TEST_SUITE_P(
    Failures, SessionNotKept,
    ::testing::Values(Unkeepable{"Fifo",
                                 [](const QString& file) {
                                     // mkfifo fails on a name that exists, so the old file has to
                                     // go first.
                                     QFile::remove(file);
                                     ASSERT_EQ(::mkfifo(QFile::encodeName(file).constData(), 0600),
                                               0);
                                 },
                                 StoreFailure::NotRegularFile, ""},
                      Unkeepable{"ReadOnlyFolder",
                                 [](const QString& file) {
                                     // Without the write bit no new file can be made in the folder
                                     // and none renamed, while the old file can still be found and
                                     // read.
                                     ASSERT_TRUE(
                                         QFile::setPermissions(QFileInfo(file).absolutePath(),
                                                               QFile::ReadOwner | QFile::ExeOwner));
                                 },
                                 StoreFailure::NotWritten, "Permission denied", true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(KeptSessionTest, FolderThatCannotBeMadeIsNamed) {
    // A plain file takes the place of the parent folder, so making the folder below it fails with
    // the system's "Not a directory".
    Put(root_.filePath("state"), "a file where a folder should be");
    const auto problem = Kept().keep(kSession);
    ASSERT_TRUE(problem);
    EXPECT_EQ(problem->failure, StoreFailure::FolderNotMade);
    EXPECT_EQ(problem->reason, "Not a directory");
    EXPECT_EQ(problem->path, QFile::encodeName(Folder()).toStdString());
}

TEST(KeptSession, NoHomeFolderKeepsNothing) {
    const auto problem = SessionFile(std::nullopt).keep(kSession);
    ASSERT_TRUE(problem);
    EXPECT_EQ(problem->failure, StoreFailure::NoHome);
    EXPECT_FALSE(SessionFile(std::nullopt).read());
}

// A full disk: the new file cannot be filled; the old one stays whole, and nothing is left
// beside it. Made with a small file system of the test's own, which only root can mount.
TEST_F(KeptSessionTest, FullDiskIsSaidAndTheOldFileStays) {
    // The order matters: the process first gets a mount namespace of its own, then makes every
    // mount in it private. Without the second step a shared root would pass the mount below on to
    // the rest of the system. The first condition that fails skips the test.
    if (::geteuid() != 0 || ::unshare(CLONE_NEWNS) != 0 ||
        ::mount("none", "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0) {
        GTEST_SKIP() << "a file system of the test's own needs root";
    }
    ASSERT_TRUE(QDir().mkpath(Folder()));
    ASSERT_EQ(
        ::mount("tmpfs", QFile::encodeName(Folder()).constData(), "tmpfs", 0, "size=64k,mode=0700"),
        0);
    const Session small{"", 1, {9, 0}, {}};
    ASSERT_EQ(Kept().keep(small), std::nullopt);
    // Written in full, a third takes some 18 characters, so 8001 of them come to about 144,000
    // bytes, more than twice the 65,536 that the file system holds. The small session fits and
    // serves as the old file.
    const Session large{"", 8000, std::vector<double>(8001, 1.0 / 3), {}};
    const auto problem = Kept().keep(large);
    ASSERT_TRUE(problem);
    EXPECT_EQ(problem->failure, StoreFailure::NotWritten);
    EXPECT_EQ(problem->reason, "No space left on device");
    EXPECT_EQ(Kept().read(), small);
    EXPECT_EQ(QDir(Folder()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
              QStringList{"Zentavo.state"});
    ::umount(QFile::encodeName(Folder()).constData());
}

TEST_F(KeptSessionTest, FillThatFailsLeavesTheOldFileAndNothingBeside) {
    Put(File(), "old");
    // The callback leaves a half-written new file and then returns a text, which means failure.
    // ReplaceFile has to hand that text on as the reason, remove the half and never let it take
    // the old file's name.
    const auto problem = ReplaceFile(File(), [](const QString& fresh, const QString&) {
        QFile file(fresh);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("half");
        return std::optional<std::string>("it went wrong");
    });
    ASSERT_TRUE(problem);
    EXPECT_EQ(problem->reason, "it went wrong");
    QFile file(File());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), "old");
    EXPECT_EQ(QDir(Folder()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
              QStringList{"Zentavo.state"});
}

void SetAge(const QString& path, int ageSecs) {
    const timespec then{::time(nullptr) - ageSecs, 0};
    const timespec times[2] = {then, then};
    // Without AT_SYMLINK_NOFOLLOW the age of a link would be set on its target instead.
    ASSERT_EQ(
        ::utimensat(AT_FDCWD, QFile::encodeName(path).constData(), times, AT_SYMLINK_NOFOLLOW), 0);
}

struct Leftover {
    const char* name;
    QByteArray text;
    QFile::Permissions permissions;
    int ageSecs;
    bool removed;
};

const QFile::Permissions kUserOnly = QFile::ReadOwner | QFile::WriteOwner;
const QFile::Permissions kReadable = kUserOnly | QFile::ReadGroup | QFile::ReadOther;

// The session's earlier writer left "Zentavo.state.XXXXXX" (mkstemp: mode 0600) when killed
// between its write and its rename, empty or holding the start of a session; only those go,
// once a minute old. A file the user named so, or made otherwise, stays.
const std::vector<Leftover> kLeftovers = {
    {"Zentavo.state.AbC123", "zentavo-session 1\ncount 1\n", kUserOnly, 120, true},
    {"Zentavo.state.x9Y8z7", "", kUserOnly, 3600, true},
    {"Zentavo.state.YoUng1", "zentavo-session 1\n", kUserOnly, 10, false},
    {"Zentavo.state.backup", "my notes", kUserOnly, 120, false},
    // The user's own copy of the session, which `cp -p` leaves with the file's mode.
    {"Zentavo.state.backup", "zentavo-session 1\ncount 1\n", kUserOnly, 120, false},
    {"Zentavo.state.OpEn12", "zentavo-session 1\n", kReadable, 120, false},
    {"Zentavo.state.Ab12", "zentavo-session 1\n", kUserOnly, 120, false},
    {"Zentavo.state.AbC1234", "zentavo-session 1\n", kUserOnly, 120, false},
    {"Other.state.AbC123", "zentavo-session 1\n", kUserOnly, 120, false},
};

TEST_F(KeptSessionTest, LeftoversOfCutWritesGoAndNothingElse) {
    ASSERT_EQ(Kept().keep(kSession), std::nullopt);
    for (const Leftover& leftover : kLeftovers) {
        const QString path = Folder() + "/" + leftover.name;
        Put(path, leftover.text, leftover.permissions);
        // The age comes last because writing the file sets its modification time to now.
        SetAge(path, leftover.ageSecs);
    }
    const QString scratch = Folder() + "/Zentavo.state.zentavo-write-AbC123";
    ASSERT_TRUE(QDir().mkpath(scratch));
    Put(scratch + "/new.state", "zentavo-session 1\n");
    Put(scratch + "/new.state.QwErTy", "zentavo-session 1\n");
    // Making files in a folder renews the folder's time, so it is aged after they are in place.
    // They stay new themselves, yet the folder must go with them.
    SetAge(scratch, 120);
    const QString link = Folder() + "/Zentavo.state.LiNk12";
    // The link has a leftover's name and age and points to a leftover, so only its being a link
    // can keep it.
    ASSERT_TRUE(QFile::link(Folder() + "/Zentavo.state.AbC123", link));
    SetAge(link, 120);

    Kept().removeLeftovers();
    for (const Leftover& leftover : kLeftovers) {
        EXPECT_EQ(QFileInfo::exists(Folder() + "/" + leftover.name), !leftover.removed)
            << leftover.name;
    }
    EXPECT_FALSE(QFileInfo::exists(scratch));
    // exists() follows links and would be false here, as the target has just been removed;
    // isSymLink looks at the link itself.
    EXPECT_TRUE(QFileInfo(link).isSymLink());
    EXPECT_EQ(Kept().read(), kSession);
}

}  // namespace
}  // namespace zentavo::settings
