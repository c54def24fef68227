/*
 * Starts the built calculator as a child process with folders of its own and checks what a start
 * does about the instance lock, closing signals, leftovers, the platform and its arguments. Other
 * tests call the zentavo::app functions in the test process, which can then hold a lock itself.
 * The first line of a lock file is its holder's process number, and WaitForLock polls for it, so
 * that a test acts on a child once the child has come that far. Cases that need another user's
 * files or processes are skipped without root.
 */
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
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
#include <memory>
#include <optional>

#include "forward_channel.h"
#include "forward_listener.h"
#include "instance_lock.h"
#include "platform_choice.h"

namespace {

// A calculator program started with its own configuration and runtime folders.
class Calculator {
  public:
    // The environment begins as a copy of the test's own, so whatever is not replaced here is
    // inherited. Nothing runs yet: a test can still change variables or arguments before it starts
    // process().
    Calculator(const QString& configDir, const QString& runtimeDir) {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("XDG_CONFIG_HOME", configDir);
        env.insert("XDG_RUNTIME_DIR", runtimeDir);
        // The offscreen plugin lets the calculator open its window on a machine without a display.
        // Tests about the display have to remove this again.
        env.insert("QT_QPA_PLATFORM", "offscreen");
        process_.setProcessEnvironment(env);
        process_.setProgram(QStringLiteral(ZENTAVO_PROGRAM));
    }
    // Before start(): `value` for the variable `name`, or no such variable when it is null.
    void setVariable(const QString& name, const QString& value) {
        QProcessEnvironment env = process_.processEnvironment();
        // Null and empty differ here: QString() removes the variable, while an empty string that
        // is not null sets it to nothing.
        if (value.isNull()) {
            env.remove(name);
        } else {
            env.insert(name, value);
        }
        process_.setProcessEnvironment(env);
    }
    // A check that fails leaves the test function early, so the kill here keeps a running
    // calculator from outliving its test. The wait lets the child be collected before process_ is
    // destroyed.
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

// Looks up to 200 times, 25 ms apart, so it gives up after about 5 seconds. The file is opened
// anew on each try because a takeover may replace it. A missing file, or one that names another
// process, counts as not yet; a first line that is no number reads as 0 and matches no child.
bool WaitForLock(const QString& lockFile, qint64 pid) {
    for (int tries = 0; tries < 200; ++tries) {
        QFile file(lockFile);
        if (file.open(QIODevice::ReadOnly) && file.readLine().trimmed().toLongLong() == pid) {
            return true;
        }
        QTest::qWait(25);
    }
    return false;
}

// Hidden and System bring in dot files, FIFOs and sockets, which a plain listing would leave out.
// Names come sorted, so two lists can be compared directly. Only the top level is listed: a change
// inside a subfolder does not show.
QStringList Contents(const QString& dir) {
    return QDir(dir).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden |
                               QDir::System);
}

// A file as a run that ended a while ago left it.
void PutOldFile(const QString& path, const QByteArray& contents) {
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(contents), contents.size());
    // The bytes must be on their way to the file before its time is set, as a later write would
    // make it new again. The time then lies 120 seconds back.
    QVERIFY(file.flush());
    QVERIFY(file.setFileTime(QDateTime::currentDateTime().addSecs(-120),
                             QFileDevice::FileModificationTime));
}

