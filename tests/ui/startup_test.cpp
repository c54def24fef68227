/*
 * Runs the calculator program as a child process in temporary folders and judges it from outside,
 * by the lock file, exit status, standard error and the files it leaves behind. Some tests instead
 * call the lock and platform functions directly in this process. A typical test makes the folders,
 * prepares a Calculator, starts it and waits until the lock file names its process; only then does
 * it signal it, start a second one or look at files. Each method ending in _data fills the rows
 * that the method of the same name fetches. Rows that need another user's files or processes are
 * skipped unless the test runs as root.
 */
#include <fcntl.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QProcess>
#include <QRegularExpression>
#include <QSettings>
#include <QSysInfo>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>
#include <cerrno>
#include <cstring>
#include <memory>
#include <optional>
#include <vector>

#include "forward_channel.h"
#include "forward_listener.h"
#include "instance_lock.h"
#include "platform_choice.h"

namespace {

// A calculator program started with its own configuration and runtime folders.
class Calculator {
  public:
    // Starts from the test's own environment and overrides what would tie the child to the real
    // user: settings and lock go to the given folders, and the offscreen platform needs no
    // display. Nothing runs until the test calls process().start(), so variables and arguments can
    // still be changed.
    Calculator(const QString& configDir, const QString& runtimeDir) {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("XDG_CONFIG_HOME", configDir);
        env.insert("XDG_RUNTIME_DIR", runtimeDir);
        env.insert("QT_QPA_PLATFORM", "offscreen");
        process_.setProcessEnvironment(env);
        process_.setProgram(QStringLiteral(ZENTAVO_PROGRAM));
    }
    // Before start(): `value` for the variable `name`, or no such variable when it is null.
    void setVariable(const QString& name, const QString& value) {
        // processEnvironment() returns a copy, so the change counts only once it is set again
        // below. A child that already runs keeps the environment it was started with.
        QProcessEnvironment env = process_.processEnvironment();
        if (value.isNull()) {
            env.remove(name);
        } else {
            // An empty but non-null value lands here and leaves the variable set to nothing, which
            // a program can tell from a missing one.
            env.insert(name, value);
        }
        process_.setProcessEnvironment(env);
    }
    // A failed QVERIFY returns from the test at once, so this is what ends the child then. kill()
    // sends SIGKILL, which leaves the program no chance to clean up. The wait makes sure that it
    // is gone before the temporary folders, declared earlier in the tests and so destroyed later,
    // are removed.
    ~Calculator() {
        if (process_.state() != QProcess::NotRunning) {
            process_.kill();
            process_.waitForFinished();
        }
    }
    QProcess& process() { return process_; }

  private:
    QProcess process_;
};

// Polls for up to 200 x 25 ms = 5 s until the first line of the lock file is `pid`. The number is
// compared, not just the file's presence, because several tests put a stale or foreign lock there
// first. The file is opened anew on each try, since a takeover may replace it. A first line that
// is no number reads as 0 and matches no running process.
bool WaitForLock(const QString& lockFile, qint64 pid) {
    for (int tries = 0; tries < 200; ++tries) {
        QFile file(lockFile);
        if (file.open(QIODevice::ReadOnly) && file.readLine().trimmed().toLongLong() == pid) {
            return true;
        }
        // Unlike a plain sleep, this keeps the event loop going, so the QProcess objects go on
        // collecting output and noticing exits.
        QTest::qWait(25);
    }
    return false;
}

// Hidden and System are needed to see dot files, sockets and FIFOs, which a plain listing leaves
// out; without them a test could take a folder for empty while a socket is still in it. The names
// come sorted, so they can be compared with a fixed list.
QStringList Contents(const QString& dir) {
    return QDir(dir).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden |
                               QDir::System);
}

// A file as a run that ended a while ago left it.
void PutOldFile(const QString& path, const QByteArray& contents) {
    // The checks in this helper return only from the helper when they fail: the test is marked as
    // failed, but its caller goes on.
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(contents), contents.size());
    // The bytes must reach the file before its time is set. Left in the buffer, they would be
    // written on closing and make the file new again.
    QVERIFY(file.flush());
    QVERIFY(file.setFileTime(QDateTime::currentDateTime().addSecs(-120),
                             QFileDevice::FileModificationTime));
}

// A file that cannot be opened gives the same empty result as an empty file, so callers use it
// where the file is known to exist.
QByteArray FileBytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// lstat() does not follow links, so a link to a private folder does not pass. The mask 07777 also
// covers the set-user, set-group and sticky bits: mode 0700 passes, while 0755 and 01700 do not. A
// missing path gives false.
bool IsPrivateFolder(const QString& path) {
    struct stat status {};
    return ::lstat(QFile::encodeName(path).constData(), &status) == 0 && S_ISDIR(status.st_mode) &&
           status.st_uid == ::geteuid() && (status.st_mode & 07777) == 0700;
}

bool GiveAway(const QString& path) {
    return ::lchown(QFile::encodeName(path).constData(), 65534, 65534) == 0;
}

// Sets environment variables for as long as it lives (a null value unsets one).
class Variables {
  public:
    // The old value is saved before it is changed. Each name may be listed only once: a second
    // entry would save the first one's change, and the destructor, which goes in the same order,
    // would restore that last.
    explicit Variables(const QList<QPair<QByteArray, QString>>& values) {
        for (const auto& [name, value] : values) {
            saved_.append({name, qEnvironmentVariableIsSet(name.constData())
                                     ? std::optional(qgetenv(name.constData()))
                                     : std::nullopt});
            if (value.isNull()) {
                qunsetenv(name.constData());
            } else {
                qputenv(name.constData(), QFile::encodeName(value));
            }
        }
    }
    ~Variables() {
        for (const auto& [name, value] : saved_) {
            if (value) {
                qputenv(name.constData(), *value);
            } else {
                qunsetenv(name.constData());
            }
        }
    }
    // A copy would put the old values back a second time, perhaps after somebody else has set new
    // ones.
    Variables(const Variables&) = delete;
    Variables& operator=(const Variables&) = delete;

  private:
    // Without a value for a variable that was not set, so that it is unset again and not left
    // behind as an empty one.
    QList<QPair<QByteArray, std::optional<QByteArray>>> saved_;
};

// The lines of standard error in which the calculator reports arguments.
QStringList ArgumentReports(const QByteArray& err) {
    // Other messages on standard error, such as Qt's own, do not begin with this prefix and drop
    // out, as does the empty piece after the last line feed. The tests can therefore compare the
    // whole list.
    return QString::fromUtf8(err).split(u'\n').filter(QRegularExpression("^zentavo: "));
}

}  // namespace

