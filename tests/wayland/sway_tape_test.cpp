// The tape natively on a headless sway, the built calculator typed by wtype and read from the
// clipboard by wl-paste: Ctrl+T opens it inside the calculator's window, which grows by its
// width; Ctrl+A and Ctrl+C copy a value for each line, Home and Ctrl+C the first line's,
// Ctrl+Shift+C the keys; Escape closes it; closed by Ctrl+Q and started again, the calculator
// brings the tape back with its first Ctrl+Z.
#include <QElapsedTimer>
#include <QFile>
#include <QJsonObject>
#include <QProcess>
#include <QStandardPaths>
#include <QTest>

#include "session.h"
#include "sway_session.h"

using zentavo::testing::SwaySession;

namespace {

const QString kAppId = QStringLiteral("com.brovane.Zentavo");

int Width(const std::optional<QJsonObject>& window) {
    return window ? window->value("rect").toObject().value("width").toInt() : 0;
}

}  // namespace

class SwayTapeTest : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase();
    void cleanup();
    void tapeShowsTheStepsCopiesAndComesBackWithTheSession();

  private:
    bool startCalculator();
    // Types with one virtual keyboard, which stays while it types.
    void type(const QStringList& wtypeArguments) const;
    // The clipboard holds `text` after the keys, within 10 s.
    bool copied(const QStringList& wtypeArguments, const QByteArray& text) const;
    bool closeByCtrlQ();

    std::unique_ptr<SwaySession> sway_;
    QProcess calculator_;
};

void SwayTapeTest::initTestCase() {
    sway_ = std::make_unique<SwaySession>(QStringList{QStringLiteral(ZENTAVO_PROGRAM)});
    if (!sway_->whyNotRunning().isEmpty()) {
        QSKIP(qPrintable(sway_->whyNotRunning()));
    }
    if (QStandardPaths::findExecutable("wl-paste").isEmpty()) {
        QSKIP("wl-paste is not installed (scripts/install-deps.sh installs wl-clipboard)");
    }
    QFile::remove(sway_->stateFile());
}

void SwayTapeTest::cleanup() {
    if (calculator_.state() != QProcess::NotRunning) {
        calculator_.kill();
        calculator_.waitForFinished();
    }
}

bool SwayTapeTest::startCalculator() {
    sway_->setUp(calculator_, "zentavo", {}, {"QT_QPA_PLATFORM=wayland"});
    calculator_.start();
    if (!calculator_.waitForStarted()) {
        return false;
    }
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < 10000) {
        if (sway_->window(kAppId).value_or(QJsonObject()).value("focused").toBool()) {
            return true;
        }
        QTest::qWait(50);
    }
    return false;
}

void SwayTapeTest::type(const QStringList& wtypeArguments) const {
    sway_->run("wtype", QStringList{"-s", "800"} + wtypeArguments);
}

bool SwayTapeTest::copied(const QStringList& wtypeArguments, const QByteArray& text) const {
    type(wtypeArguments);
    // Bounded: a clipboard owner that does not answer holds wl-paste up for ever.
    return QTest::qWaitFor(
        [&] {
            return sway_->run("timeout", {"5", "wl-paste", "--no-newline"}) == text;
        },
        10000);
}

bool SwayTapeTest::closeByCtrlQ() {
    // wtype's keyboard is new to the seat each time: keys that come before the calculator has
    // taken it up are lost, and typed again.
    for (int tries = 0; tries < 5 && calculator_.state() == QProcess::Running; ++tries) {
        type({"-M", "ctrl", "q", "-m", "ctrl"});
        calculator_.waitForFinished(1000);
    }
    return calculator_.state() == QProcess::NotRunning || calculator_.waitForFinished(10000);
}

void SwayTapeTest::tapeShowsTheStepsCopiesAndComesBackWithTheSession() {
    QVERIFY(startCalculator());
    const int alone = Width(sway_->window(kAppId));
    type({"12", "-k", "Return", "3+4*", "-M", "ctrl", "t", "-m", "ctrl"});
    QTRY_VERIFY_WITH_TIMEOUT(Width(sway_->window(kAppId)) > alone + 100, 5000);
    QCOMPARE(sway_->windows(kAppId).size(), 1);
    const QStringList ctrlC{"-M", "ctrl", "c", "-m", "ctrl"};
    QVERIFY(copied(QStringList{"-M", "ctrl", "a", "-m", "ctrl"} + ctrlC, "12\n15\n60"));
    QVERIFY(copied(QStringList{"-k", "Home"} + ctrlC, "12"));
    QVERIFY(copied({"-M", "ctrl", "-M", "shift", "c", "-m", "shift", "-m", "ctrl"},
                   "1 2 ENTER\n3 +\n4 *\n"));
    type({"-k", "Escape"});
    QTRY_COMPARE_WITH_TIMEOUT(Width(sway_->window(kAppId)), alone, 5000);

    QVERIFY(closeByCtrlQ());
    QFile kept(sway_->stateFile());
    QVERIFY(kept.open(QIODevice::ReadOnly));
    const auto session = zentavo::ReadSession(kept.readAll().toStdString());
    QVERIFY(session.has_value());
    QCOMPARE(session->tape.size(), std::size_t{3});

    QVERIFY(startCalculator());
    type({"-M", "ctrl", "t", "-m", "ctrl"});
    QTRY_VERIFY_WITH_TIMEOUT(Width(sway_->window(kAppId)) > alone + 100, 5000);
    QVERIFY(copied(QStringList{"-M", "ctrl", "z", "a", "-m", "ctrl"} + ctrlC, "12\n15\n60"));
    QVERIFY(closeByCtrlQ());
}

QTEST_GUILESS_MAIN(SwayTapeTest)
#include "sway_tape_test.moc"
