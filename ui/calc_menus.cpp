/*
 * Builds popup menus as children of the window, which deletes them with itself. Items report
 * through callbacks or reuse the window's own actions. Nothing shows until a menu is popped up,
 * and that call returns without waiting for a choice.
 */
#include "calc_menus.h"

#include <QCursor>
#include <QMenu>

#include "constants.h"
#include "window_actions.h"

namespace zentavo::ui {

QMenu* BuildConstantsMenu(QWidget& window, const std::function<void(int)>& choose) {
    auto* menu = new QMenu(QStringLiteral("&Constants"), &window);
    menu->setObjectName(QStringLiteral("mnuConstants"));
    int index = 0;
    for (const PhysicalConstant& constant : PhysicalConstants()) {
        QAction* item = menu->addAction(QString::fromUtf8(constant.caption));
        item->setObjectName(QStringLiteral("mnuConstantsItem(%1)").arg(index));
        // Captured by copy: the `choose` reference may dangle and `index` has moved on when an
        // item is triggered.
        QObject::connect(item, &QAction::triggered, &window, [choose, index] { choose(index); });
        ++index;
    }
    return menu;
}

QMenu* BuildEditMenu(QWidget& window, const std::function<void()>& copy) {
    auto* menu = new QMenu(QStringLiteral("&menu"), &window);
    menu->setObjectName(QStringLiteral("menuEdit"));
    QAction* copyItem = menu->addAction(QStringLiteral("&Copy"));
    copyItem->setObjectName(QStringLiteral("menuEditItem(0)"));
    QObject::connect(copyItem, &QAction::triggered, &window, copy);
    menu->addSeparator()->setObjectName(QStringLiteral("mnuEditItem(1)"));
    menu->addAction(QStringLiteral("&Move Stack Value"))
        ->setObjectName(QStringLiteral("mnuEditItem(2)"));
    return menu;
}

void PopUpFor(QMenu& menu, const QWidget& control) {
    const QPoint pointer = QCursor::pos();
    // Mapped first because rect() starts at 0,0: in a control 30 pixels high, y 0 to 29 counts as
    // over it.
    const bool pointed = control.rect().contains(control.mapFromGlobal(pointer));
    menu.popup(pointed ? pointer : control.mapToGlobal(QPoint(0, control.height())));
}

QMenu* BuildWindowMenu(QWidget& window, const WindowActions& actions) {
    auto* menu = new QMenu(&window);
    menu->setObjectName(QStringLiteral("mnuWindow"));
    for (const ActionSpec& spec : WindowActionTable()) {
        if (spec.caption.empty()) {
            // Skipped before the group test, so an entry without caption adds no separator even if
            // it starts a group.
            continue;
        }
        if (spec.startsGroup) {
            menu->addSeparator();
        }
        // Adding an existing action leaves its ownership unchanged.
        menu->addAction(&actions[spec]);
    }
    return menu;
}

}  // namespace zentavo::ui
