#include "functions_palette.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QKeySequence>
#include <QScreen>

#include "frame_placement.h"
#include "key_faces.h"
#include "key_layout.h"
#include "key_pad.h"
#include "palette_placement.h"
#include "set_top_most.h"
#include "window_actions.h"

namespace zentavo::ui {
namespace {

// A tool window with a close button only: its size is fixed.
constexpr Qt::WindowFlags kPaletteFlags =
    Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint;

// Where the keys say they are and how the palette opens.
QString WhereTheKeysAre() {
    const QKeySequence opening = ShortcutsOf(ActionOf(WindowAction::Functions)).front();
    return QStringLiteral(" (Functions palette: %1, or the menu on the right button)")
        .arg(opening.toString());
}

}  // namespace

FunctionsPalette::FunctionsPalette(QWidget& calculator, const PlatformAbilities& abilities)
    : QWidget(&calculator, abilities.stacksWindows ? kPaletteFlags : Qt::Widget),
      calculator_(calculator),
      beside_(abilities.stacksWindows),
      placesWindows_(abilities.placesWindows()),
      calculatorWidth_(calculator.width()) {
    setObjectName(QStringLiteral("frmFunc"));
    setWindowTitle(QStringLiteral("Functions"));
    setWindowIcon(calculator.windowIcon());
    // The calculator's body colour and font: a window does not take them from its parent.
    setPalette(calculator.palette());
    setAutoFillBackground(true);
    setFont(calculator.font());
    setFixedSize(ToPixels(PaletteClientSize(kPaletteKeys)));
    if (!beside_) {
        move(calculatorWidth_, 0);
        hide();
    }
    const QString where = WhereTheKeysAre();
    for (const catalogue::KeyRow& row : catalogue::kKeys) {
        if (!catalogue::OnPalette(row)) {
            continue;
        }
        auto* button = new QPushButton(this);
        button->setObjectName(
            QString::fromUtf8(row.objectName.data(), qsizetype(row.objectName.size())));
        button->setGeometry(ToPixels(PaletteKeyPlace(std::get<Command>(row.action).index)));
        button->setAutoDefault(false);
        // Inside the calculator's window a click leaves the focus where it was, as a click on
        // the keys that ignore typing does; in a window of its own the palette takes the keys
        // typed while it is the active window.
        if (!beside_) {
            button->setFocusPolicy(Qt::TabFocus);
        }
        ShowFace(*button, catalogue::FaceOf(row, {}));
        button->setToolTip(button->toolTip() + where);
        button->setAccessibleDescription(button->toolTip());
        connect(button, &QPushButton::clicked, this, [this, &row] { emit pressed(row); });
        keys_.push_back({&row, button});
    }
}

void FunctionsPalette::open() {
    if (!beside_) {
        if (isHidden()) {
            focusBefore_ = calculator_.focusWidget();
            calculator_.setFixedWidth(calculatorWidth_ + width());
            show();
        }
        return;
    }
    if (!isVisible()) {
        followOnTop();
        if (placesWindows_ && !placedOnce_) {
            // Placed again once the window manager has framed it: only then is its frame known.
            new FramePlacement(*this, [this] { placeBesideCalculator(); });
            placedOnce_ = true;
        } else if (placesWindows_) {
            placeBesideCalculator();
        }
    }
    show();
    raise();
    activateWindow();
}

void FunctionsPalette::followOnTop() {
    if (beside_) {
        SetTopMost(*this, calculator_.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    }
}

void FunctionsPalette::contextMenuEvent(QContextMenuEvent* event) {
    // The menu key and Shift+F10 are shortcuts of the calculator's, which open the menu at the
    // focused key.
    if (event->reason() == QContextMenuEvent::Mouse) {
        emit menuRequested(event->globalPos());
    }
    event->accept();
}

void FunctionsPalette::hideEvent(QHideEvent* event) {
    QWidget::hideEvent(event);
    // Only a close of the palette's own: not the calculator's minimising or closing.
    if (!isHidden()) {
        return;
    }
    if (beside_) {
        // Where the palette had the keyboard, which it took away with it, the keyboard goes
        // back to the calculator, whatever the window manager would choose.
        if (QApplication::activeWindow() == nullptr) {
            calculator_.activateWindow();
        }
    } else {
        // A focus left in the palette would go on to whatever control comes next.
        if (isAncestorOf(QApplication::focusWidget()) && focusBefore_ != nullptr) {
            focusBefore_->setFocus(Qt::OtherFocusReason);
        }
        calculator_.setFixedWidth(calculatorWidth_);
    }
    emit closed();
}

void FunctionsPalette::placeBesideCalculator() {
    const QScreen* screen = calculator_.screen();
    const QRect frame = frameGeometry();
    move(PaletteFramePosition(calculator_.frameGeometry(), frame.size(),
                              screen->availableGeometry()));
}

}  // namespace zentavo::ui
