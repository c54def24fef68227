// A second start sends the lock's holder a signal whose default action ends a process, so it
// goes only to a calculator of this user, and never holds up the start that sends it.
#include <pwd.h>
#include <unistd.h>

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QSysInfo>
#include <QTemporaryDir>
#include <QTest>

#include "forward_request.h"

namespace {

// A lock file that names `pid`, as QLockFile writes one.
void PutLock(const QString& path, qint64 pid) {
    QFile lock(path);
    QVERIFY(lock.open(QIODevice::WriteOnly));
    lock.write(QByteArray::number(pid) + "\nzentavo\n" + QSysInfo::machineHostName().toUtf8() +
               "\n");
}

}  // namespace

class ForwardRequestTest : public QObject {
    Q_OBJECT

  private slots:
    void goesOnlyToACalculatorOfThisUser_data();
    void goesOnlyToACalculatorOfThisUser();
    void noOneToAskEndsAtOnce_data();
    void noOneToAskEndsAtOnce();
};

// Stand-ins that a signal ends: `sleep`, under its own name or copied to the calculator's.
void ForwardRequestTest::goesOnlyToACalculatorOfThisUser_data() {
    QTest::addColumn<QString>("name");  // of the executable
    QTest::addColumn<bool>("otherUser");
    QTest::addColumn<bool>("sent");
    QTest::newRow("another program of this user") << "sleep" << false << false;
    QTest::newRow("a calculator of another user") << "zentavo" << true << false;
    QTest::newRow("a calculator of this user") << "zentavo" << false << true;
}

void ForwardRequestTest::goesOnlyToACalculatorOfThisUser() {
    QFETCH(QString, name);
    QFETCH(bool, otherUser);
    QFETCH(bool, sent);
    if (otherUser && ::geteuid() != 0) {
        QSKIP("needs root to run a program as another user");
    }
    QTemporaryDir folder;
    // Another user must reach the program.
    QVERIFY(QFile::setPermissions(folder.path(), QFile::ReadOwner | QFile::WriteOwner |
                                                     QFile::ExeOwner | QFile::ReadOther |
                                                     QFile::ExeOther));
    const QString program = folder.filePath(name);
    QVERIFY(QFile::copy(QStringLiteral("/bin/sleep"), program));
    QProcess standIn;
    if (otherUser) {
        standIn.setChildProcessModifier([] {
            if (::setgid(65534) != 0 || ::setuid(65534) != 0) {
                ::_exit(3);
            }
        });
    }
    standIn.start(program, {"30"});
    QVERIFY(standIn.waitForStarted());
    const QString lock = folder.filePath("zentavo.lock");
    PutLock(lock, standIn.processId());

    QCOMPARE(zentavo::app::AskHolderForward(lock), sent);
    // A stand-in that was sent the signal ends by it; the others sleep on.
    QCOMPARE(standIn.waitForFinished(sent ? 5000 : 300), sent);
    if (sent) {
        QCOMPARE(standIn.exitStatus(), QProcess::CrashExit);
    } else {
        standIn.kill();
        standIn.waitForFinished();
    }
}

void ForwardRequestTest::noOneToAskEndsAtOnce_data() {
    QTest::addColumn<QByteArray>("contents");
    QTest::newRow("no lock") << QByteArray();
    QTest::newRow("unreadable lock") << QByteArray("garbage\n");
    QTest::newRow("a process that is gone") << QByteArray("2147483000\nzentavo\nhost\n");
    QTest::newRow("this very process")
        << QByteArray::number(QCoreApplication::applicationPid()) + "\nzentavo\nhost\n";
}

void ForwardRequestTest::noOneToAskEndsAtOnce() {
    QFETCH(QByteArray, contents);
    QTemporaryDir folder;
    const QString lock = folder.filePath("zentavo.lock");
    if (!contents.isEmpty()) {
        QFile file(lock);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(contents);
    }
    QElapsedTimer clock;
    clock.start();
    QVERIFY(!zentavo::app::AskHolderForward(lock));
    QVERIFY(clock.elapsed() < 1000);
}

QTEST_GUILESS_MAIN(ForwardRequestTest)
#include "forward_request_test.moc"