// An unreadable file gives the same empty result as an empty one.
QByteArray FileBytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// lstat looks at the path itself, so a link to a private folder does not pass. The mask 07777
// takes in the set-id and sticky bits too: the mode must be exactly 0700, and 0750 or 01700 fails.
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
    // Each old value is saved before the variable is changed. A name should appear once in the
    // list: the second entry would save the value that the first one set, and the destructor,
    // which goes through the list in order, would end on that one.
    explicit Variables(const QList<QPair<QByteArray, QString>>& values) {
        for (const auto& [name, value] : values) {
            // nullopt stands for a variable that was not set, so that the destructor can tell it
            // from one that was set but empty.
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
    // A copy would put the old values back a second time, at the end of its own life.
    Variables(const Variables&) = delete;
    Variables& operator=(const Variables&) = delete;

  private:
    QList<QPair<QByteArray, std::optional<QByteArray>>> saved_;
};

// The lines of standard error in which the calculator reports arguments.
QStringList ArgumentReports(const QByteArray& err) {
    // Standard error may also carry messages from Qt or its plugins; the filter drops them, so the
    // tests compare just the lines that begin with the program's name.
    return QString::fromUtf8(err).split(u'\n').filter(QRegularExpression("^zentavo: "));
}

}  // namespace

// Qt Test runs the private slots in the order of their declaration. A slot whose name ends in
// _data fills the table for the test of the same name, which then runs once for each row, so both
// names must stay in step.
class StartupTest : public QObject {
    Q_OBJECT

