// Every caption shows whole inside its control, with the control's own margins: every key in
// every layer and angle mode, and every caption of the two dialogs, whatever the size of the
// desktop's font. Run at 96 dots per inch and again at twice that.
#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOption>
#include <QTest>

#include "dialogs/about_box.h"
#include "dialogs/options_dialog.h"
#include "fonts.h"
#include "key_faces.h"
#include "key_layout.h"
#include "ui_fixture.h"

using namespace zentavo;

namespace {

// A string_view need not end in a NUL, so the length goes along with the pointer.
QString FromUtf8(std::string_view text) {
    return QString::fromUtf8(text.data(), qsizetype(text.size()));
}

// The room a push button leaves its caption: inside its frame, with two pixels of air on
// either side and one above and below, so that no caption touches the frame.
QRect CaptionRoom(const QPushButton& button) {
    // initFrom() takes the button's rectangle, state and font metrics but knows nothing of
    // captions, so the text is set by hand. The button need not be on screen for this.
    QStyleOptionButton option;
    option.initFrom(&button);
    option.text = button.text();
    return button.style()
        ->subElementRect(QStyle::SE_PushButtonContents, &option, &button)
        .adjusted(2, 1, -2, -1);
}

// A caption wider than the room it is given, by the advance of its characters, or taller, by
// the ink of its glyphs.
QString Overflow(const QString& what, const QFont& font, const QString& text, const QRect& room) {
    const QFontMetrics metrics(font);
    const QSize needed(metrics.horizontalAdvance(text), metrics.tightBoundingRect(text).height());
    // A caption exactly as large as its room fits. The empty string returned for it is what the
    // callers strip from their lists before they test them.
    if (needed.width() <= room.width() && needed.height() <= room.height()) {
        return {};
    }
    return QStringLiteral("%1 \"%2\": needs %3x%4, has %5x%6")
        .arg(what, text)
        .arg(needed.width())
        .arg(needed.height())
        .arg(room.width())
        .arg(room.height());
}

// Captions of the dialogs' controls that do not fit, with what each needs.
QStringList DialogOverflows(const QWidget& dialog) {
    // Push buttons, labels and line edits are measured against the room inside them; check boxes
    // and the like by their size hint, and group boxes by their title.
    QStringList overflows;
    for (const QAbstractButton* box : dialog.findChildren<QAbstractButton*>()) {
        if (const auto* button = qobject_cast<const QPushButton*>(box)) {
            // The ampersand marks the mnemonic and is not drawn: "&Save" is measured as "Save".
            const QString text = QString(button->text()).remove(u'&');
            overflows << Overflow(button->objectName(), button->font(), text, CaptionRoom(*button));
        } else if (box->sizeHint().width() > box->width()) {
            // The hint counts the indicator and the gap beside it as well as the text, so it is
            // compared with the whole width of the control.
            overflows << QStringLiteral("%1 \"%2\": needs %3, has %4")
                             .arg(box->objectName(), box->text())
                             .arg(box->sizeHint().width())
                             .arg(box->width());
        }
    }
    for (const QLabel* label : dialog.findChildren<QLabel*>()) {
        if (!label->text().isEmpty()) {
            overflows << Overflow(label->objectName(), label->font(), label->text(),
                                  label->contentsRect());
        }
    }
    for (const QLineEdit* line : dialog.findChildren<QLineEdit*>()) {
        QStyleOptionFrame option;
        option.initFrom(line);
        // initFrom() leaves the line width at 0; the style needs it to know whether a frame takes
        // part of the contents.
        option.lineWidth = line->hasFrame() ? 1 : 0;
        const QRect room =
            line->style()->subElementRect(QStyle::SE_LineEditContents, &option, line);
        overflows << Overflow(line->objectName(), line->font(), line->text(), room);
    }
    for (const QGroupBox* frame : dialog.findChildren<QGroupBox*>()) {
        const QFontMetrics metrics(frame->font());
        // One line's height of the width is kept for the frame on either side of the title: at a
        // font height of 16, a box 200 wide takes a title of up to 184.
        if (metrics.horizontalAdvance(frame->title()) > frame->width() - metrics.height()) {
            overflows << frame->objectName() + QStringLiteral(" \"") + frame->title() + u'"';
        }
    }
    overflows.removeAll(QString());
    return overflows;
}

}  // namespace

