#include "functions_palette.h"

#include <QKeySequence>

#include "key_faces.h"
#include "key_layout.h"
#include "key_pad.h"
#include "window_actions.h"

namespace zentavo::ui {
namespace {

// Where the keys say they are and how the palette opens.
QString WhereTheKeysAre() {
    const QKeySequence opening = ShortcutsOf(ActionOf(WindowAction::Functions)).front();
    return QStringLiteral(" (Functions palette: %1, or the menu on the right button)")
        .arg(opening.toString());
}

}  // namespace

FunctionsPalette::FunctionsPalette(QWidget& calculator, const PlatformAbilities& abilities)
    : ToolWindow(calculator, abilities, ToPixels(PaletteClientSize(kPaletteKeys))) {
    setObjectName(QStringLiteral("frmFunc"));
    setWindowTitle(QStringLiteral("Functions"));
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
        if (!besideTheCalculator()) {
            button->setFocusPolicy(Qt::TabFocus);
        }
        ShowFace(*button, catalogue::FaceOf(row, {}));
        button->setToolTip(button->toolTip() + where);
        button->setAccessibleDescription(button->toolTip());
        connect(button, &QPushButton::clicked, this, [this, &row] { emit pressed(row); });
        keys_.push_back({&row, button});
    }
}

}  // namespace zentavo::ui
