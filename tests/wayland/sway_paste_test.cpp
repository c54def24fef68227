// Pastes into the calculator on a real Wayland compositor, a headless sway, natively: from
// another program that owns the clipboard (wl-copy), and from one that never answers (a
// wl-copy held stopped), which holds up neither the window nor the keys typed meanwhile.
#include <signal.h>

#include <QElapsedTimer>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QStandardPaths>
#include <QTest>

#include "sway_session.h"

using zentavo::testing::SwaySession;

namespace {

const QString kAppId = QStringLiteral("com.brovane.Zentavo");
const QString kPasteError = QStringLiteral("Zentavo - Paste Error");
const QStringList kCtrlV{"-M", "ctrl", "-k", "v", "-m", "ctrl"};
const QStringList kCtrlC{"-M", "ctrl", "-k", "c", "-m", "ctrl"};

bool HasWindowTitled(const QJsonObject& node, const QString& title) {
    if (node.value("name").toString() == title && node.contains("app_id")) {
        return true;
    }
    for (const char* children : {"nodes", "floating_nodes"}) {
        for (const QJsonValue& child : node.value(children).toArray()) {
            if (HasWindowTitled(child.toObject(), title)) {
                return true;
            }
        }
    }
    return false;
}

}  // namespace

class SwayPasteTest : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();

    void pasteFromAnotherProgram_data();
    void pasteFromAnotherProgram();
    void pasteFromAnOwnerThatNeverAnswers();

  private:
    // Types through a virtual keyboard of wtype's, whose first keys a new keyboard may lose
    // unless they wait a moment.
    void type(const QStringList& keys) const;
    // Ctrl+C, then the clipboard's text: the entry line when it holds text.
    QByteArray copied() const;
    QByteArray clipboard(const QString& mimeType = {}) const;
    bool boxShown() const;
    // wl-copy owns the clipboard with `text` offered as `mimeType` (and the other forms of
    // text when it is text).
    bool own(const QString& mimeType, const QByteArray& text);

    std::unique_ptr<SwaySession> sway_;
    QProcess calculator_;
    QProcess owner_;
};

void SwayPasteTest::initTestCase() {
    sway_ = std::make_unique<SwaySession>(QStringList{QStringLiteral(ZENTAVO_PROGRAM)});
    if (!sway_->whyNotRunning().isEmpty()) {
        QSKIP(qPrintable(sway_->whyNotRunning()));
    }
    if (QStandardPaths::findExecutable("wl-copy").isEmpty()) {
        QSKIP("wl-copy is not installed (scripts/install-deps.sh installs wl-clipboard)");
    }
}

void SwayPasteTest::cleanupTestCase() {
    sway_.reset();
}

// A calculator with 9 in its entry line, which takes the keyboard.
void SwayPasteTest::init() {
    sway_->setUp(calculator_, "zentavo", {}, {"QT_QPA_PLATFORM=wayland"});
    calculator_.start();
    QVERIFY(calculator_.waitForStarted());
    QTRY_VERIFY_WITH_TIMEOUT(
        sway_->window(kAppId).value_or(QJsonObject()).value("focused").toBool(), 10000);
    type({"9"});
    QTRY_COMPARE_WITH_TIMEOUT(copied(), QByteArray("9"), 15000);
}

void SwayPasteTest::cleanup() {
    if (owner_.state() != QProcess::NotRunning) {
        ::kill(static_cast<pid_t>(owner_.processId()), SIGCONT);
        owner_.kill();
        owner_.waitForFinished();
    }
    calculator_.kill();
    calculator_.waitForFinished();
    QTRY_VERIFY(!sway_->window(kAppId));
}

void SwayPasteTest::type(const QStringList& keys) const {
    sway_->run("wtype", QStringList{"-s", "800"} + keys);
}

QByteArray SwayPasteTest::copied() const {
    type(kCtrlC);
    return clipboard();
}

