#pragma once

#include <QColor>
#include <QDialog>

#include "preferences.h"

class QKeyEvent;

namespace zentavo::ui {

// The light grey of the dialogs and of what lies on them.
QColor DialogGrey();

// What the calculator's dialogs share: a fixed size (the client area, in twips), the grey
// background, no keyboard way out (no button is a cancel button, so Escape does nothing),
// and the topmost rule.
class FixedDialog : public QDialog {
    Q_OBJECT

  public:
    FixedDialog(QWidget* parent, Qt::WindowFlags flags, int widthTwips, int heightTwips);

  protected:
    void keyPressEvent(QKeyEvent* event) override;

    // A dialog that is not topmost could open hidden behind a topmost calculator, so only
    // "OnTop" read as off leaves the dialog's stacking alone; a missing or unreadable value
    // makes it topmost, although the calculator itself counts such a value as off.
    void applyTopMostRule(const settings::Preferences& preferences);
};

}  // namespace zentavo::ui
