#include "fixed_dialog.h"

#include <QKeyEvent>
#include <QKeySequence>
#include <QPalette>

#include "preferences.h"
#include "set_top_most.h"
#include "twips.h"

namespace zentavo::ui {

QColor DialogGrey() {
    return {192, 192, 192};
}

FixedDialog::FixedDialog(QWidget* parent, Qt::WindowFlags flags, int widthTwips, int heightTwips)
    : QDialog(parent, flags) {
    setFixedSize(Pixels(widthTwips), Pixels(heightTwips));
    // Check boxes, option buttons, frames and labels draw no background of their own: the
    // dialog's grey lies behind them.
    QPalette grey = palette();
    grey.setColor(QPalette::Window, DialogGrey());
    setPalette(grey);
}

void FixedDialog::keyPressEvent(QKeyEvent* event) {
    if (event->matches(QKeySequence::Cancel)) {
        return;
    }
    QDialog::keyPressEvent(event);
}

void FixedDialog::applyTopMostRule() {
    if (settings::DialogsOnTop()) {
        SetTopMost(*this, 1);
    }
}

}  // namespace zentavo::ui