// Qt Test runs the private slots in the order of declaration and calls a test once for each row of
// its _data slot. Each test makes its own temporary folders, so no row depends on what an earlier
// one left.
class StartupTest : public QObject {
    Q_OBJECT

  private slots:
    void secondStartEndsAtOnce_data();
    void secondStartEndsAtOnce();
    void aCalculatorThatCannotListenSaysSo();
    void idleConnectionsDoNotWearTheCalculatorOut();
    void lockOfACrashedRunDoesNotBlock();
    void holderThatIsNoCalculatorIsTakenOver_data();
    void holderThatIsNoCalculatorIsTakenOver();
    void noLockToBeHadDoesNotBlock();
    void unreadableLockIsTakenOver_data();
    void unreadableLockIsTakenOver();
    void lockNotOfTheUsersOwnIsNotObeyed_data();
    void lockNotOfTheUsersOwnIsNotObeyed();
    void lockIsWhereOnlyTheUserMayEnter_data();
    void lockIsWhereOnlyTheUserMayEnter();
    void foldersPlantedByAnotherUserLetOneCalculatorRun();
    void signalsCloseLikeTheCloseBox_data();
    void signalsCloseLikeTheCloseBox();
    void leftoversOfACutWriteAreRemovedAtStart();
    void platformChoice_data();
    void platformChoice();
    void noPlatformEndsWithOneLine_data();
    void noPlatformEndsWithOneLine();
    void helpAndVersionNeedNoDisplayNorLock_data();
    void helpAndVersionNeedNoDisplayNorLock();
    void otherArgumentsStopTheStart_data();
    void otherArgumentsStopTheStart();
};

// A socket's address holds at most 107 bytes of path: the runtime folder may be longer.
void StartupTest::secondStartEndsAtOnce_data() {
    QTest::addColumn<int>("length");  // of the runtime folder's path, 0 for a short one
    QTest::newRow("a short runtime folder") << 0;
    // This is over the limit before the slash and the socket's name are even added.
    QTest::newRow("a runtime folder of 120 characters") << 120;
}

