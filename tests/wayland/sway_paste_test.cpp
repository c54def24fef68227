// Pastes into the calculator on a real Wayland compositor, a headless sway, natively, with
// Ctrl+V from the clipboard and with the middle button from the primary selection: from
// another program that owns the selection (wl-copy), and from one that never answers (a
// wl-copy held stopped), which holds up neither the window nor the keys typed meanwhile.
#include <signal.h>

#include <QElapsedTimer>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QStandardPaths>
#include <QTest>
#include <algorithm>

#include "display_layout.h"
#include "sway_session.h"

using zentavo::testing::SwaySession;

namespace {

const QString kAppId = QStringLiteral("com.brovane.Zentavo");
const QString kPasteError = QStringLiteral("Zentavo - Paste Error");
const QStringList kCtrlV{"ctrl+v"};
const QStringList kCtrlC{"ctrl+c"};

// How a row pastes: Ctrl+V pastes the clipboard, the middle button the primary selection.
enum class How { CtrlV, MiddleButton };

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

// The middle of level line 3 in a window of sway's tree, at scale 1.
QPoint LevelThree(const QJsonObject& window) {
    const auto lines = zentavo::ui::DisplayLines();
    const auto line = std::find_if(lines.begin(), lines.end(), [](const auto& spec) {
        return spec.array == zentavo::ui::LineArray::Stack && spec.index == 3;
    });
    const QJsonObject frame = window.value("rect").toObject();
    const QJsonObject inside = window.value("window_rect").toObject();
    const QPoint client(frame.value("x").toInt() + inside.value("x").toInt(),
                        frame.value("y").toInt() + inside.value("y").toInt());
    return client + zentavo::ui::ToPixels(line->place).center();
}

}  // namespace

Q_DECLARE_METATYPE(How)

class SwayPasteTest : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();

    void pasteFromAnotherProgram_data();
    void pasteFromAnotherProgram();
    void firstPasteAfterTheStart();
    void pasteFromAnOwnerThatNeverAnswers_data();
    void pasteFromAnOwnerThatNeverAnswers();

  private:
    void startCalculator();
    // Types through the seat's keyboard.
    void type(const QStringList& keys) const;
    void pressMiddleButton() const;
    void paste(How how) const;
    // Ctrl+C, then the clipboard's text: the entry line when it holds text.
    QByteArray copied() const;
    QByteArray selection(How how, const QString& mimeType = {}) const;
    bool boxShown() const;
    // wl-copy owns the selection that `how` pastes, with `text` offered as `mimeType` (and as
    // the other forms of text when it is text).
    bool own(How how, const QString& mimeType, const QByteArray& text);

    std::unique_ptr<SwaySession> sway_;
    // The seat's pointer, which a headless sway lacks: the middle button presses through it.
    QProcess pointer_;
    QProcess calculator_;
    QProcess owner_;
};

void SwayPasteTest::initTestCase() {
    sway_ = std::make_unique<SwaySession>(QStringList{QStringLiteral(ZENTAVO_PROGRAM),
                                                      QStringLiteral(VIRTUAL_POINTER_PROGRAM),
                                                      QStringLiteral(VIRTUAL_KEYBOARD_PROGRAM)});
    if (!sway_->whyNotRunning().isEmpty()) {
        QSKIP(qPrintable(sway_->whyNotRunning()));
    }
    if (QStandardPaths::findExecutable("wl-copy").isEmpty()) {
        QSKIP("wl-copy is not installed (scripts/install-deps.sh installs wl-clipboard)");
    }
    sway_->setUp(pointer_, QFileInfo(VIRTUAL_POINTER_PROGRAM).fileName());
    pointer_.start();
    QVERIFY(pointer_.waitForReadyRead(10000));
    QCOMPARE(pointer_.readAllStandardOutput(), QByteArray("ready\n"));
}

void SwayPasteTest::cleanupTestCase() {
    pointer_.closeWriteChannel();
    pointer_.waitForFinished();
    sway_.reset();
}

// A calculator with 9 in its entry line, which has the keyboard.
void SwayPasteTest::init() {
    startCalculator();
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

void SwayPasteTest::startCalculator() {
    sway_->setUp(calculator_, "zentavo", {}, {"QT_QPA_PLATFORM=wayland"});
    calculator_.start();
    QVERIFY(calculator_.waitForStarted());
    QTRY_VERIFY_WITH_TIMEOUT(
        sway_->window(kAppId).value_or(QJsonObject()).value("focused").toBool(), 10000);
}

void SwayPasteTest::type(const QStringList& keys) const {
    QVERIFY(sway_->press(keys));
}

void SwayPasteTest::pressMiddleButton() const {
    const QPoint at = LevelThree(sway_->window(kAppId).value_or(QJsonObject()));
    sway_->swaymsg(
        {"seat", "seat0", "cursor", "set", QString::number(at.x()), QString::number(at.y())});
    sway_->swaymsg({"seat", "seat0", "cursor", "press", "button2"});
    sway_->swaymsg({"seat", "seat0", "cursor", "release", "button2"});
}

void SwayPasteTest::paste(How how) const {
    if (how == How::CtrlV) {
        type(kCtrlV);
    } else {
        pressMiddleButton();
    }
}

QByteArray SwayPasteTest::copied() const {
    type(kCtrlC);
    return selection(How::CtrlV);
}

// Bounded: an owner that does not answer holds wl-paste up for ever.
QByteArray SwayPasteTest::selection(How how, const QString& mimeType) const {
    QStringList arguments{"5", "wl-paste", "--no-newline"};
    if (how == How::MiddleButton) {
        arguments << "--primary";
    }
    if (!mimeType.isEmpty()) {
        arguments << "--type" << mimeType;
    }
    return sway_->run("timeout", arguments);
}

bool SwayPasteTest::boxShown() const {
    return HasWindowTitled(QJsonDocument::fromJson(sway_->swaymsg({"-t", "get_tree"})).object(),
                           kPasteError);
}

bool SwayPasteTest::own(How how, const QString& mimeType, const QByteArray& text) {
    QStringList arguments{"--foreground", "--type", mimeType};
    if (how == How::MiddleButton) {
        arguments << "--primary";
    }
    sway_->setUp(owner_, "wl-copy", arguments);
    owner_.start();
    owner_.write(text);
    owner_.closeWriteChannel();
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < 10000) {
        if (selection(how, mimeType) == text) {
            return true;
        }
        QTest::qWait(100);
    }
    return false;
}

