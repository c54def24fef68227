// The window keeps its session as it changes, not only when it closes: within two seconds of
// a change, no more often than it changes, never an emptied calculator over the last one that
// held something; through a symbolic link; and when it cannot, it says so once, naming the
// folder to mend. The same for the settings.
#include <sys/stat.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMessageBox>
#include <QTest>
#include <optional>

#include "calculator_window.h"
#include "kept_session.h"
#include "session_keeper.h"
#include "tape_text.h"
#include "ui_fixture.h"
#include "window_probe.h"

using zentavo::ui::CalculatorWindow;
using zentavo::ui::SessionKeeper;
using namespace zentavo::testing;

namespace {

// Long enough for the timer's write, under any load a test run meets.
constexpr int kWriteBoundMs = SessionKeeper::kDelayMs + 8000;

// What the window keeps of itself: the stack, the entry line and the tape's standing lines.
zentavo::Session SessionOf(const CalculatorWindow& window) {
    zentavo::Session session = window.engine().session();
    session.tape = zentavo::catalogue::StandingLines(window.engine().tape());
    return session;
}

std::optional<zentavo::Session> Kept(const QString& file) {
    return zentavo::settings::SessionFile(file).read();
}

// The file's inode: a write puts a new file in place of the old.
ino_t Identity(const QString& file) {
    struct stat status {};
    return ::stat(QFile::encodeName(file).constData(), &status) == 0 ? status.st_ino : 0;
}

void PutFile(const QString& path, const QByteArray& text) {
    QVERIFY(QDir().mkpath(QFileInfo(path).absolutePath()));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(text), text.size());
}

}  // namespace

class KeptSessionWindowTest : public QObject {
    Q_OBJECT

  private slots:
    void init() { fixture_.begin(); }
    void cleanup() { fixture_.end(); }

    void writtenAsItChanges();
    void writtenNoMoreOftenThanItChanges();
    void emptiedCalculatorKeepsTheLastSession();
    void linkedFileIsReadAndWrittenThrough();
    void sessionNotKeptIsSaidOnce();
    void settingsNotKeptAreSaidOnce();

  private:
    UiFixture fixture_;
};

// No close: the file holds the calculator as it is two seconds after the last key.
void KeptSessionWindowTest::writtenAsItChanges() {
    CalculatorWindow window(fixture_.kept());
    QVERIFY(ShowActive(window));
    Type("1\r2");
    QTRY_VERIFY_WITH_TIMEOUT(Kept(fixture_.sessionFile()), kWriteBoundMs);
    QCOMPARE(Kept(fixture_.sessionFile())->entry, "2");
    QCOMPARE(Kept(fixture_.sessionFile())->count, 1);
    Type("+");
    QTRY_VERIFY_WITH_TIMEOUT(Kept(fixture_.sessionFile())->entry.empty(), kWriteBoundMs);
    QCOMPARE(SessionOf(window), *Kept(fixture_.sessionFile()));
}

// Keys that leave the calculator as it was written (a digit typed and taken back, which leaves
// the tape's standing lines as they were) write nothing; the next change does.
void KeptSessionWindowTest::writtenNoMoreOftenThanItChanges() {
    CalculatorWindow window(fixture_.kept());
    QVERIFY(ShowActive(window));
    Type("4");
    QTRY_VERIFY_WITH_TIMEOUT(Kept(fixture_.sessionFile()), kWriteBoundMs);
    const ino_t written = Identity(fixture_.sessionFile());
    Type("5");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Z, Qt::ControlModifier);
    QTest::qWait(SessionKeeper::kDelayMs + 1000);
    QCOMPARE(Identity(fixture_.sessionFile()), written);
    Type("6");
    QTRY_VERIFY_WITH_TIMEOUT(Identity(fixture_.sessionFile()) != written, kWriteBoundMs);
    QCOMPARE(Kept(fixture_.sessionFile())->entry, "46");
    const ino_t rewritten = Identity(fixture_.sessionFile());
    window.close();
    QCOMPARE(Identity(fixture_.sessionFile()), rewritten);
}