void StartupTest::secondStartEndsAtOnce() {
    QFETCH(int, length);
    QTemporaryDir config;
    QTemporaryDir root;
    // The folder's name is padded with the letter r until the whole path has `length` characters.
    // With a root path of 20 characters that makes 120 - 20 - 1 = 99 letters, the 1 being the
    // slash between them.
    const QString runtimePath =
        length == 0 ? root.path() : root.filePath(QString(length - root.path().size() - 1, u'r'));
    QVERIFY(QDir().mkpath(runtimePath));
    // mkpath() leaves the mode to the umask, and a runtime folder that others may enter is passed
    // over for the lock, as lockIsWhereOnlyTheUserMayEnter shows. The lock would then not be where
    // this test looks.
    QVERIFY(
        QFile::setPermissions(runtimePath, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    const QDir runtime(runtimePath);
    const QString lockFile = runtime.filePath("zentavo.lock");
    Calculator first(config.path(), runtime.path());
    first.process().start();
    QVERIFY(first.process().waitForStarted());
    // The second start has to wait for this. Started earlier, it might get the lock itself and
    // become the calculator that stays.
    QVERIFY(WaitForLock(lockFile, first.process().processId()));
    // Taken before the second start, to show afterwards that it added no file to the configuration
    // folder and removed none.
    const QStringList configBefore = Contents(config.path());

    Calculator second(config.path(), runtime.path());
    QElapsedTimer clock;
    clock.start();
    second.process().start();
    // The wait allows more than the 2 s demanded below, so that a start that is merely slow fails
    // with its measured time in the message, not as a bare timeout.
    QVERIFY(second.process().waitForFinished(5000));
    QVERIFY2(clock.elapsed() < 2000, qPrintable(QString::number(clock.elapsed())));
    QCOMPARE(second.process().exitStatus(), QProcess::NormalExit);
    QCOMPARE(second.process().exitCode(), 0);
    QCOMPARE(Contents(config.path()), configBefore);

    // The first one runs on, and still holds the lock.
    QTest::qWait(100);
    QCOMPARE(first.process().state(), QProcess::Running);
    QVERIFY(WaitForLock(lockFile, first.process().processId()));
    // A calculator that cannot listen says so on standard error, so silence here also shows that
    // the long path gave it no trouble.
    QVERIFY(!first.process().readAllStandardError().contains("zentavo:"));
}

// What keeps a second start from being heard is said when the calculator starts, not left
// for the second start to find.
void StartupTest::aCalculatorThatCannotListenSaysSo() {
    QTemporaryDir config;
    QTemporaryDir runtime;
    // A folder where the socket should be makes bind() fail with EADDRINUSE, whose text the
    // expected message quotes. A folder, unlike a stale socket, is not removed by a plain
    // unlink().
    QVERIFY(QDir(runtime.path()).mkdir("zentavo.socket"));
    Calculator calculator(config.path(), runtime.path());
    calculator.process().start();
    QVERIFY(calculator.process().waitForStarted());
    QVERIFY(WaitForLock(runtime.filePath("zentavo.lock"), calculator.process().processId()));
    const QString expected = QStringLiteral(
                                 "zentavo: cannot listen at %1 (Address already in use): a "
                                 "second start cannot bring this calculator forward\n")
                                 .arg(runtime.filePath("zentavo.socket"));
    QByteArray said;
    // The macro evaluates its condition again and again, and each read empties the buffer of the
    // process, so the pieces are collected until a line is complete. The comparison below then
    // covers everything said so far.
    QTRY_VERIFY((said += calculator.process().readAllStandardError()).contains('\n'));
    QCOMPARE(QString::fromUtf8(said), expected);
    // waitForFinished() gives false when the time runs out, so this means that the calculator
    // still runs after 300 ms: being unable to listen does not stop it.
    QVERIFY(!calculator.process().waitForFinished(300));
}

// Connections of the user's that never send a request (1,020 of them, at the usual limit of
// 1,024 descriptors, took every descriptor there was): the calculator holds a few and drops
// them soon, a second start is still heard, and a close still saves.
void StartupTest::idleConnectionsDoNotWearTheCalculatorOut() {
    QTemporaryDir config;
    QTemporaryDir runtime;
    const QString lockFile = runtime.filePath("zentavo.lock");
    Calculator calculator(config.path(), runtime.path());
    // Runs in the child between fork and exec, and the limit survives the exec. With 64
    // descriptors instead of the usual 1,024, the 200 connections below are more than enough to
    // use them all up if the calculator kept each one.
    calculator.process().setChildProcessModifier([] {
        const rlimit few{64, 64};
        // _exit() leaves the child without running the exit handlers it inherited from this test
        // process.
        if (::setrlimit(RLIMIT_NOFILE, &few) != 0) {
            ::_exit(3);
        }
    });
    calculator.process().start();
    QVERIFY(calculator.process().waitForStarted());
    QVERIFY(WaitForLock(lockFile, calculator.process().processId()));

    const QByteArray socket = QFile::encodeName(runtime.filePath("zentavo.socket"));
    // The lock file does not prove that the socket is there yet, so the test waits for that too.
    // Connecting earlier would fail and leave no idle connection to test with.
    QTRY_VERIFY(QFileInfo(QFile::decodeName(socket)).exists());
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    // Copies no terminator: the zero bytes from the initialisation above provide it. This needs a
    // path shorter than sun_path, which holds for the short temporary folder used here.
    std::memcpy(address.sun_path, socket.constData(), std::size_t(socket.size()));
    std::vector<int> idle;
    for (int i = 0; i < 200; ++i) {
        // Non-blocking, because connect() on a local socket would otherwise wait once the
        // listener's queue is full. Here it fails at once, and that descriptor is closed and not
        // counted as idle.
        const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
        if (::connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof(address)) == 0) {
            idle.push_back(fd);
        } else {
            ::close(fd);
        }
    }
    QVERIFY(!idle.empty());

    // The idle connections are still open on this side, so the second start has to get through in
    // spite of them.
    Calculator second(config.path(), runtime.path());
    second.process().start();
    QVERIFY(second.process().waitForFinished(5000));
    QCOMPARE(second.process().exitCode(), 0);
    // On a connection that is still open and silent, recv() fails with EAGAIN; once the other side
    // has closed it, recv() gives 0 or another error such as a reset. So EAGAIN alone means not
    // hung up yet. MSG_PEEK leaves whatever might be there unread, so the check can be repeated.
    const auto allHungUp = [&idle] {
        return std::all_of(idle.begin(), idle.end(), [](int fd) {
            char byte = 0;
            return ::recv(fd, &byte, 1, MSG_DONTWAIT | MSG_PEEK) >= 0 || errno != EAGAIN;
        });
    };
    QTRY_VERIFY_WITH_TIMEOUT(allHungUp(), 10000);

    // Saving the settings needs free descriptors, so an orderly end with the placement stored
    // shows that the calculator still had some.
    QCOMPARE(::kill(pid_t(calculator.process().processId()), SIGTERM), 0);
    QVERIFY(calculator.process().waitForFinished(10000));
    for (const int fd : idle) {
        ::close(fd);
    }
    QCOMPARE(calculator.process().exitStatus(), QProcess::NormalExit);
    QCOMPARE(calculator.process().exitCode(), 0);
    const QSettings settings(config.filePath("Brovane/Zentavo.conf"), QSettings::IniFormat);
    QVERIFY(settings.contains("Left") && settings.contains("Top"));
}

void StartupTest::lockOfACrashedRunDoesNotBlock() {
    QTemporaryDir config;
    QTemporaryDir runtime;
    const QString lockFile = runtime.filePath("zentavo.lock");
    {
        // The inner block ends the first calculator's object before the next one starts; only its
        // lock file outlives it.
        Calculator crashed(config.path(), runtime.path());
        crashed.process().start();
        QVERIFY(crashed.process().waitForStarted());
        QVERIFY(WaitForLock(lockFile, crashed.process().processId()));
        // SIGKILL cannot be caught, so the lock file stays behind with the number of a process
        // that no longer exists.
        crashed.process().kill();
        QVERIFY(crashed.process().waitForFinished());
    }
    // Makes sure that there is a leftover lock. Without one, the start below would prove nothing.
    QVERIFY(QFile::exists(lockFile));

    Calculator next(config.path(), runtime.path());
    next.process().start();
    QVERIFY(next.process().waitForStarted());
    // The leftover file is there from the beginning, so only the new process number in it shows
    // that the lock was taken over.
    QVERIFY(WaitForLock(lockFile, next.process().processId()));
    QVERIFY(!next.process().waitForFinished(300));
}

// What a lock left by a calculator that did not end cleanly looks like once its process
// number has passed to another program: a process that is alive but is no calculator of the
// user's. The start takes the lock over, and the stand-in is left alone: the request to come
// forward goes over the forward socket, where no stand-in answers.
void StartupTest::holderThatIsNoCalculatorIsTakenOver_data() {
    QTest::addColumn<QString>("name");  // of the stand-in's executable
    QTest::addColumn<bool>("otherUser");
    QTest::newRow("another user's process") << "sleep" << true;
    QTest::newRow("another user's program named zentavo") << "zentavo" << true;
    QTest::newRow("a program of this user named zentavo") << "zentavo" << false;
    QTest::newRow("another program of this user") << "sleep" << false;
}

void StartupTest::holderThatIsNoCalculatorIsTakenOver() {
    QFETCH(QString, name);
    QFETCH(bool, otherUser);
    // Changing to another user in the child takes root. The two rows for this user's own programs
    // run without it.
    if (otherUser && ::geteuid() != 0) {
        QSKIP("needs root to run a program as another user");
    }
    QTemporaryDir folder;
    QTemporaryDir config;
    QTemporaryDir runtime;
    // Another user must reach the program.
    QVERIFY(QFile::setPermissions(folder.path(), QFile::ReadOwner | QFile::WriteOwner |
                                                     QFile::ExeOwner | QFile::ReadOther |
                                                     QFile::ExeOther));
    const QString program = folder.filePath(name);
    // A copy under the wanted name gives a process whose executable is called that, whatever it
    // really does. This is how a program named zentavo that is no calculator comes about.
    QVERIFY(QFile::copy(QStringLiteral("/bin/sleep"), program));
    QProcess standIn;
    if (otherUser) {
        standIn.setChildProcessModifier([] {
            // The group goes first: once the user has been changed, the process no longer has the
            // right to change its group.
            if (::setgid(65534) != 0 || ::setuid(65534) != 0) {
                ::_exit(3);
            }
        });
    }
    // Sleeps for 30 seconds, longer than this test normally takes, so that the process named in
    // the lock is alive all the while.
    standIn.start(program, {"30"});
    QVERIFY(standIn.waitForStarted());
    const QString lockFile = runtime.filePath("zentavo.lock");
    // Written in the form QLockFile uses: process number, program name and host name, a line each.
    // The host has to be this machine's, since a process number can only be checked where the
    // process would run.
    PutOldFile(lockFile, QByteArray::number(standIn.processId()) + "\nzentavo\n" +
                             QSysInfo::machineHostName().toUtf8() + "\n");

    Calculator calculator(config.path(), runtime.path());
    calculator.process().start();
    QVERIFY(calculator.process().waitForStarted());
    QVERIFY(WaitForLock(lockFile, calculator.process().processId()));
    QVERIFY(!calculator.process().waitForFinished(300));
    // Shows that the takeover neither ended nor otherwise signalled the process to death; it is
    // killed only now, by the test.
    QCOMPARE(standIn.state(), QProcess::Running);
    standIn.kill();
    standIn.waitForFinished();
}

void StartupTest::noLockToBeHadDoesNotBlock() {
    QTemporaryDir runtime;
    const QString held = runtime.filePath("zentavo.lock");
    // ClaimSoleInstance has three outcomes, all seen in this test: a lock that is held, null when
    // another holds it, and an object that is not locked when no lock can be made. `first` must
    // stay alive for the second claim, because destroying a QLockFile releases its lock.
    const auto first = zentavo::app::ClaimSoleInstance(held);
    QVERIFY(first && first->isLocked());
    QVERIFY(!zentavo::app::ClaimSoleInstance(held));

    // A runtime folder that is gone: the calculator runs, unlocked.
    const auto unlocked = zentavo::app::ClaimSoleInstance(runtime.filePath("gone/zentavo.lock"));
    // Null would tell the caller that another calculator runs and keep this one from starting, so
    // the two cases must stay apart.
    QVERIFY(unlocked);
    QVERIFY(!unlocked->isLocked());
}

// A crash between the lock's creation and its first write, or a damaged file, leaves a lock
// whose owner cannot be read; QLockFile with no stale time would obey it for ever.
void StartupTest::unreadableLockIsTakenOver_data() {
    QTest::addColumn<QByteArray>("contents");
    QTest::newRow("empty") << QByteArray();
    QTest::newRow("garbage") << QByteArray("garbage\n");
    // The length is given because the first byte is zero: without it, QByteArray would stop there
    // and the row would be the same as the empty one.
    QTest::newRow("binary") << QByteArray("\x00\xff\x13\x37\n\x01", 6);
    // Neither 0 nor a negative number names a single process: kill() takes them for process
    // groups, so asking whether such an owner lives could get a misleading yes.
    QTest::newRow("process number 0") << QByteArray("0\nzentavo\nhost\n");
    QTest::newRow("negative process number") << QByteArray("-12\nzentavo\nhost\n");
}

void StartupTest::unreadableLockIsTakenOver() {
    QFETCH(QByteArray, contents);
    QTemporaryDir runtime;
    const QString path = runtime.filePath("zentavo.lock");
    PutOldFile(path, contents);
    const auto lock = zentavo::app::ClaimSoleInstance(path);
    // Both checks are needed: null would mean that the unreadable lock was obeyed, an unlocked
    // object that it was given up on instead of replaced.
    QVERIFY(lock);
    QVERIFY(lock->isLocked());
    // Taken, it stops the next start again.
    QVERIFY(!zentavo::app::ClaimSoleInstance(path));
}

// Whatever else is at the lock's path is no lock of a calculator of this user's, even when it
// names a live process: it is set aside and the lock taken.
void StartupTest::lockNotOfTheUsersOwnIsNotObeyed_data() {
    QTest::addColumn<QString>("kind");
    QTest::newRow("another user's") << "another user's";
    QTest::newRow("a FIFO") << "fifo";
    QTest::newRow("a link to a live lock") << "link";
}

void StartupTest::lockNotOfTheUsersOwnIsNotObeyed() {
    QFETCH(QString, kind);
    QTemporaryDir runtime;
    QTemporaryDir elsewhere;
    const QString path = runtime.filePath("zentavo.lock");
    // A live lock: this test process holds it.
    const auto live = zentavo::app::ClaimSoleInstance(elsewhere.filePath("zentavo.lock"));
    QVERIFY(live && live->isLocked());
    if (kind == "another user's") {
        if (::geteuid() != 0) {
            QSKIP("needs root to give a file to another user");
        }
        // The contents name this test process, which is alive, so nothing but the file's owner can
        // be the reason for setting it aside.
        PutOldFile(path, FileBytes(elsewhere.filePath("zentavo.lock")));
        QVERIFY(GiveAway(path));
    } else if (kind == "fifo") {
        // Opening a FIFO for reading blocks until somebody writes to it, so a claim that simply
        // read the file would hang here.
        QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
    } else {
        QVERIFY(QFile::link(elsewhere.filePath("zentavo.lock"), path));
    }
    const auto lock = zentavo::app::ClaimSoleInstance(path);
    QVERIFY(lock);
    QVERIFY(lock->isLocked());
    // isFile() follows links and would be true for a link to a lock as well, hence the second
    // condition. Together they show that the FIFO or link was replaced by a real file.
    QVERIFY(QFileInfo(path).isFile() && !QFileInfo(path).isSymLink());
    QCOMPARE(QFileInfo(path).ownerId(), ::geteuid());
    // In the link row, the claim must set aside the link alone; the lock it points to belongs to
    // its holder and has to survive.
    QVERIFY(live->isLocked() && QFileInfo::exists(elsewhere.filePath("zentavo.lock")));
}

// The lock's folder is the runtime folder when only the user may enter it, else the login
// manager's runtime folder of the user when that is so, else a folder of the calculator's own
// in the user's cache folder, made when missing; else there is none.
void StartupTest::lockIsWhereOnlyTheUserMayEnter_data() {
    QTest::addColumn<QString>("runtime");   // private, open, link, relative or unset
    QTest::addColumn<QString>("login");     // private, open, another user's or nothing
    QTest::addColumn<QString>("cache");     // what is at the cache folder's place before
    QTest::addColumn<QString>("expected");  // runtime, login, cache or none
    const auto row = [](const char* name, const char* runtime, const char* login, const char* cache,
                        const char* expected) {
        QTest::newRow(name) << runtime << login << cache << expected;
    };
    // The rows go down the order of preference: first the runtime folder, then what makes it unfit
    // and leads to the login folder, then to the cache folder, and last what leaves no folder at
    // all.
    row("private runtime folder", "private", "private", "nothing", "runtime");
    row("no runtime folder, the login's", "unset", "private", "nothing", "login");
    row("runtime folder open to others", "open", "private", "nothing", "login");
    row("runtime folder is a link", "link", "nothing", "nothing", "cache");
    row("runtime folder is a relative path", "relative", "nothing", "nothing", "cache");
    row("no runtime folder at all", "unset", "nothing", "nothing", "cache");
    row("the login's folder of another user", "unset", "another user's", "nothing", "cache");
    row("the login's folder open to others", "unset", "open", "nothing", "cache");
    row("cache folder made before", "unset", "nothing", "private", "cache");
    row("cache folder's parent missing", "unset", "nothing", "no parent", "cache");
    // An unfit cache folder has nothing after it to fall back on, and it is not put right either:
    // this row and the next two end without a path.
    row("cache folder of another user", "unset", "nothing", "another user's", "none");
    row("cache folder open to others", "unset", "nothing", "open", "none");
    row("cache folder is a link", "unset", "nothing", "link", "none");
    row("no home folder", "unset", "nothing", "unset", "none");
}

void StartupTest::lockIsWhereOnlyTheUserMayEnter() {
    QFETCH(QString, runtime);
    QFETCH(QString, login);
    QFETCH(QString, cache);
    QFETCH(QString, expected);
    if ((login == "another user's" || cache == "another user's") && ::geteuid() != 0) {
        QSKIP("needs root to give a folder to another user");
    }
    QTemporaryDir root;
    // What the link rows point to. It is a proper private folder, so being a link is the one thing
    // that can rule such a path out.
    const QString target = root.filePath("private");
    QVERIFY(QDir().mkpath(target));
    QVERIFY(QFile::setPermissions(target, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    // Gives whether the folder could be made as asked. Any word but "link", "open" and "another
    // user's" leaves a private folder of mode 0700.
    const auto makeFolder = [&](const QString& path, const QString& how) {
        if (how == "link") {
            return QFile::link(target, path);
        }
        const bool made = ::mkdir(QFile::encodeName(path).constData(), 0700) == 0;
        if (how == "open") {
            // chmod() sets the full mode, whereas the mode given to mkdir() is cut by the umask:
            // with 022, asking for 0777 would give 0755.
            return made && ::chmod(QFile::encodeName(path).constData(), 0777) == 0;
        }
        if (how == "another user's") {
            return made && GiveAway(path);
        }
        return made;
    };
    zentavo::app::LockFolders folders{root.filePath("runtime"), root.filePath("login"),
                                      root.filePath("cache/zentavo-host")};
    // A relative runtime path names a private folder in the current one, which is not used.
    const QString current = QDir::currentPath();
    // Makes the relative path "runtime" lead to a folder that exists and is private, so that it
    // can only be refused for being relative.
    QVERIFY(QDir::setCurrent(root.path()));
    if (runtime == "relative") {
        folders.runtime = "runtime";
        QVERIFY(makeFolder(root.filePath("runtime"), "private"));
    } else if (runtime == "unset") {
        folders.runtime.clear();
    } else {
        QVERIFY(makeFolder(folders.runtime, runtime));
    }
    if (login != "nothing") {
        QVERIFY(makeFolder(folders.loginRuntime, login));
    }
    if (cache == "unset") {
        folders.cache.clear();
    } else if (cache != "no parent") {
        // The "no parent" row skips even this, so that InstanceLockPath has to make both levels.
        // With "nothing", the parent is there and the folder itself is missing.
        QVERIFY(QDir().mkpath(root.filePath("cache")));
        if (cache != "nothing") {
            QVERIFY(makeFolder(folders.cache, cache));
        }
    }
    const QString path = zentavo::app::InstanceLockPath(folders);
    // Put back right after the call under test, since the current folder of the whole process was
    // changed and the temporary one is removed at the end.
    QVERIFY(QDir::setCurrent(current));
    if (expected == "none") {
        QCOMPARE(path, QString());
        return;
    }
    // `folders` still holds the paths handed to the function, so the expected word picks the very
    // path that should have been chosen.
    const QString folder = expected == "runtime" ? folders.runtime
                           : expected == "login" ? folders.loginRuntime
                                                 : folders.cache;
    QCOMPARE(path, folder + "/zentavo.lock");
    // Checked after the call because the cache folder may have been made by it; one made too open
    // would fail here.
    QVERIFY(IsPrivateFolder(folder));
}

// Without a runtime folder, the calculator used to keep its lock in the temporary folder,
// where another user can make first what it would use (the lock itself, the calculator's
// folder, Qt's runtime folder): the calculator then ran without a lock, and so did every
// other start of the user's, side by side.
void StartupTest::foldersPlantedByAnotherUserLetOneCalculatorRun() {
    if (::geteuid() != 0) {
        QSKIP("needs root to plant files of another user");
    }
    QTemporaryDir config;
    QTemporaryDir temp;
    QTemporaryDir home;
    const auto live = zentavo::app::ClaimSoleInstance(temp.filePath("live.lock"));
    QVERIFY(live && live->isLocked());
    const QString planted = temp.filePath("zentavo.lock");
    // The planted lock names this live test process. A calculator that obeyed it would end at
    // once, and the wait for its lock below would fail.
    PutOldFile(planted, FileBytes(temp.filePath("live.lock")));
    QVERIFY(GiveAway(planted));
    for (const QString& folder :
         {QStringLiteral("zentavo-%1").arg(::geteuid()), QStringLiteral("runtime-root")}) {
        QVERIFY(QDir(temp.path()).mkdir(folder) && GiveAway(temp.filePath(folder)));
    }
    // Null values remove the two folder variables, so the calculator has to find a place by
    // itself; TMPDIR leads it to the planted files, HOME to an empty folder. This must run before
    // start().
    const auto setUp = [&](Calculator& calculator) {
        calculator.setVariable("XDG_RUNTIME_DIR", QString());
        calculator.setVariable("XDG_CACHE_HOME", QString());
        calculator.setVariable("TMPDIR", temp.path());
        calculator.setVariable("HOME", home.path());
    };
    // The empty path only sets XDG_RUNTIME_DIR to nothing in the constructor; setUp() then removes
    // the variable altogether.
    Calculator first(config.path(), QString());
    setUp(first);
    first.process().start();
    QVERIFY(first.process().waitForStarted());
    // The login manager's runtime folder, where there is one, else the cache folder.
    const QString login = QStringLiteral("/run/user/%1").arg(::geteuid());
    // Follows the same order of preference as the calculator does. Where the machine has a private
    // login folder for this user, the lock is made in that real folder and not in a temporary one.
    const QString lockFile =
        IsPrivateFolder(login)
            ? login + "/zentavo.lock"
            : home.filePath(".cache/zentavo-" + QSysInfo::machineHostName() + "/zentavo.lock");
    QVERIFY(WaitForLock(lockFile, first.process().processId()));

    Calculator second(config.path(), QString());
    setUp(second);
    second.process().start();
    QVERIFY(second.process().waitForFinished(5000));
    QCOMPARE(second.process().exitStatus(), QProcess::NormalExit);
    QCOMPARE(second.process().exitCode(), 0);
    QCOMPARE(first.process().state(), QProcess::Running);
}

// SIGTERM, SIGHUP (a session's end, a terminal that goes) and SIGINT (Ctrl+C in the terminal
// that started it) close the window as its close box does: the placement is saved by the
// window's rules, the lock is let go, status 0.
void StartupTest::signalsCloseLikeTheCloseBox_data() {
    QTest::addColumn<int>("signal");
    QTest::addColumn<QByteArray>("stored");  // the settings file before, "fifo" for a FIFO
    QTest::addColumn<bool>("placementSaved");
    QTest::newRow("SIGTERM") << int(SIGTERM) << QByteArray() << true;
    QTest::newRow("SIGHUP") << int(SIGHUP) << QByteArray() << true;
    QTest::newRow("SIGINT") << int(SIGINT) << QByteArray() << true;
    // A settings file that turns the saving off: the keys for the placement must then be missing
    // after the close.
    QTest::newRow("SIGTERM, start always at the same place")
        << int(SIGTERM) << QByteArray("[General]\nPosition=False\n") << false;
    // Nothing to read, nothing written, and neither blocks.
    QTest::newRow("SIGTERM, settings file is a FIFO")
        << int(SIGTERM) << QByteArray("fifo") << false;
}

void StartupTest::signalsCloseLikeTheCloseBox() {
    QFETCH(int, signal);
    QFETCH(QByteArray, stored);
    QFETCH(bool, placementSaved);
    QTemporaryDir config;
    QTemporaryDir runtime;
    const QString settingsFile = config.filePath("Brovane/Zentavo.conf");
    // Made beforehand so that the settings file or the FIFO can be put there before the calculator
    // starts.
    QVERIFY(QDir(config.path()).mkdir("Brovane"));
    if (stored == "fifo") {
        QCOMPARE(::mkfifo(QFile::encodeName(settingsFile).constData(), 0600), 0);
    } else if (!stored.isEmpty()) {
        PutOldFile(settingsFile, stored);
    }
    const QString lockFile = runtime.filePath("zentavo.lock");
    Calculator calculator(config.path(), runtime.path());
    calculator.process().start();
    QVERIFY(calculator.process().waitForStarted());
    QVERIFY(WaitForLock(lockFile, calculator.process().processId()));

    QCOMPARE(::kill(static_cast<pid_t>(calculator.process().processId()), signal), 0);
    // A calculator that blocked on the FIFO, at reading or at writing, would run out this time and
    // fail here.
    QVERIFY(calculator.process().waitForFinished(10000));
    // A process that a signal ended by default is reported as CrashExit, so NormalExit shows that
    // the signal was handled and the program left by its own way out.
    QCOMPARE(calculator.process().exitStatus(), QProcess::NormalExit);
    QCOMPARE(calculator.process().exitCode(), 0);
    // After a kill the file would still be there, as in lockOfACrashedRunDoesNotBlock; its absence
    // shows that the lock was released.
    QVERIFY(!QFileInfo::exists(lockFile));
    if (stored == "fifo") {
        // The path must still lead to something that is no regular file: saving by renaming a new
        // file over it would have replaced the FIFO. The return below also keeps this test from
        // opening the FIFO as settings.
        QVERIFY(QFileInfo::exists(settingsFile) && !QFileInfo(settingsFile).isFile());
        return;
    }
    const QSettings settings(settingsFile, QSettings::IniFormat);
    QCOMPARE(settings.contains("Left") && settings.contains("Top"), placementSaved);
}

void StartupTest::leftoversOfACutWriteAreRemovedAtStart() {
    QTemporaryDir config;
    QTemporaryDir runtime;
    QVERIFY(QDir(config.path()).mkdir("Brovane"));
    const QString leftover = config.filePath("Brovane/Zentavo.conf.zentavo-write-AbC123");
    // This leftover is a folder with a file in it, so removing it takes more than deleting one
    // file.
    QVERIFY(QDir().mkpath(leftover));
    PutOldFile(leftover + "/new.conf", "[General]\nLeft=0.5\n");
    // The session's earlier writer left its temporary file when killed before the rename.
    const QString sessionLeftover = config.filePath("state/Brovane/Zentavo.state.XyZ789");
    QVERIFY(QDir().mkpath(QFileInfo(sessionLeftover).path()));
    PutOldFile(sessionLeftover, "zentavo-session 1\ncount 0\n");
    QVERIFY(QFile::setPermissions(sessionLeftover, QFile::ReadOwner | QFile::WriteOwner));
    // Sets both access and modification time to 120 s ago. For the folder this has to come after
    // PutOldFile(), because making a file in a folder renews the folder's own modification time.
    const timespec old{::time(nullptr) - 120, 0};
    const timespec times[2] = {old, old};
    for (const QString& path : {leftover, sessionLeftover}) {
        QCOMPARE(::utimensat(AT_FDCWD, QFile::encodeName(path).constData(), times, 0), 0);
    }
    Calculator calculator(config.path(), runtime.path());
    // Moves the state folder to where the second leftover was put; otherwise the calculator would
    // look in the real user's.
    calculator.setVariable("XDG_STATE_HOME", config.filePath("state"));
    calculator.process().start();
    QVERIFY(calculator.process().waitForStarted());
    // The lock or the start itself does not tell when the removal is done, so both paths are
    // polled, each for up to 10 s.
    QTRY_VERIFY_WITH_TIMEOUT(!QFileInfo::exists(leftover), 10000);
    QTRY_VERIFY_WITH_TIMEOUT(!QFileInfo::exists(sessionLeftover), 10000);
    QVERIFY(!calculator.process().waitForFinished(100));
}

// X11 first on a Wayland session that has it, Wayland after it; the user's choice stands.
void StartupTest::platformChoice_data() {
    QTest::addColumn<QString>("chosen");    // QT_QPA_PLATFORM before
    QTest::addColumn<QString>("argument");  // -platform's value, "" for none
    QTest::addColumn<QString>("waylandDisplay");
    QTest::addColumn<QString>("sessionType");
    QTest::addColumn<QString>("display");
    QTest::addColumn<QString>("tried");     // what Qt will try
    QTest::addColumn<QString>("variable");  // QT_QPA_PLATFORM after
    QTest::newRow("Wayland with Xwayland") << ""
                                           << ""
                                           << "wayland-0"
                                           << "wayland"
                                           << ":0"
                                           << "xcb;wayland"
                                           << "xcb;wayland";
    QTest::newRow("Wayland session type only") << ""
                                               << ""
                                               << ""
                                               << "wayland"
                                               << ":1"
                                               << "xcb;wayland"
                                               << "xcb;wayland";
    QTest::newRow("Wayland without X11") << ""
                                         << ""
                                         << "wayland-0"
                                         << "wayland"
                                         << ""
                                         << "wayland"
                                         << "wayland";
    QTest::newRow("the user's choice stands") << "wayland"
                                              << ""
                                              << "wayland-0"
                                              << "wayland"
                                              << ":0"
                                              << "wayland"
                                              << "wayland";
    // The one row where the two results differ: the argument decides what Qt tries, xcb, while the
    // variable keeps the user's wayland.
    QTest::newRow("-platform stands over all") << "wayland"
                                               << "xcb"
                                               << "wayland-0"
                                               << "wayland"
                                               << ":0"
                                               << "xcb"
                                               << "wayland";
    QTest::newRow("X11 session") << ""
                                 << ""
                                 << ""
                                 << "x11"
                                 << ":0"
                                 << "xcb"
                                 << "xcb";
    QTest::newRow("no session at all") << ""
                                       << ""
                                       << ""
                                       << ""
                                       << ""
                                       << "xcb"
                                       << "xcb";
}

void StartupTest::platformChoice() {
    QFETCH(QString, chosen);
    QFETCH(QString, argument);
    QFETCH(QString, waylandDisplay);
    QFETCH(QString, sessionType);
    QFETCH(QString, display);
    // ChoosePlatform works on the environment of the process it runs in, here the test's own. This
    // object sets up the row and puts everything back when the row ends, including what the
    // function itself wrote to QT_QPA_PLATFORM.
    const Variables variables({{"QT_QPA_PLATFORM", chosen},
                               {"WAYLAND_DISPLAY", waylandDisplay},
                               {"XDG_SESSION_TYPE", sessionType},
                               {"DISPLAY", display}});
    const QString tried = zentavo::app::ChoosePlatform(
        argument.isEmpty() ? std::nullopt : std::optional(argument.toStdString()));
    // QTEST compares with the row's column of that name. Both results are checked: the list
    // returned and the variable left behind.
    QTEST(tried, "tried");
    QTEST(qEnvironmentVariable("QT_QPA_PLATFORM"), "variable");
}

// Where no platform on the list starts, Qt would abort (status 134, a core file) with a
// message that blames the installation.
void StartupTest::noPlatformEndsWithOneLine_data() {
    QTest::addColumn<QStringList>("variables");  // NAME=value; every display variable else unset
    QTest::addColumn<QString>("line");
    QTest::newRow("no display at all")
        << QStringList{}
        << "zentavo: cannot open a window: tried X11 (no DISPLAY); the "
           "calculator needs a graphical session (X11 or Wayland)";
    // With two dead displays, both must appear in the message in the order they were tried, X11
    // before Wayland.
    QTest::newRow("a dead X11 display and a dead Wayland one")
        << QStringList{"DISPLAY=:77", "WAYLAND_DISPLAY=zentavo-test-none"}
        << "zentavo: cannot open a window: tried X11 on :77, then Wayland on zentavo-test-none; "
           "the calculator needs a graphical session (X11 or Wayland)";
    QTest::newRow("a platform whose plugin is missing")
        << QStringList{"QT_QPA_PLATFORM=nosuchplatform"}
        << "zentavo: cannot open a window: tried Qt platform \"nosuchplatform\" (its Qt plugin "
           "is not installed); the calculator needs a graphical session (X11 or Wayland)";
    QTest::newRow("Wayland chosen, none there")
        << QStringList{"QT_QPA_PLATFORM=wayland"}
        << "zentavo: cannot open a window: tried Wayland (no WAYLAND_DISPLAY); the calculator "
           "needs a graphical session (X11 or Wayland)";
}

void StartupTest::noPlatformEndsWithOneLine() {
    QFETCH(QStringList, variables);
    QFETCH(QString, line);
    QTemporaryDir config;
    QTemporaryDir runtime;
    Calculator calculator(config.path(), runtime.path());
    // Also takes away the offscreen platform that the constructor set; with it the calculator
    // would start without any display. The row's own variables come after this, or they would be
    // removed again.
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "XDG_SESSION_TYPE", "QT_QPA_PLATFORM"}) {
        calculator.setVariable(name, QString());
    }
    for (const QString& variable : variables) {
        // Splits at the first equals sign only: "DISPLAY=:77" gives DISPLAY and :77, and a value
        // with a further equals sign would stay whole.
        calculator.setVariable(variable.section(u'=', 0, 0), variable.section(u'=', 1));
    }
    calculator.process().start();
    QVERIFY(calculator.process().waitForFinished(10000));
    // An abort would show as CrashExit, so this and status 1 together tell an orderly refusal from
    // Qt's own way of ending.
    QCOMPARE(calculator.process().exitStatus(), QProcess::NormalExit);
    QCOMPARE(calculator.process().exitCode(), 1);
    // The whole of standard error is compared, so an additional message from Qt would fail the
    // test as well.
    QCOMPARE(QString::fromUtf8(calculator.process().readAllStandardError()), line + u'\n');
    // The lock and the forward socket went with it, and nothing was stored.
    QCOMPARE(Contents(runtime.path()), QStringList());
    QCOMPARE(Contents(config.path()), QStringList());
}

void StartupTest::helpAndVersionNeedNoDisplayNorLock_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("out");  // all of it, or its first line for the usage
    // ZENTAVO_VERSION has to be a string literal, since it is joined with its neighbours at
    // compile time.
    const QString version = QStringLiteral("zentavo " ZENTAVO_VERSION "\n");
    const QString usage = QStringLiteral("Usage: zentavo [--help | --version] [Qt options]\n");
    QTest::newRow("--version") << QStringList{"--version"} << version;
    QTest::newRow("--help") << QStringList{"--help"} << usage;
    QTest::newRow("-h") << QStringList{"-h"} << usage;
    QTest::newRow("after Qt's options") << QStringList{"-platform", "xcb", "--version"} << version;
    QTest::newRow("after an unknown argument") << QStringList{"extra", "--help"} << usage;
    // With both asked for, the one that comes first decides, so the version is printed and no
    // usage.
    QTest::newRow("the first of the two") << QStringList{"--version", "-h"} << version;
}