void SwayPasteTest::pasteFromAnotherProgram_data() {
    QTest::addColumn<How>("how");
    QTest::addColumn<QString>("mimeType");
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QByteArray>("entry");  // empty: refused with a box, the entry line kept
    QTest::newRow("Ctrl+V, UTF-8 text") << How::CtrlV << "text/plain;charset=utf-8"
                                        << QByteArray("\u22122.5e3 ") << QByteArray("-2.5E3");
    QTest::newRow("Ctrl+V, plain text")
        << How::CtrlV << "text/plain" << QByteArray(" 42") << QByteArray("42");
    QTest::newRow("Ctrl+V, no text")
        << How::CtrlV << "image/png" << QByteArray("\x89PNG\r\n\x1a\n") << QByteArray();
    QTest::newRow("Ctrl+V, 100 KB of digits")
        << How::CtrlV << "text/plain;charset=utf-8" << QByteArray(100000, '1') << QByteArray();
    QTest::newRow("middle button, primary selection")
        << How::MiddleButton << "text/plain;charset=utf-8" << QByteArray("2.5e1")
        << QByteArray("2.5E1");
    QTest::newRow("middle button, no text")
        << How::MiddleButton << "image/png" << QByteArray("\x89PNG\r\n\x1a\n") << QByteArray();
}

void SwayPasteTest::pasteFromAnotherProgram() {
    QFETCH(How, how);
    QFETCH(QString, mimeType);
    QFETCH(QByteArray, text);
    QFETCH(QByteArray, entry);
    QVERIFY(own(how, mimeType, text));
    paste(how);
    QElapsedTimer clock;
    clock.start();
    if (!entry.isEmpty()) {
        QTRY_COMPARE_WITH_TIMEOUT(copied(), entry, 15000);
        return;
    }
    // Refused at once, without waiting for the owner's patience to run out.
    QTRY_VERIFY_WITH_TIMEOUT(boxShown(), 10000);
    QVERIFY2(clock.elapsed() < 4000, qPrintable(QString::number(clock.elapsed())));
    type({"Return"});
    QTRY_VERIFY_WITH_TIMEOUT(!boxShown(), 10000);
    QTRY_COMPARE_WITH_TIMEOUT(copied(), QByteArray("9"), 15000);
}

// The compositor hands the selection to a program when its window first has the keyboard:
// what another program put on the clipboard before the calculator started is there for the
// calculator's first paste.
void SwayPasteTest::firstPasteAfterTheStart() {
    calculator_.kill();
    calculator_.waitForFinished();
    QTRY_VERIFY(!sway_->window(kAppId));
    QVERIFY(own(How::CtrlV, "text/plain;charset=utf-8", "6.5e-3"));
    startCalculator();
    type(kCtrlV);
    QTRY_COMPARE_WITH_TIMEOUT(copied(), QByteArray("6.5E-3"), 15000);
}

void SwayPasteTest::pasteFromAnOwnerThatNeverAnswers_data() {
    QTest::addColumn<How>("how");
    QTest::newRow("Ctrl+V, clipboard") << How::CtrlV;
    QTest::newRow("middle button, primary selection") << How::MiddleButton;
}

// An owner that takes the selection and then never answers (stopped, hung): the digits typed
// right after the paste land in the entry line while it waits, the window answers a copy, and
// after 5 s the paste counts as one of nothing, with its box.
void SwayPasteTest::pasteFromAnOwnerThatNeverAnswers() {
    QFETCH(How, how);
    QVERIFY(own(how, "text/plain;charset=utf-8", "42"));
    ::kill(static_cast<pid_t>(owner_.processId()), SIGSTOP);
    // The keys come right after the paste, in one stream with Ctrl+V.
    QElapsedTimer clock;
    if (how == How::MiddleButton) {
        pressMiddleButton();
        clock.start();
        type(QStringList{"7", "8"} + kCtrlC);
    } else {
        type(kCtrlV + QStringList{"7", "8"} + kCtrlC);
        clock.start();
    }
    // Answered while the paste waits for its owner, whose answer it awaits for 5 s.
    QTRY_COMPARE_WITH_TIMEOUT(selection(How::CtrlV), QByteArray("978"), 3000);
    // Not given up while the owner's 5 s last; under load the copy may come near their end.
    if (clock.elapsed() < 4000) {
        QVERIFY(!boxShown());
    }
    QTRY_VERIFY_WITH_TIMEOUT(boxShown(), 15000);
    QVERIFY2(clock.elapsed() >= 4000, qPrintable(QString::number(clock.elapsed())));
    type({"Return"});
    QTRY_VERIFY_WITH_TIMEOUT(!boxShown(), 10000);
    QTRY_COMPARE_WITH_TIMEOUT(copied(), QByteArray("978"), 15000);
}

QTEST_GUILESS_MAIN(SwayPasteTest)
#include "sway_paste_test.moc"
