#include "frmAbout.h"

#include <QFrame>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <array>

#include "fonts.h"
#include "twips.h"
#include "window_geometry.h"

namespace zentavo::ui {
namespace {

// A fixed border and a bare title bar: no system menu, no close, minimise or maximise box.
constexpr Qt::WindowFlags kWindowFlags = Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint;

constexpr int kAboutWidthTwips = 4575;
constexpr int kAboutHeightTwips = 4770;

// The picture is also the box's icon.
constexpr const char* kPicture = ":/zentavo/about-calculator.svg";

constexpr ControlDesign kCmdOK{"cmdOK", "&OK", {480, 4200, 1335, 375}};
// Placeholders of the project's own, in the top-level domain reserved for testing; short
// enough to fit their boxes in the default font.
constexpr ControlDesign kText1_0{"Text1(0)", "info@zentavo.test", {360, 1800, 1815, 285}};
constexpr ControlDesign kText1_1{"Text1(1)", "https://zentavo.test", {360, 1440, 2655, 285}};
constexpr ControlDesign kLabel1{"Label1", "Zentavo", {1320, 120, 2535, 615}};
constexpr ControlDesign kLabel4{"Label4", "Version " ZENTAVO_VERSION, {1320, 600, 2415, 255}};
constexpr TwipsRect kImage1{360, 240, 480, 480};
constexpr TwipsPoint kLine1From{360, 2280};
constexpr TwipsPoint kLine1To{4200, 2280};

QLabel* MakeLabel(QWidget& box, const ControlDesign& design) {
    auto* label = MakeControl<QLabel>(box, design);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    return label;
}

// Locked against editing, but the text can still be selected and copied.
QLineEdit* MakeTextBox(QWidget& box, const ControlDesign& design) {
    auto* text = MakeControl<QLineEdit>(box, design);
    text->setReadOnly(true);
    text->setCursorPosition(0);
    QPalette grey = text->palette();
    grey.setColor(QPalette::Base, DialogGrey());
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

frmAbout::frmAbout(QWidget* parent)
    : FixedDialog(parent, kWindowFlags, kAboutWidthTwips, kAboutHeightTwips) {
    setObjectName(QStringLiteral("frmAbout"));
    setWindowTitle(QStringLiteral("About Zentavo"));
    const QIcon picture(QString::fromUtf8(kPicture));
    setWindowIcon(picture);

    auto* cmdOK = MakeControl<QPushButton>(*this, kCmdOK);
    auto* text1_0 = MakeTextBox(*this, kText1_0);
    auto* text1_1 = MakeTextBox(*this, kText1_1);
    MakeLabel(*this, kLabel1)->setFont(ToQFont(faces::kTitleFont));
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
    applyTopMostRule();
    // Across the middle of the whole screen and a third of the way down, wherever the
    // calculator is.
    const settings::ScreenTwips screen = ScreenSizeTwips();
    settings::FrameTwips frame = OuterFrameTwips(*this);
    frame.left = (screen.width - frame.width) / 2;
    frame.top = (screen.height - frame.height) / 3;
    MoveOuterFrame(*this, frame);
}

void ShowAboutBox(QWidget& calculator) {
    frmAbout box(&calculator);
    box.exec();
}

}  // namespace zentavo::ui
