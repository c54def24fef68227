/*
 * Builds popup menus as children of the window, which deletes them with itself, and passes a
 * choice on through the caller's function. The object names carry an index in brackets, by which
 * an item can be found.
 */
#include "calc_menus.h"

#include <QMenu>

#include "constants.h"

namespace zentavo::ui {

QMenu* BuildConstantsMenu(QWidget& window, const std::function<void(int)>& choose) {
    auto* menu = new QMenu(QStringLiteral("&Constants"), &window);
    menu->setObjectName(QStringLiteral("mnuConstants"));
    int index = 0;
    for (const PhysicalConstant& constant : PhysicalConstants()) {
        QAction* item = menu->addAction(QString::fromUtf8(constant.caption));
        item->setObjectName(QStringLiteral("mnuConstantsItem(%1)").arg(index));
        // Both are captured by value: the item is chosen long after this function has returned,
        // and each item must keep its own index while the counter moves on.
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

}  // namespace zentavo::ui