void StartupTest::helpAndVersionNeedNoDisplayNorLock() {
    QFETCH(QStringList, arguments);
    QFETCH(QString, out);
    QTemporaryDir config;
    QTemporaryDir runtime;
    // Another calculator holds the lock, and there is no display to be had.
    const auto held = zentavo::app::ClaimSoleInstance(runtime.filePath("zentavo.lock"));
    QVERIFY(held && held->isLocked());
    // Not built on the Calculator class, which chooses the offscreen platform: here no variable at
    // all may offer a display.
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "XDG_SESSION_TYPE", "QT_QPA_PLATFORM"}) {
        env.remove(name);
    }
    env.insert("XDG_CONFIG_HOME", config.path());
    env.insert("XDG_RUNTIME_DIR", runtime.path());
    QProcess asking;
    asking.setProcessEnvironment(env);
    asking.start(QStringLiteral(ZENTAVO_PROGRAM), arguments);
    QVERIFY(asking.waitForFinished(5000));
    QCOMPARE(asking.exitStatus(), QProcess::NormalExit);
    QCOMPARE(asking.exitCode(), 0);
    const QString printed = QString::fromUtf8(asking.readAllStandardOutput());
    // Takes the first line with its line feed. Output without any gives indexOf() = -1, so left(0)
    // is empty and the comparison fails.
    QCOMPARE(printed.left(printed.indexOf(u'\n') + 1), out);
    // The version is all that may be printed, whereas the usage goes on after its first line,
    // which is why only the version is compared whole.
    if (out.startsWith(QStringLiteral("zentavo "))) {
        QCOMPARE(printed, out);
    }
    QCOMPARE(asking.readAllStandardError(), QByteArray());
    QCOMPARE(Contents(config.path()), QStringList());
}

