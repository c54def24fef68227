#include "functions_palette.h"

#include <QKeyEvent>
#include <QKeySequence>
#include <QPushButton>
#include <QScreen>

#include "frame_placement.h"
#include "key_faces.h"
#include "key_layout.h"
#include "key_pad.h"
#include "palette_placement.h"
#include "set_top_most.h"
#include "window_shortcuts.h"

namespace zentavo::ui {
namespace {

// A tool window with a close button only: its size is fixed.
constexpr Qt::WindowFlags kPaletteFlags =
    Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint;

// The calculator's shortcut that opens the palette.
QString OpeningKeys() {
    for (const ShortcutSpec& shortcut : WindowShortcuts()) {
        if (shortcut.action == catalogue::KeyAction{WindowAction::Functions}) {
            return QKeySequence(shortcut.keys).toString();
        }
    }
    return {};
}

}  // namespace

FunctionsPalette::FunctionsPalette(QWidget& calculator, bool placesWindows)
    : QWidget(&calculator, kPaletteFlags), calculator_(calculator), placesWindows_(placesWindows) {
    setObjectName(QStringLiteral("frmFunc"));
    setWindowTitle(QStringLiteral("Functions"));
    setWindowIcon(calculator.windowIcon());
    // The calculator's body colour and font: a window does not take them from its parent.
    setPalette(calculator.palette());
    setFont(calculator.font());
    setFixedSize(ToPixels(PaletteClientSize(kPaletteKeys)));
    const QString where = QStringLiteral(" (Functions palette, %1)").arg(OpeningKeys());
    for (const catalogue::KeyRow& row : catalogue::kKeys) {
        if (!catalogue::OnPalette(row)) {
            continue;
        }
        auto* button = new QPushButton(this);
        button->setObjectName(
            QString::fromUtf8(row.objectName.data(), qsizetype(row.objectName.size())));
        button->setGeometry(ToPixels(PaletteKeyPlace(std::get<Command>(row.action).index)));
        button->setAutoDefault(false);
        ShowFace(*button, catalogue::FaceOf(row, {}));
        button->setToolTip(button->toolTip() + where);
        button->setAccessibleDescription(button->toolTip());
        connect(button, &QPushButton::clicked, this, [this, &row] { emit pressed(row); });
    }
}

void FunctionsPalette::open() {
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
    SetTopMost(*this, calculator_.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
}

void FunctionsPalette::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        close();
        return;
    }
    QWidget::keyPressEvent(event);
}

void FunctionsPalette::placeBesideCalculator() {
    const QScreen* screen = calculator_.screen();
    const QRect frame = frameGeometry();
    move(PaletteFramePosition(calculator_.frameGeometry(), frame.size(),
                              screen->availableGeometry()));
}

}  // namespace zentavo::ui