  private slots:
    void secondStartEndsAtOnce();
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
    void lockPlantedByAnotherUserDoesNotStopAStart();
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

// Two calculators share both folders. The second one is started after the lock names the first, as
// otherwise either of them could win the race for it.
void StartupTest::secondStartEndsAtOnce() {
    QTemporaryDir config;
    QTemporaryDir runtime;
    const QString lockFile = runtime.filePath("zentavo.lock");
    Calculator first(config.path(), runtime.path());
    first.process().start();
    QVERIFY(first.process().waitForStarted());
    QVERIFY(WaitForLock(lockFile, first.process().processId()));
    const QStringList configBefore = Contents(config.path());

    Calculator second(config.path(), runtime.path());
    QElapsedTimer clock;
    clock.start();
    second.process().start();
    QVERIFY(second.process().waitForFinished(5000));
    // The wait above allows 5 seconds so that a slow exit still gets measured; the limit is 2
    // seconds, and the message gives the time it took.
    QVERIFY2(clock.elapsed() < 2000, qPrintable(QString::number(clock.elapsed())));
    QCOMPARE(second.process().exitStatus(), QProcess::NormalExit);
    QCOMPARE(second.process().exitCode(), 0);
    QCOMPARE(Contents(config.path()), configBefore);

    // The first one runs on, and still holds the lock.
    QTest::qWait(100);
    QCOMPARE(first.process().state(), QProcess::Running);
    // The lock must still name the first process, so a second start that took the lock over and
    // then ended would fail here.
    QVERIFY(WaitForLock(lockFile, first.process().processId()));
}

void StartupTest::lockOfACrashedRunDoesNotBlock() {
    QTemporaryDir config;
    QTemporaryDir runtime;
    const QString lockFile = runtime.filePath("zentavo.lock");
    {
        Calculator crashed(config.path(), runtime.path());
        crashed.process().start();
        QVERIFY(crashed.process().waitForStarted());
        QVERIFY(WaitForLock(lockFile, crashed.process().processId()));
        // SIGKILL cannot be caught, so the program has no chance to remove its lock, and the file
        // stays behind with its process number.
        crashed.process().kill();
        // Until it is waited for, a killed child still exists as a zombie, and its process number
        // would still look alive to the next start.
        QVERIFY(crashed.process().waitForFinished());
    }
    QVERIFY(QFile::exists(lockFile));

    Calculator next(config.path(), runtime.path());
    next.process().start();
    QVERIFY(next.process().waitForStarted());
    QVERIFY(WaitForLock(lockFile, next.process().processId()));
    // waitForFinished returns false on a timeout, so this passes when the calculator is still
    // running 300 ms after it took the lock.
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
    // A copy of sleep under the wanted name gives a live process whose executable is called that.
    // Its 30 seconds are meant to outlast the checks below.
    const QString program = folder.filePath(name);
    QVERIFY(QFile::copy(QStringLiteral("/bin/sleep"), program));
    QProcess standIn;
    if (otherUser) {
        standIn.setChildProcessModifier([] {
            // This runs in the child between fork and exec. The group goes first, because after
            // setuid the process would have no right left to change it. _exit leaves at once,
            // without running the exit handlers copied from the test.
            if (::setgid(65534) != 0 || ::setuid(65534) != 0) {
                ::_exit(3);
            }
        });
    }
    standIn.start(program, {"30"});
    QVERIFY(standIn.waitForStarted());
    const QString lockFile = runtime.filePath("zentavo.lock");
    // The lines are process number, program name and host name, as QLockFile writes them: for
    // process 4321 the file reads 4321, zentavo and this machine's name. With the real host name
    // the number refers to a process on this machine, so the lock is not dismissed as one from
    // elsewhere.
    PutOldFile(lockFile, QByteArray::number(standIn.processId()) + "\nzentavo\n" +
                             QSysInfo::machineHostName().toUtf8() + "\n");

    Calculator calculator(config.path(), runtime.path());
    calculator.process().start();
    QVERIFY(calculator.process().waitForStarted());
    QVERIFY(WaitForLock(lockFile, calculator.process().processId()));
    QVERIFY(!calculator.process().waitForFinished(300));
    // sleep installs no signal handlers, so a signal such as SIGTERM or SIGUSR1, sent to the
    // process that the lock names, would have ended it.
    QCOMPARE(standIn.state(), QProcess::Running);
    standIn.kill();
    standIn.waitForFinished();
}

void StartupTest::noLockToBeHadDoesNotBlock() {
    QTemporaryDir runtime;
    const QString held = runtime.filePath("zentavo.lock");
    // The claim has three outcomes, all seen here: a locked object when the lock was free, null
    // when another holder has it, and an object that is not locked when no lock can be made.
    // `first` has to stay alive through the second claim, as a QLockFile lets go when it is
    // destroyed.
    const auto first = zentavo::app::ClaimSoleInstance(held);
    QVERIFY(first && first->isLocked());
    QVERIFY(!zentavo::app::ClaimSoleInstance(held));

    // A runtime folder that is gone: the calculator runs, unlocked.
    const auto unlocked = zentavo::app::ClaimSoleInstance(runtime.filePath("gone/zentavo.lock"));
    // Null would mean that another calculator runs and would end the start, so a missing folder
    // must give an object.
    QVERIFY(unlocked);
    QVERIFY(!unlocked->isLocked());
}

// A crash between the lock's creation and its first write, or a damaged file, leaves a lock
// whose owner cannot be read; QLockFile with no stale time would obey it for ever.
void StartupTest::unreadableLockIsTakenOver_data() {
    QTest::addColumn<QByteArray>("contents");
    QTest::newRow("empty") << QByteArray();
    QTest::newRow("garbage") << QByteArray("garbage\n");
    // The length is given because the data begins with a zero byte; without it the array would end
    // there and the row would repeat the empty one.
    QTest::newRow("binary") << QByteArray("\x00\xff\x13\x37\n\x01", 6);
    // These two rows parse as numbers but name no single process. To kill(), 0 means the caller's
    // own process group and -12 means group 12, so a plain test for life could find something
    // there.
    QTest::newRow("process number 0") << QByteArray("0\nzentavo\nhost\n");
    QTest::newRow("negative process number") << QByteArray("-12\nzentavo\nhost\n");
}

void StartupTest::unreadableLockIsTakenOver() {
    QFETCH(QByteArray, contents);
    QTemporaryDir runtime;
    const QString path = runtime.filePath("zentavo.lock");
    PutOldFile(path, contents);
    const auto lock = zentavo::app::ClaimSoleInstance(path);
    // Null would mean that the unreadable file was obeyed as another's lock, and an object without
    // a lock that it could not be replaced. The two checks tell these apart.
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
    // `live` is held to the end of the test, so that its file names a running process throughout.
    // Each kind below is thus wrong in its own way and not merely stale.
    QVERIFY(live && live->isLocked());
    if (kind == "another user's") {
        if (::geteuid() != 0) {
            QSKIP("needs root to give a file to another user");
        }
        // A byte-for-byte copy of the live lock is valid in its contents, which leaves the file's
        // owner as the reason to reject it.
        PutOldFile(path, FileBytes(elsewhere.filePath("zentavo.lock")));
        QVERIFY(GiveAway(path));
    } else if (kind == "fifo") {
        // Opening a FIFO for reading waits for a writer unless the open is non-blocking, so a
        // claim that simply read the path would hang here.
        QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
    } else {
        QVERIFY(QFile::link(elsewhere.filePath("zentavo.lock"), path));
    }
    const auto lock = zentavo::app::ClaimSoleInstance(path);
    QVERIFY(lock);
    QVERIFY(lock->isLocked());
    // isFile follows links, so the link to the live lock would pass it; the second half makes sure
    // that a real file now stands at the path.
    QVERIFY(QFileInfo(path).isFile() && !QFileInfo(path).isSymLink());
    QCOMPARE(QFileInfo(path).ownerId(), ::geteuid());
    // Setting a link aside must not reach through it: the lock that it pointed to is still there
    // and still held.
    QVERIFY(live->isLocked() && QFileInfo::exists(elsewhere.filePath("zentavo.lock")));
}

// The lock's folder is the runtime folder when only the user may enter it, else zentavo-<uid>
// in the temporary folder when that is so; else there is none.
void StartupTest::lockIsWhereOnlyTheUserMayEnter_data() {
    QTest::addColumn<QString>("runtimeFolder");  // private, open, link or unset
    QTest::addColumn<QString>("ownFolder");      // what is at <temp>/zentavo-<uid> before
    QTest::addColumn<QString>("expected");       // runtime, own or none
    QTest::newRow("private runtime folder") << "private"
                                            << "nothing"
                                            << "runtime";
    QTest::newRow("no runtime folder") << "unset"
                                       << "nothing"
                                       << "own";
    QTest::newRow("runtime folder open to others") << "open"
                                                   << "nothing"
                                                   << "own";
    QTest::newRow("runtime folder is a link") << "link"
                                              << "nothing"
                                              << "own";
    // A folder from an earlier run is used again when it is private. The rows after this one put
    // something else at the same path, and there is no third place to fall back to.
    QTest::newRow("own folder made before") << "unset"
                                            << "private"
                                            << "own";
    QTest::newRow("own folder of another user") << "unset"
                                                << "another user's"
                                                << "none";
    QTest::newRow("own folder open to others") << "unset"
                                               << "open"
                                               << "none";
    QTest::newRow("own folder is a link") << "unset"
                                          << "link"
                                          << "none";
}

void StartupTest::lockIsWhereOnlyTheUserMayEnter() {
    QFETCH(QString, runtimeFolder);
    QFETCH(QString, ownFolder);
    QFETCH(QString, expected);
    QTemporaryDir root;
    const QString runtime = root.filePath("runtime");
    const QString temp = root.filePath("tmp");
    // The name carries the user's number: for user 1000 it is tmp/zentavo-1000 under the test's
    // root.
    const QString own = temp + QStringLiteral("/zentavo-%1").arg(::geteuid());
    const QString target = root.filePath("private");
    QVERIFY(QDir().mkpath(temp) && QDir().mkpath(target));
    // The link cases point at this folder, which is private itself. A check that followed the link
    // would accept it, so these rows show that the link is what gets refused.
    QVERIFY(QFile::setPermissions(target, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    // Makes what a row asks for at `path` and returns whether that worked. Any word other than
    // link, open or another user's gives a folder with mode 0700.
    const auto makeFolder = [&](const QString& path, const QString& how) {
        if (how == "link") {
            return QFile::link(target, path);
        }
        const bool made = ::mkdir(QFile::encodeName(path).constData(), 0700) == 0;
        if (how == "open") {
            // The mode given to mkdir is cut down by the umask, commonly to 0755 for 0777, so the
            // open folder gets its mode from a chmod afterwards.
            return made && ::chmod(QFile::encodeName(path).constData(), 0777) == 0;
        }
        if (how == "another user's") {
            return made && GiveAway(path);
        }
        return made;
    };
    if (ownFolder == "another user's" && ::geteuid() != 0) {
        QSKIP("needs root to give a folder to another user");
    }
    if (runtimeFolder != "unset") {
        QVERIFY(makeFolder(runtime, runtimeFolder));
    }
    if (ownFolder != "nothing") {
        QVERIFY(makeFolder(own, ownFolder));
    }
    // Both variables have to be in place before the call: TMPDIR moves Qt's temporary folder into
    // the test's root, so the real one is left alone. The null string unsets XDG_RUNTIME_DIR.
    const Variables variables(
        {{"XDG_RUNTIME_DIR", runtimeFolder == "unset" ? QString() : runtime}, {"TMPDIR", temp}});
    const QString path = zentavo::app::InstanceLockPath();
    if (expected == "none") {
        // QString counts null and empty as equal, so either one passes as no path.
        QCOMPARE(path, QString());
        return;
    }
    const QString folder = expected == "runtime" ? runtime : own;
    QCOMPARE(path, folder + "/zentavo.lock");
    // The folder must exist by now as well. In the rows with nothing at the own path that fall
    // back to it, the call itself has to have made it, with mode 0700. For the open runtime folder
    // of user 1000, the result is tmp/zentavo-1000/zentavo.lock.
    QVERIFY(IsPrivateFolder(folder));
}

// When no runtime folder could be had, the lock used to be /tmp/zentavo.lock, which any user
// can make first and hold for ever.
void StartupTest::lockPlantedByAnotherUserDoesNotStopAStart() {
    if (::geteuid() != 0) {
        QSKIP("needs root to plant files of another user");
    }
    QTemporaryDir config;
    QTemporaryDir temp;
    // Held by the test process for the whole test, so the copy planted below names a process that
    // is alive.
    const auto live = zentavo::app::ClaimSoleInstance(temp.filePath("live.lock"));
    QVERIFY(live && live->isLocked());
    // What another user can make in a shared temporary folder before this user starts: a lock
    // that names a live process, and the folder Qt would use were there no runtime folder.
    const QString planted = temp.filePath("zentavo.lock");
    PutOldFile(planted, FileBytes(temp.filePath("live.lock")));
    QVERIFY(GiveAway(planted));
    QVERIFY(QDir(temp.path()).mkdir("runtime-root") && GiveAway(temp.filePath("runtime-root")));

    // The constructor puts in an empty XDG_RUNTIME_DIR for the null string; the next line removes
    // the variable altogether, which is the case wanted here.
    Calculator calculator(config.path(), QString());
    calculator.setVariable("XDG_RUNTIME_DIR", QString());
    calculator.setVariable("TMPDIR", temp.path());
    calculator.process().start();
    QVERIFY(calculator.process().waitForStarted());
    // The test runs as root at this point, so the path is zentavo-0/zentavo.lock in the temporary
    // folder, beside the planted file.
    const QString ownLock =
        temp.filePath(QStringLiteral("zentavo-%1/zentavo.lock").arg(::geteuid()));
    QVERIFY(WaitForLock(ownLock, calculator.process().processId()));
    QVERIFY(!calculator.process().waitForFinished(300));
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
    // With Position=False stored, closing the window must not add Left and Top. This row shows
    // that a signal follows that setting and does not save the placement regardless.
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
    // The folder is made here because both the FIFO and the prepared settings file need it before
    // the calculator starts.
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
    // The lock shows that the start is under way; a signal sent straight after the fork could meet
    // a process that has not even loaded the program.
    QVERIFY(WaitForLock(lockFile, calculator.process().processId()));

    QCOMPARE(::kill(static_cast<pid_t>(calculator.process().processId()), signal), 0);
    QVERIFY(calculator.process().waitForFinished(10000));
    // A process that dies of a signal is reported as CrashExit, so this tells a handled signal
    // from one whose default action ended the program.
    QCOMPARE(calculator.process().exitStatus(), QProcess::NormalExit);
    QCOMPARE(calculator.process().exitCode(), 0);
    QVERIFY(!QFileInfo::exists(lockFile));
    if (stored == "fifo") {
        // The path must still hold something that is no regular file: a save that replaced the
        // FIFO with a new settings file would fail here.
        QVERIFY(QFileInfo::exists(settingsFile) && !QFileInfo(settingsFile).isFile());
        // The test stops before QSettings opens the path, since reading a FIFO that has no writer
        // could block the test itself.
        return;
    }
    const QSettings settings(settingsFile, QSettings::IniFormat);
    // Both keys count together. When the placement should be saved, Left and Top must both be
    // there; when it should not, the check fails if both are.
    QCOMPARE(settings.contains("Left") && settings.contains("Top"), placementSaved);
}

void StartupTest::leftoversOfACutWriteAreRemovedAtStart() {
    QTemporaryDir config;
    QTemporaryDir runtime;
    QVERIFY(QDir(config.path()).mkdir("Brovane"));
    // The leftover is a folder beside the settings file, named after it with a suffix added, and
    // it holds a half-finished new.conf.
    const QString leftover = config.filePath("Brovane/Zentavo.conf.zentavo-write-AbC123");
    QVERIFY(QDir().mkpath(leftover));
    PutOldFile(leftover + "/new.conf", "[General]\nLeft=0.5\n");
    // The folder's time is set last, because creating new.conf inside it has just made it new.
    // Folder and file then both look about two minutes old, like the remains of an earlier run and
    // not of a write in progress.
    const timespec old{::time(nullptr) - 120, 0};
    // The first entry is the access time and the second the modification time.
    const timespec times[2] = {old, old};
    QCOMPARE(::utimensat(AT_FDCWD, QFile::encodeName(leftover).constData(), times, 0), 0);
    Calculator calculator(config.path(), runtime.path());
    calculator.process().start();
    QVERIFY(calculator.process().waitForStarted());
    // The clean-up need not be done by the time the process has started, so this polls for up to
    // 10 seconds.
    QTRY_VERIFY_WITH_TIMEOUT(!QFileInfo::exists(leftover), 10000);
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
    // A list with a semicolon makes Qt try its entries in order. Here X11 comes first because
    // DISPLAY is set, and Wayland is what is left if that fails.
    QTest::newRow("Wayland with Xwayland") << ""
                                           << ""
                                           << "wayland-0"
                                           << "wayland"
                                           << ":0"
                                           << "xcb;wayland"
                                           << "xcb;wayland";
    // The session type alone marks a Wayland session: WAYLAND_DISPLAY is empty, and the result is
    // the same as in the row above.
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
    // The argument decides what is tried but is not written to the environment: xcb is the result,
    // while QT_QPA_PLATFORM keeps the value wayland.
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
    // The empty strings of the table are not null, so these variables are set to nothing and not
    // removed. The choice writes to QT_QPA_PLATFORM, and the destructor undoes that too, so no row
    // sees the result of the one before.
    const Variables variables({{"QT_QPA_PLATFORM", chosen},
                               {"WAYLAND_DISPLAY", waylandDisplay},
                               {"XDG_SESSION_TYPE", sessionType},
                               {"DISPLAY", display}});
    // An empty argument in the table becomes nullopt, which stands for a command line without
    // -platform.
    const QString tried = zentavo::app::ChoosePlatform(
        argument.isEmpty() ? std::nullopt : std::optional(argument.toStdString()));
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
    // Both displays are named but nothing answers on them, so the line has to list both attempts
    // in the order in which they were made.
    QTest::newRow("a dead X11 display and a dead Wayland one")
        << QStringList{"DISPLAY=:77", "WAYLAND_DISPLAY=zentavo-test-none"}
        << "zentavo: cannot open a window: tried X11 on :77, then Wayland on zentavo-test-none; "
           "the calculator needs a graphical session (X11 or Wayland)";
    // Here the user's choice is the whole list, so neither X11 nor Wayland is mentioned as tried.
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
    // This also takes away the offscreen platform that the constructor put in, with which the
    // start would succeed.
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "XDG_SESSION_TYPE", "QT_QPA_PLATFORM"}) {
        calculator.setVariable(name, QString());
    }
    for (const QString& variable : variables) {
        // The split is at the first equals sign, and the value is all that follows: DISPLAY=:77
        // gives DISPLAY and :77, and a further equals sign would stay in the value.
        calculator.setVariable(variable.section(u'=', 0, 0), variable.section(u'=', 1));
    }
    calculator.process().start();
    QVERIFY(calculator.process().waitForFinished(10000));
    // An abort would be reported as CrashExit, so this and the status 1 together show that the
    // program ended by itself.
    QCOMPARE(calculator.process().exitStatus(), QProcess::NormalExit);
    QCOMPARE(calculator.process().exitCode(), 1);
    // All of standard error is compared, not just the program's own lines, so an additional
    // message from Qt fails the test.
    QCOMPARE(QString::fromUtf8(calculator.process().readAllStandardError()), line + u'\n');
    // The lock and the forward socket went with it, and nothing was stored.
    QCOMPARE(Contents(runtime.path()), QStringList());
    QCOMPARE(Contents(config.path()), QStringList());
}

void StartupTest::helpAndVersionNeedNoDisplayNorLock_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("out");  // all of it, or its first line for the usage
    const QString version = QStringLiteral("zentavo " ZENTAVO_VERSION "\n");
    const QString usage = QStringLiteral("Usage: zentavo [--help | --version] [Qt options]\n");
    QTest::newRow("--version") << QStringList{"--version"} << version;
    QTest::newRow("--help") << QStringList{"--help"} << usage;
    QTest::newRow("-h") << QStringList{"-h"} << usage;
    QTest::newRow("after Qt's options") << QStringList{"-platform", "xcb", "--version"} << version;
    // Help wins over an argument that would otherwise stop the start with status 2.
    QTest::newRow("after an unknown argument") << QStringList{"extra", "--help"} << usage;
    // With both given, the order on the command line decides: --version comes first, so the
    // version is printed and no usage.
    QTest::newRow("the first of the two") << QStringList{"--version", "-h"} << version;
}