// Reported before anything else, whether or not another calculator runs; Qt's own options
// stay accepted.
void StartupTest::otherArgumentsStopTheStart_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QStringList>("unknown");
    QTest::addColumn<bool>("anotherRuns");
    // Each case is made twice, alone and with another calculator running, to show that the answer
    // to unknown arguments does not depend on it.
    for (const bool another : {false, true}) {
        const char* const when = another ? ", another calculator runs" : "";
        QTest::addRow("one%s", when) << QStringList{"--bogus"} << QStringList{"--bogus"} << another;
        // Neither "--" nor "-" has a special meaning here: both are reported like any other
        // unknown word.
        QTest::addRow("several, in order%s", when)
            << QStringList{"notes.txt", "-x", "--", "-"}
            << QStringList{"notes.txt", "-x", "--", "-"} << another;
        // Fusion, offscreen and Other are values of the options before them and are not reported,
        // while "stray" follows a complete option and is. -reverse takes no value, so the option
        // after it still counts as one.
        QTest::addRow("among Qt's own%s", when)
            << QStringList{"-style",   "Fusion",        "stray", "-platform", "offscreen",
                           "-reverse", "-qwindowtitle", "Other", "--last"}
            << QStringList{"stray", "--last"} << another;
        QTest::addRow("Qt's own with two dashes%s", when)
            << QStringList{"--style", "Fusion", "--platform", "offscreen", "-q"}
            << QStringList{"-q"} << another;
        // Covers a value joined by an equals sign as well as values in the next argument: ":9" and
        // "calc" belong to -display and -name.
        QTest::addRow("only Qt's own%s", when)
            << QStringList{"-style=Fusion", "-platform", "offscreen", "-display", ":9",
                           "-name",         "calc",      "--reverse"}
            << QStringList{} << another;
    }
}