// Each test gathers its misfits in a list and checks the list once at the end. A failing QVERIFY2
// leaves the test at once, so a check inside the loops would name just the first caption.
class CaptionsFitTest : public QObject {
    Q_OBJECT

  private slots:
    void init() { fixture_.begin(); }
    void cleanup() { fixture_.end(); }

    void keyCaptionsFitInEveryLayer();
    void paletteCaptionsFit();
    void dialogCaptionsFit_data();
    void dialogCaptionsFit();

  private:
    testing::UiFixture fixture_;
};

void CaptionsFitTest::keyCaptionsFitInEveryLayer() {
    QWidget window;
    QStringList overflows;
    for (const ui::KeyPlace& place : ui::KeyLayout()) {
        const catalogue::KeyRow& key = catalogue::KeyNamed(place.objectName);
        // Made afresh for each place and destroyed before the window that is its parent. Its
        // geometry is set directly, so neither a layout nor a shown window is needed to measure
        // it.
        QPushButton button(&window);
        button.setGeometry(ui::ToPixels(place.place));
        for (const Layer layer : {Layer::Base, Layer::Left, Layer::Right}) {
            for (const bool degrees : {false, true}) {
                for (const bool armedSinceStart : {false, true}) {
                    // Three layers, two angle modes and two armed states make 12 faces for a key.
                    // Caption and font both come from the face and must be set together before the
                    // measuring.
                    const catalogue::Face face =
                        catalogue::FaceOf(key, {layer, degrees, armedSinceStart});
                    button.setText(FromUtf8(face.caption));
                    button.setFont(ui::ToQFont(face.font));
                    overflows << Overflow(FromUtf8(key.objectName), button.font(), button.text(),
                                          CaptionRoom(button));
                }
            }
        }
    }
    overflows.removeAll(QString());
    // Many of a key's 12 states can share a face, so one misfit could otherwise be listed 12
    // times.
    overflows.removeDuplicates();
    QVERIFY2(overflows.isEmpty(), qPrintable(overflows.join(QStringLiteral("; "))));
}

// The palette's keys have one face each, in every layer.
void CaptionsFitTest::paletteCaptionsFit() {
    QWidget window;
    QStringList overflows;
    for (const catalogue::KeyRow& key : catalogue::kKeys) {
        if (!catalogue::OnPalette(key)) {
            continue;
        }
        QPushButton button(&window);
        // The key's place follows from its command's index. std::get throws if a palette key's
        // action holds anything but a Command.
        button.setGeometry(ui::ToPixels(ui::PaletteKeyPlace(std::get<Command>(key.action).index)));
        const catalogue::Face face = catalogue::FaceOf(key, {});
        button.setText(FromUtf8(face.caption));
        button.setFont(ui::ToQFont(face.font));
        overflows << Overflow(FromUtf8(key.objectName), button.font(), button.text(),
                              CaptionRoom(button));
    }
    overflows.removeAll(QString());
    QVERIFY2(overflows.isEmpty(), qPrintable(overflows.join(QStringLiteral("; "))));
}

void CaptionsFitTest::dialogCaptionsFit_data() {
    QTest::addColumn<double>("desktopPoints");
    QTest::newRow("desktop font of 9 points") << 9.0;
    QTest::newRow("desktop font of 11 points") << 11.0;
    QTest::newRow("desktop font of 16 points") << 16.0;
}

void CaptionsFitTest::dialogCaptionsFit() {
    QFETCH(double, desktopPoints);
    // Kept because the application's font outlives this row of data.
    const QFont desktop = QApplication::font();
    QFont large = desktop;
    large.setPointSizeF(desktopPoints);
    QApplication::setFont(large);
    // A plain widget stands in the calculator's place. It is declared before the dialogs that are
    // given it, and so is destroyed after them.
    QWidget calculator;
    const ui::OptionsDialog options(calculator, fixture_.store());
    const ui::AboutBox about(&calculator, fixture_.store());
    // Put back before the check, since a failing QVERIFY2 returns at once and the next row would
    // then take this row's font for the desktop's.
    QApplication::setFont(desktop);
    const QStringList overflows = DialogOverflows(options) + DialogOverflows(about);
    QVERIFY2(overflows.isEmpty(), qPrintable(overflows.join(QStringLiteral("; "))));
}

QTEST_MAIN(CaptionsFitTest)
#include "captions_fit_test.moc"