// Emptied by the user, the calculator leaves the file as it last held something, whether a
// close or the timer comes next: the next start's Ctrl+Z brings back what was cleared.
void KeptSessionWindowTest::emptiedCalculatorKeepsTheLastSession() {
    {
        CalculatorWindow window(fixture_.kept());
        QVERIFY(ShowActive(window));
        Type("4\r");
        QTRY_VERIFY_WITH_TIMEOUT(Kept(fixture_.sessionFile()), kWriteBoundMs);
        Type("\b");
        QCOMPARE(window.engine().stackCount(), 0);
        QTest::qWait(SessionKeeper::kDelayMs + 1000);
        QCOMPARE(Kept(fixture_.sessionFile())->count, 1);
        window.close();
    }
    CalculatorWindow next(fixture_.kept());
    QVERIFY(ShowActive(next));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(Level(next, 1), "4");
}

// A state file linked from elsewhere (a dotfiles folder) is read through the link, and
// written through it: the link stays.
void KeptSessionWindowTest::linkedFileIsReadAndWrittenThrough() {
    const QString target = fixture_.sessionFile() + ".elsewhere";
    PutFile(target, "zentavo-session 1\ncount 1\nentry \nvalues 2\n1p+0\n0p+0\n");
    QVERIFY(QFile::link(target, fixture_.sessionFile()));
    CalculatorWindow window(fixture_.kept());
    QVERIFY(ShowActive(window));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(Level(window, 1), "1");
    Type("2+");
    const zentavo::Session closed = SessionOf(window);
    window.close();
    QVERIFY(QFileInfo(fixture_.sessionFile()).isSymLink());
    QCOMPARE(Kept(target), closed);
    struct stat status {};
    QCOMPARE(::stat(QFile::encodeName(target).constData(), &status), 0);
    QCOMPARE(status.st_mode & 0777, 0600u);
}

// A state folder that cannot be made: the first failed write says so in a box that names the
// folder, and no later one does, nor the close.
void KeptSessionWindowTest::sessionNotKeptIsSaidOnce() {
    const QString folder = QFileInfo(fixture_.sessionFile()).absolutePath();
    PutFile(folder, "a file where the folder should be");
    CalculatorWindow window(fixture_.kept());
    QVERIFY(ShowActive(window));
    const auto box = fixture_.expectBox([] { Type("5"); }, kWriteBoundMs);
    QVERIFY(box);
    QCOMPARE(box->caption, "Zentavo - Session Not Kept");
    QVERIFY2(box->text.contains(folder + " cannot be made (Not a directory)"),
             qPrintable(box->text));
    QVERIFY2(box->text.contains("Make the folder " + folder + " one of yours"),
             qPrintable(box->text));
    QCOMPARE(box->icon, QMessageBox::Warning);
    QVERIFY(ShowActive(window));
    Type("6");
    QTest::qWait(SessionKeeper::kDelayMs + 1000);
    window.close();
}

// A settings file that is a folder: the Dec/Rad key's store says so once.
void KeptSessionWindowTest::settingsNotKeptAreSaidOnce() {
    QVERIFY(QDir().mkpath(fixture_.storeFile()));
    CalculatorWindow window(fixture_.kept());
    QVERIFY(ShowActive(window));
    const auto box = fixture_.expectBox([&] { Click(window, {"cmdFunc(0)"}); });
    QVERIFY(box);
    QCOMPARE(box->caption, "Zentavo - Settings Not Kept");
    QVERIFY2(box->text.contains(fixture_.storeFile() + " is not a regular file"),
             qPrintable(box->text));
    Click(window, {"cmdFunc(0)"});
    QCOMPARE(Status(window), "  RAD");
    window.close();
}

QTEST_MAIN(KeptSessionWindowTest)
#include "kept_session_window_test.moc"
