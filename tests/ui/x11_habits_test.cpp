// The desktop habits on a real X server (a private Xvfb), typed through the X server by
// xdotool: the decimal keys, the copy and paste keys with the real clipboard, the middle
// button with the primary selection, pastes from another program's selection (xclip), also
// one that never answers, F1 and Ctrl+Q. What a screen reader hears is checked over AT-SPI
// by scripts/screen-reader-check.sh.
#include <QApplication>
#include <QClipboard>
#include <QElapsedTimer>
#include <QProcess>
#include <QTest>
#include <memory>

#include "calculator_window.h"
#include "help_viewer.h"
#include "selection_owners.h"
#include "stored_values.h"
#include "ui_fixture.h"
#include "window_probe.h"
#include "x_input.h"

using zentavo::ui::CalculatorWindow;
using namespace zentavo::testing;

namespace {

// Pastes the selection of `mode` as the user does: Ctrl+V, or the middle button.
bool Paste(const QWidget& window, QClipboard::Mode mode) {
    return mode == QClipboard::Clipboard ? Keys({"ctrl+v"})
                                         : ClickAt(Line(window, "txtStack(3)"), 2);
}

}  // namespace

class X11HabitsTest : public QObject {
    Q_OBJECT

  private slots:
    void init() { fixture_.begin(); }
    void cleanup() { fixture_.end(); }

    void decimalKeys_data();
    void decimalKeys();
    void copyAndPasteThroughTheClipboard();
    void middleButtonPastesThePrimarySelection();
    void pasteFromAnotherProgram_data();
    void pasteFromAnotherProgram();
    void pasteFromAnOwnerThatNeverAnswers_data();
    void pasteFromAnOwnerThatNeverAnswers();
    void f1OpensTheHelpAndCtrlQCloses();

  private:
    UiFixture fixture_;
};

void X11HabitsTest::decimalKeys_data() {
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QStringList>("keys");
    QTest::addColumn<QString>("entry");
    const QLocale english(QLocale::English, QLocale::UnitedStates);
    const QLocale german(QLocale::German, QLocale::Germany);
    // The keypad's decimal key as the server's layout has it; a layout whose key sends ","
    // (KP_Separator) is covered under the offscreen platform, since setxkbmap leaves Xvfb's
    // keyboard map as it is.
    QTest::newRow("keypad, English numbers")
        << english << QStringList{"KP_1", "KP_Decimal", "KP_5"} << "1.5";
    QTest::newRow("keypad, German numbers")
        << german << QStringList{"KP_1", "KP_Decimal", "KP_5"} << "1.5";
    QTest::newRow("comma, German numbers") << german << QStringList{"1", "comma", "5"} << "1.5";
    QTest::newRow("comma, English numbers") << english << QStringList{"1", "comma", "5"} << "15";
}

void X11HabitsTest::decimalKeys() {
    QFETCH(QLocale, locale);
    QFETCH(QStringList, keys);
    QLocale::setDefault(locale);
    CalculatorWindow window(fixture_.kept());
    QVERIFY(ShowActive(window));
    QVERIFY(Keys(keys));
    QFETCH(QString, entry);
    QTRY_COMPARE(Entry(window), entry);
}

void X11HabitsTest::copyAndPasteThroughTheClipboard() {
    CalculatorWindow window(fixture_.kept());
    QVERIFY(ShowActive(window));
    QVERIFY(Keys({"2", "Return", "3", "plus", "ctrl+c"}));
    QTRY_COMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("5"));
    QGuiApplication::clipboard()->setText(QStringLiteral("\u22122,5e3"));
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    QVERIFY(Keys({"shift+Insert"}));
    QTRY_COMPARE(Entry(window), QStringLiteral("-2.5E3"));
    QGuiApplication::clipboard()->setText(QStringLiteral("zwei"));
    const std::optional<SeenBox> box = fixture_.expectBox([] { Keys({"ctrl+v"}); });
    QVERIFY(box.has_value());
    QCOMPARE(box->caption, QStringLiteral("Zentavo - Paste Error"));
    QCOMPARE(Entry(window), QStringLiteral("-2.5E3"));
    QCOMPARE(Level(window, 1), QStringLiteral("5"));
}

void X11HabitsTest::middleButtonPastesThePrimarySelection() {
    QVERIFY(QGuiApplication::clipboard()->supportsSelection());
    CalculatorWindow window(fixture_.kept());
    QVERIFY(ShowActive(window));
    QGuiApplication::clipboard()->setText(QStringLiteral("  42.5\n"), QClipboard::Selection);
    QGuiApplication::clipboard()->setText(QStringLiteral("7"), QClipboard::Clipboard);
    QVERIFY(ClickAt(Line(window, "txtStack(3)"), 2));
    QTRY_COMPARE(Entry(window), QStringLiteral("42.5"));
}