void StartupTest::otherArgumentsStopTheStart() {
    QFETCH(QStringList, arguments);
    QFETCH(QStringList, unknown);
    QFETCH(bool, anotherRuns);
    QTemporaryDir config;
    QTemporaryDir runtime;
    const QString lockFile = runtime.filePath("zentavo.lock");
    // Another calculator: its lock and its forward socket.
    std::unique_ptr<QLockFile> another;
    // Optional because it starts listening on construction, and only the rows with another
    // calculator want that. Declared after the lock, it is destroyed before it.
    std::optional<zentavo::app::ForwardListener> listener;
    if (anotherRuns) {
        another = zentavo::app::ClaimSoleInstance(lockFile);
        QVERIFY(another && another->isLocked());
        // The socket's path is derived from the lock's, so a second start that knows the lock file
        // also knows where to ask.
        listener.emplace(zentavo::app::ForwardSocketPath(lockFile));
        QVERIFY(listener->listening());
    }
    Calculator calculator(config.path(), runtime.path());
    calculator.process().setArguments(arguments);
    calculator.process().start();
    if (unknown.isEmpty()) {
        // The calculator starts as usual, or hands over to the one that runs.
        if (anotherRuns) {
            QVERIFY(calculator.process().waitForFinished(5000));
            QCOMPARE(calculator.process().exitCode(), 0);
        } else {
            QVERIFY(WaitForLock(lockFile, calculator.process().processId()));
            QVERIFY(!calculator.process().waitForFinished(300));
        }
        // Standard error may hold other lines, for instance from Qt; what matters is that no
        // argument was reported.
        QCOMPARE(ArgumentReports(calculator.process().readAllStandardError()), QStringList());
        return;
    }
    QVERIFY(calculator.process().waitForFinished(5000));
    QCOMPARE(calculator.process().exitStatus(), QProcess::NormalExit);
    // Status 2 stands for wrong arguments, apart from the 1 of a calculator that finds no display
    // and the 0 of a start that hands over.
    QCOMPARE(calculator.process().exitCode(), 2);
    QStringList expected;
    for (const QString& argument : unknown) {
        // One line for each unknown argument, in the order given, so the program must not stop at
        // the first.
        expected
            << QStringLiteral("zentavo: unknown argument '%1' (see zentavo --help)").arg(argument);
    }
    QCOMPARE(ArgumentReports(calculator.process().readAllStandardError()), expected);
    // Nothing was read, stored or locked, and the running one was left alone.
    QCOMPARE(Contents(config.path()), QStringList());
    // The folder may hold exactly the two files of the running calculator; without one it must be
    // empty, which shows that no lock was made, not even for a moment that left a file.
    if (anotherRuns) {
        QVERIFY(another->isLocked());
        QCOMPARE(Contents(runtime.path()), (QStringList{"zentavo.lock", "zentavo.socket"}));
    } else {
        QCOMPARE(Contents(runtime.path()), QStringList());
    }
}

// Makes a QCoreApplication only: the test needs an event loop for its waits and processes but no
// display of its own. The moc file is included after it because the class with Q_OBJECT is defined
// in this source file and not in a header.
QTEST_GUILESS_MAIN(StartupTest)
#include "startup_test.moc"
