#include "tool_window.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QScreen>

#include "frame_placement.h"
#include "palette_placement.h"
#include "set_top_most.h"

namespace zentavo::ui {
namespace {

// A tool window with a close button only: its size is fixed.
constexpr Qt::WindowFlags kToolFlags =
    Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint;

// The calculator's tools, in the order they were built, or inside its window, opened.
QList<ToolWindow*> ToolsOf(const QWidget& calculator) {
    return calculator.findChildren<ToolWindow*>(Qt::FindDirectChildrenOnly);
}

// The calculator's own width, without the other tools that show inside it.
int OwnWidth(const QWidget& calculator, const ToolWindow& made) {
    int width = calculator.width();
    for (const ToolWindow* tool : ToolsOf(calculator)) {
        if (tool != &made && !tool->besideTheCalculator() && !tool->isHidden()) {
            width -= tool->width();
        }
    }
    return width;
}

}  // namespace

ToolWindow::ToolWindow(QWidget& calculator, const PlatformAbilities& abilities, QSize size)
    : QWidget(&calculator, abilities.stacksWindows ? kToolFlags : Qt::Widget),
      calculator_(calculator),
      beside_(abilities.stacksWindows),
      placesWindows_(abilities.placesWindows()),
      calculatorWidth_(OwnWidth(calculator, *this)) {
    setWindowIcon(calculator.windowIcon());
    // The calculator's body colour and font: a window does not take them from its parent.
    setPalette(calculator.palette());
    setAutoFillBackground(true);
    setFont(calculator.font());
    setFixedSize(size);
    if (!beside_) {
        hide();
    }
}

void ToolWindow::open() {
    if (!beside_) {
        if (isHidden()) {
            focusBefore_ = calculator_.focusWidget();
            raise();  // the last of the calculator's children: the rightmost of its tools
            show();
            arrangeInside();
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

void ToolWindow::followOnTop() {
    if (beside_) {
        SetTopMost(*this, calculator_.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    }
}

void ToolWindow::contextMenuEvent(QContextMenuEvent* event) {
    // The menu key and Shift+F10 are shortcuts of the calculator's, which open the menu at the
    // focused control.
    if (event->reason() == QContextMenuEvent::Mouse) {
        emit menuRequested(event->globalPos());
    }
    event->accept();
}

void ToolWindow::hideEvent(QHideEvent* event) {
    QWidget::hideEvent(event);
    // Only a close of the tool's own: not the calculator's minimising or closing.
    if (!isHidden()) {
        return;
    }
    if (beside_) {
        // Where the tool had the keyboard, which it took away with it, the keyboard goes back
        // to the calculator, whatever the window manager would choose.
        if (QApplication::activeWindow() == nullptr) {
            calculator_.activateWindow();
        }
    } else {
        // A focus left in the tool would go on to whatever control comes next.
        if (isAncestorOf(QApplication::focusWidget()) && focusBefore_ != nullptr) {
            focusBefore_->setFocus(Qt::OtherFocusReason);
        }
        arrangeInside();
    }
    emit closed();
}

// Beside the calculator's frame and those of the other tools that show beside it.
void ToolWindow::placeBesideCalculator() {
    QRect taken = calculator_.frameGeometry();
    for (const ToolWindow* tool : ToolsOf(calculator_)) {
        if (tool != this && tool->isVisible()) {
            taken = taken.united(tool->frameGeometry());
        }
    }
    move(PaletteFramePosition(taken, frameGeometry().size(),
                              calculator_.screen()->availableGeometry()));
}

// The tools that show inside the calculator stand at its right edge, one after the other.
void ToolWindow::arrangeInside() {
    int left = calculatorWidth_;
    for (ToolWindow* tool : ToolsOf(calculator_)) {
        if (!tool->isHidden()) {
            tool->move(left, 0);
            left += tool->width();
        }
    }
    calculator_.setFixedWidth(left);
}

}  // namespace zentavo::ui
