#include "frmAbout.h"

#include <QFrame>
#include <QIcon>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <array>

#include "conversions.h"
#include "fonts.h"
#include "set_top_most.h"
#include "settings_store.h"
#include "twips.h"
#include "window_geometry.h"

namespace zentavo::ui {
namespace {

// A fixed border and a bare title bar: no system menu, no close, minimise or maximise box.
constexpr Qt::WindowFlags kWindowFlags = Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint;

constexpr int kAboutWidthTwips = 4575;
constexpr int kAboutHeightTwips = 4770;
const QColor kDialogGrey(192, 192, 192);

// The picture is also the box's icon.
constexpr const char* kPicture = ":/zentavo/about-calculator.svg";

struct TextDesign {
    const char* name;
    const char* text;
    TwipsRect place;
};

constexpr TextDesign kCmdOK{"cmdOK", "&OK", {480, 4200, 1335, 375}};
// Placeholders of the project's own, in the top-level domain reserved for testing; short
// enough to fit their boxes in the default font.
constexpr TextDesign kText1_0{"Text1(0)", "info@zentavo.test", {360, 1800, 1815, 285}};
constexpr TextDesign kText1_1{"Text1(1)", "https://zentavo.test", {360, 1440, 2655, 285}};
constexpr TextDesign kLabel1{"Label1", "Zentavo", {1320, 120, 2535, 615}};
constexpr TextDesign kLabel4{"Label4", "Version " ZENTAVO_VERSION, {1320, 600, 2415, 255}};
constexpr TwipsRect kImage1{360, 240, 480, 480};
constexpr TwipsPoint kLine1From{360, 2280};
constexpr TwipsPoint kLine1To{4200, 2280};

constexpr DesignFont kLabel1Font{"MS Sans Serif", 24, true};

template <class Control>
Control* Make(QWidget& box, const TextDesign& design) {
    auto* control = new Control(QString::fromUtf8(design.text), &box);
    control->setObjectName(QString::fromUtf8(design.name));
    control->setGeometry(ToPixels(design.place));
    return control;
}

QLabel* MakeLabel(QWidget& box, const TextDesign& design) {
    auto* label = Make<QLabel>(box, design);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    return label;
}

// Locked against editing, but the text can still be selected and copied.
QLineEdit* MakeTextBox(QWidget& box, const TextDesign& design) {
    auto* text = Make<QLineEdit>(box, design);
    text->setReadOnly(true);
    text->setCursorPosition(0);
    QPalette grey = text->palette();
    grey.setColor(QPalette::Base, kDialogGrey);
    text->setPalette(grey);
    return text;
}

void MakePicture(QWidget& box, const QIcon& picture) {
    auto* image = new QLabel(&box);
    image->setObjectName(QStringLiteral("Image1"));
    image->setGeometry(ToPixels(kImage1));
    image->setPixmap(picture.pixmap(image->size()));
}

// A black line one pixel wide; like any line drawn on the screen, it ends before its end
// point.
void MakeLine(QWidget& box) {
    auto* line = new QFrame(&box);
    line->setObjectName(QStringLiteral("Line1"));
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Plain);
    line->setLineWidth(1);
    const QPoint from = ToPixels(kLine1From);
    line->setGeometry(QRect(from, QSize(ToPixels(kLine1To).x() - from.x(), 1)));
    QPalette black = line->palette();
    black.setColor(QPalette::WindowText, Qt::black);
    line->setPalette(black);
}

}  // namespace

frmAbout::frmAbout(QWidget* parent) : QDialog(parent, kWindowFlags) {
    setObjectName(QStringLiteral("frmAbout"));
    setWindowTitle(QStringLiteral("About Zentavo"));
    const QIcon picture(QString::fromUtf8(kPicture));
    setWindowIcon(picture);
    setFixedSize(Pixels(kAboutWidthTwips), Pixels(kAboutHeightTwips));
    QPalette grey = palette();
    grey.setColor(QPalette::Window, kDialogGrey);
    setPalette(grey);

    auto* cmdOK = Make<QPushButton>(*this, kCmdOK);
    auto* text1_0 = MakeTextBox(*this, kText1_0);
    auto* text1_1 = MakeTextBox(*this, kText1_1);
    MakeLabel(*this, kLabel1)->setFont(ToQFont(kLabel1Font));
    MakeLabel(*this, kLabel4);
    MakePicture(*this, picture);
    MakeLine(*this);

    setTabOrder(cmdOK, text1_0);
    setTabOrder(text1_0, text1_1);
    cmdOK->setFocus();
    connect(cmdOK, &QPushButton::clicked, this, &QDialog::accept);
    load();
}

void frmAbout::load() {
    // Only "OnTop" read as off leaves the box's stacking alone, as for the Options dialog.
    if (settings::AsBoolean(settings::ReadValue("OnTop")).value_or(true)) {
        SetTopMost(*this, 1);
    }
    // Across the middle of the whole screen and a third of the way down, wherever the
    // calculator is.
    const settings::ScreenTwips screen = ScreenSizeTwips();
    settings::FrameTwips frame = OuterFrameTwips(*this);
    frame.left = (screen.width - frame.width) / 2;
    frame.top = (screen.height - frame.height) / 3;
    MoveOuterFrame(*this, frame);
}

void frmAbout::keyPressEvent(QKeyEvent* event) {
    // OK is the only way out: Escape does not close the box.
    if (event->matches(QKeySequence::Cancel)) {
        return;
    }
    QDialog::keyPressEvent(event);
}

void ShowAboutBox(QWidget& calculator) {
    frmAbout box(&calculator);
    box.exec();
}

}  // namespace zentavo::ui
