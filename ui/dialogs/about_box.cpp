#include "about_box.h"

#include <QFrame>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "about_design.h"
#include "frame_placement.h"
#include "window_geometry.h"

namespace zentavo::ui {
namespace {

// A fixed border and a bare title bar: no system menu, no close, minimise or maximise box.
constexpr Qt::WindowFlags kWindowFlags = Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint;

// The picture is also the box's icon.
constexpr const char* kPicture = ":/zentavo/about-calculator.svg";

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
    // Grey as designed, so dark text whatever the desktop's colours.
    QPalette grey = text->palette();
    grey.setColor(QPalette::Base, DialogGrey());
    grey.setColor(QPalette::Text, Qt::black);
    text->setPalette(grey);
    return text;
}

void MakePicture(QWidget& box, const ControlDesign& design, const QIcon& picture) {
    auto* image = MakeControl<QLabel>(box, design);
    image->setPixmap(picture.pixmap(image->size()));
}

// A black line one pixel wide; like any line drawn on the screen, it ends before its end
// point.
void MakeLine(QWidget& box, const LineDesign& design) {
    auto* line = new QFrame(&box);
    line->setObjectName(QString::fromUtf8(design.name));
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Plain);
    line->setLineWidth(1);
    const QPoint from = ToPixels(design.from);
    line->setGeometry(QRect(from, QSize(ToPixels(design.to).x() - from.x(), 1)));
    QPalette black = line->palette();
    black.setColor(QPalette::WindowText, Qt::black);
    line->setPalette(black);
}

}  // namespace

AboutBox::AboutBox(QWidget* parent, const settings::Store& store)
    : FixedDialog(parent, kWindowFlags, kAboutDesign.widthTwips, kAboutDesign.heightTwips) {
    setObjectName(QStringLiteral("frmAbout"));
    setWindowTitle(QStringLiteral("About Zentavo"));
    const QIcon picture(QString::fromUtf8(kPicture));
    setWindowIcon(picture);

    auto* okButton = MakeControl<QPushButton>(*this, kAboutDesign.okButton);
    auto* mailAddress = MakeTextBox(*this, kAboutDesign.addresses[0]);
    auto* webAddress = MakeTextBox(*this, kAboutDesign.addresses[1]);
    MakeLabel(*this, kAboutDesign.productName)->setFont(ToQFont(kAboutDesign.productNameFont));
    MakeLabel(*this, kAboutDesign.version);
    MakePicture(*this, kAboutDesign.picture, picture);
    MakeLine(*this, kAboutDesign.rule);

    setTabOrder(okButton, mailAddress);
    setTabOrder(mailAddress, webAddress);
    okButton->setFocus();
    connect(okButton, &QPushButton::clicked, this, &QDialog::accept);
    load(store);
}

void AboutBox::load(const settings::Store& store) {
    applyTopMostRule(settings::Preferences(store));
    new FramePlacement(*this, [this] { placeOnScreen(); });
}

// Across the middle of the whole screen and a third of the way down, wherever the
// calculator is.
void AboutBox::placeOnScreen() {
    const settings::ScreenTwips screen = ScreenSizeTwips();
    settings::FrameTwips frame = OuterFrameTwips(*this);
    frame.left = (screen.width - frame.width) / 2;
    frame.top = (screen.height - frame.height) / 3;
    MoveOuterFrame(*this, frame);
}

void ShowAboutBox(QWidget& calculator, const settings::Store& store) {
    AboutBox box(&calculator, store);
    box.exec();
}

}  // namespace zentavo::ui