void X11HabitsTest::pasteFromAnotherProgram_data() {
    QTest::addColumn<QString>("owner");
    QTest::addColumn<QClipboard::Mode>("mode");
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QString>("entry");  // or the start of a refusal's text
    QTest::newRow("clipboard") << "xclip" << QClipboard::Clipboard << QByteArray(" 1.5e3\n")
                               << "1.5E3";
    QTest::newRow("primary selection") << "xclip" << QClipboard::Selection
                                       << QByteArray(
                                              "\xE2\x88\x92"
                                              "7")
                                       << "-7";
    // Read as Latin-1: as UTF-8 the first byte would stand for a replacement character.
    QTest::newRow("only as Latin-1 text") << "Latin-1 only" << QClipboard::Clipboard
                                          << QByteArray(
                                                 "\xB5"
                                                 "5")
                                          << QStringLiteral("Not pasted: \u201C\u00B55\u201D");
    // So long that the owner hands it over in pieces.
    QTest::newRow("a long text")
        << "xclip" << QClipboard::Clipboard << QByteArray(8 << 20, '1')
        << QStringLiteral("Not pasted: \u201C%1\u2026\u201D").arg(QString(40, u'1'));
}

void X11HabitsTest::pasteFromAnotherProgram() {
    QFETCH(QString, owner);
    QFETCH(QClipboard::Mode, mode);
    QFETCH(QByteArray, text);
    QFETCH(QString, entry);
    CalculatorWindow window(fixture_.kept());
    QVERIFY(ShowActive(window));
    const std::unique_ptr<OtherOwner> other =
        owner == "xclip" ? std::unique_ptr<OtherOwner>(std::make_unique<XclipOwner>(mode, text))
                         : std::make_unique<LatinOnlyOwner>(text);
    QVERIFY(other->owns());
    if (!entry.startsWith(QStringLiteral("Not pasted"))) {
        QVERIFY(Paste(window, mode));
        QTRY_COMPARE(Entry(window), entry);
        return;
    }
    const std::optional<SeenBox> box = fixture_.expectBox([&] { Paste(window, mode); }, 10000);
    QVERIFY(box.has_value());
    QCOMPARE(box->caption, QStringLiteral("Zentavo - Paste Error"));
    QVERIFY2(box->text.startsWith(entry), qPrintable(box->text));
    QCOMPARE(Entry(window), QString());
}

// An owner that takes the selection and then never answers (stopped, hung) holds up neither
// the window nor the user: the window goes on taking keys and drawing while it waits, and
// gives up within the X11 platform's own wait for one answer, 5 s, with the box a paste of
// nothing shows.
void X11HabitsTest::pasteFromAnOwnerThatNeverAnswers_data() {
    QTest::addColumn<QClipboard::Mode>("mode");
    QTest::newRow("Ctrl+V, clipboard") << QClipboard::Clipboard;
    QTest::newRow("middle button, primary selection") << QClipboard::Selection;
}

void X11HabitsTest::pasteFromAnOwnerThatNeverAnswers() {
    QFETCH(QClipboard::Mode, mode);
    CalculatorWindow window(fixture_.kept());
    QVERIFY(ShowActive(window));
    XclipOwner owner(mode, "42");
    QVERIFY(owner.owns());
    owner.freeze();
    QElapsedTimer clock;
    const std::optional<SeenBox> box = fixture_.expectBox(
        [&] {
            clock.start();
            QVERIFY(Paste(window, mode));
            QVERIFY(Keys({"7"}));
            QTRY_COMPARE_WITH_TIMEOUT(Entry(window), QStringLiteral("7"), 2000);
        },
        10000);
    const qint64 waited = clock.elapsed();
    QVERIFY(box.has_value());
    QCOMPARE(box->caption, QStringLiteral("Zentavo - Paste Error"));
    QVERIFY2(box->text.startsWith(QStringLiteral("Nothing was pasted.")), qPrintable(box->text));
    QVERIFY2(waited <= 6000, qPrintable(QStringLiteral("the box came after %1 ms").arg(waited)));
    QCOMPARE(Entry(window), QStringLiteral("7"));
}

void X11HabitsTest::f1OpensTheHelpAndCtrlQCloses() {
    CalculatorWindow window(fixture_.kept());
    QVERIFY(ShowActive(window));
    QVERIFY(Keys({"F1"}));
    QTRY_VERIFY(window.findChild<zentavo::ui::HelpViewer*>() != nullptr);
    auto* viewer = window.findChild<zentavo::ui::HelpViewer*>();
    QTRY_VERIFY(viewer->isActiveWindow());
    QVERIFY(Keys({"Escape"}));
    QTRY_VERIFY(!viewer->isVisible());
    QVERIFY(ShowActive(window));
    QVERIFY(Keys({"ctrl+q"}));
    QTRY_VERIFY(!window.isVisible());
    QVERIFY(Read("Left").has_value() && Read("Top").has_value());
}

QTEST_MAIN(X11HabitsTest)
#include "x11_habits_test.moc"