void StartupTest::helpAndVersionNeedNoDisplayNorLock() {
    QFETCH(QStringList, arguments);
    QFETCH(QString, out);
    QTemporaryDir config;
    QTemporaryDir runtime;
    // Another calculator holds the lock, and there is no display to be had.
    const auto held = zentavo::app::ClaimSoleInstance(runtime.filePath("zentavo.lock"));
    // The lock is held until the test ends. A start that asked for it would find it taken, and its
    // hand-over would find no forward socket here.
    QVERIFY(held && held->isLocked());
    // The environment is built by hand, as Calculator would set the offscreen platform and so hide
    // a need for a display.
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
    // Cuts after the first line break. Without any, indexOf gives -1 and left(0) is empty, so
    // output that lacks the line break fails as well.
    QCOMPARE(printed.left(printed.indexOf(u'\n') + 1), out);
    // The version line begins with the program's name and must be the whole output. The usage
    // begins with another word, and the lines after its first are left open.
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
    // Each case is added twice, without and with another calculator running; the suffix keeps the
    // row names distinct.
    for (const bool another : {false, true}) {
        const char* const when = another ? ", another calculator runs" : "";
        QTest::addRow("one%s", when) << QStringList{"--bogus"} << QStringList{"--bogus"} << another;
        // File names, short options and bare dashes are all unknown, and the two dashes do not end
        // the checking: the argument after them is reported too.
        QTest::addRow("several, in order%s", when)
            << QStringList{"notes.txt", "-x", "--", "-"}
            << QStringList{"notes.txt", "-x", "--", "-"} << another;
        // Qt's options take their values with them: -style takes Fusion, -platform takes offscreen
        // and -qwindowtitle takes Other, while -reverse takes none. That leaves stray and --last
        // to be reported.
        QTest::addRow("among Qt's own%s", when)
            << QStringList{"-style",   "Fusion",        "stray", "-platform", "offscreen",
                           "-reverse", "-qwindowtitle", "Other", "--last"}
            << QStringList{"stray", "--last"} << another;
        QTest::addRow("Qt's own with two dashes%s", when)
            << QStringList{"--style", "Fusion", "--platform", "offscreen", "-q"}
            << QStringList{"-q"} << another;
        // Covers a value joined with an equals sign, values as separate arguments and the form
        // with two dashes. Nothing is left over, so the start goes on.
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
    std::optional<zentavo::app::ForwardListener> listener;
    if (anotherRuns) {
        another = zentavo::app::ClaimSoleInstance(lockFile);
        QVERIFY(another && another->isLocked());
        // The socket's path is derived from the lock's, so the listener stands where a second
        // start will look for the one that holds the lock.
        listener.emplace(zentavo::app::ForwardSocketPath(lockFile));
        QVERIFY(listener->listening());
    }
    Calculator calculator(config.path(), runtime.path());
    calculator.process().setArguments(arguments);
    calculator.process().start();
    if (unknown.isEmpty()) {
        // The calculator starts as usual, or hands over to the one that runs.
        if (anotherRuns) {
            // With the lock held and a listener in place, the start hands over and ends with
            // status 0. The arguments must not change that.
            QVERIFY(calculator.process().waitForFinished(5000));
            QCOMPARE(calculator.process().exitCode(), 0);
        } else {
            QVERIFY(WaitForLock(lockFile, calculator.process().processId()));
            QVERIFY(!calculator.process().waitForFinished(300));
        }
        // In the case without another calculator the program is still running, so this looks at
        // what it has written so far.
        QCOMPARE(ArgumentReports(calculator.process().readAllStandardError()), QStringList());
        return;
    }
    QVERIFY(calculator.process().waitForFinished(5000));
    QCOMPARE(calculator.process().exitStatus(), QProcess::NormalExit);
    // Status 2 is for arguments; a start that finds no platform ends with 1, so the two failures
    // can be told apart.
    QCOMPARE(calculator.process().exitCode(), 2);
    QStringList expected;
    for (const QString& argument : unknown) {
        // One line is expected for each unknown argument, in the order given: for stray and --last
        // there are two lines, stray first.
        expected
            << QStringLiteral("zentavo: unknown argument '%1' (see zentavo --help)").arg(argument);
    }
    QCOMPARE(ArgumentReports(calculator.process().readAllStandardError()), expected);
    // Nothing was read, stored or locked, and the running one was left alone.
    QCOMPARE(Contents(config.path()), QStringList());
    if (anotherRuns) {
        QVERIFY(another->isLocked());
        // The names are in sorted order, as Contents returns them. Both files belong to the test's
        // own lock and listener, so the refused start must neither remove them nor add to them.
        QCOMPARE(Contents(runtime.path()), (QStringList{"zentavo.lock", "zentavo.socket"}));
    } else {
        QCOMPARE(Contents(runtime.path()), QStringList());
    }
}

// The test program itself gets a QCoreApplication and needs no display; the windows belong to the
// calculators it starts.
QTEST_GUILESS_MAIN(StartupTest)
#include "startup_test.moc"