// Bounded: a clipboard owner that does not answer holds wl-paste up for ever.
QByteArray SwayPasteTest::clipboard(const QString& mimeType) const {
    QStringList arguments{"5", "wl-paste", "--no-newline"};
    if (!mimeType.isEmpty()) {
        arguments << "--type" << mimeType;
    }
    return sway_->run("timeout", arguments);
}

bool SwayPasteTest::boxShown() const {
    return HasWindowTitled(QJsonDocument::fromJson(sway_->swaymsg({"-t", "get_tree"})).object(),
                           kPasteError);
}

bool SwayPasteTest::own(const QString& mimeType, const QByteArray& text) {
    sway_->setUp(owner_, "wl-copy", {"--foreground", "--type", mimeType});
    owner_.start();
    owner_.write(text);
    owner_.closeWriteChannel();
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < 10000) {
        if (clipboard(mimeType) == text) {
            return true;
        }
        QTest::qWait(100);
    }
    return false;
}

void SwayPasteTest::pasteFromAnotherProgram_data() {
    QTest::addColumn<QString>("mimeType");
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QByteArray>("entry");  // empty: refused with a box, the entry line kept
    QTest::newRow("UTF-8 text") << "text/plain;charset=utf-8" << QByteArray("\u22122.5e3 ")
                                << QByteArray("-2.5E3");
    QTest::newRow("plain text") << "text/plain" << QByteArray(" 42") << QByteArray("42");
    QTest::newRow("no text") << "image/png" << QByteArray("\x89PNG\r\n\x1a\n") << QByteArray();
    QTest::newRow("100 KB of digits")
        << "text/plain;charset=utf-8" << QByteArray(100000, '1') << QByteArray();
}

void SwayPasteTest::pasteFromAnotherProgram() {
    QFETCH(QString, mimeType);
    QFETCH(QByteArray, text);
    QFETCH(QByteArray, entry);
    QVERIFY(own(mimeType, text));
    QElapsedTimer clock;
    clock.start();
    type(kCtrlV);
    if (!entry.isEmpty()) {
        QTRY_COMPARE_WITH_TIMEOUT(copied(), entry, 15000);
        return;
    }
    // Refused at once, without waiting for an owner that has answered.
    QTRY_VERIFY_WITH_TIMEOUT(boxShown(), 10000);
    QVERIFY2(clock.elapsed() < 4000, qPrintable(QString::number(clock.elapsed())));
    type({"-k", "Return"});
    QTRY_VERIFY_WITH_TIMEOUT(!boxShown(), 10000);
    QTRY_COMPARE_WITH_TIMEOUT(copied(), QByteArray("9"), 15000);
}

// An owner that takes the clipboard and then never answers (stopped, hung): the digits typed
// right after Ctrl+V land in the entry line while the paste waits, the window answers a copy,
// and after 5 s the paste counts as one of nothing, with its box.
void SwayPasteTest::pasteFromAnOwnerThatNeverAnswers() {
    QVERIFY(own("text/plain;charset=utf-8", "42"));
    ::kill(static_cast<pid_t>(owner_.processId()), SIGSTOP);
    type(kCtrlV + QStringList{"78"} + kCtrlC);
    QElapsedTimer clock;
    clock.start();
    QCOMPARE(clipboard(), QByteArray("978"));
    QVERIFY(!boxShown());
    QTRY_VERIFY_WITH_TIMEOUT(boxShown(), 15000);
    QVERIFY2(clock.elapsed() >= 4000, qPrintable(QString::number(clock.elapsed())));
    type({"-k", "Return"});
    QTRY_VERIFY_WITH_TIMEOUT(!boxShown(), 10000);
    QTRY_COMPARE_WITH_TIMEOUT(copied(), QByteArray("978"), 15000);
}

QTEST_GUILESS_MAIN(SwayPasteTest)
#include "sway_paste_test.moc"
