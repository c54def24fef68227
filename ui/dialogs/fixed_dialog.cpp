#include "fixed_dialog.h"

#include <QKeyEvent>
#include <QKeySequence>
#include <QPalette>

#include "fonts.h"
#include "key_faces.h"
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
    // Sized for the design's font: a larger desktop font would cut the captions.
    setFont(ToQFont(catalogue::kDialogFont));
    // Check boxes, option buttons, frames and labels draw no background of their own: the
    // dialog's grey lies behind them, and their text is dark on it whatever the desktop's
    // colours, as on a light desktop. Buttons and boxes keep the desktop's colours.
    QPalette grey = palette();
    grey.setColor(QPalette::Window, DialogGrey());
    grey.setColor(QPalette::WindowText, Qt::black);
    grey.setColor(QPalette::Disabled, QPalette::WindowText, QColor(128, 128, 128));
    setPalette(grey);
}

void FixedDialog::keyPressEvent(QKeyEvent* event) {
    if (event->matches(QKeySequence::Cancel)) {
        return;
    }
    QDialog::keyPressEvent(event);
}

void FixedDialog::applyTopMostRule(const settings::Preferences& preferences) {
    if (preferences.dialogsOnTop()) {
        SetTopMost(*this, true);
    }
}

}  // namespace zentavo::ui
