#include <QApplication>
#include <QGuiApplication>

#include "frmCalc.h"
#include "instance_lock.h"
#include "platform_choice.h"

int main(int argc, char* argv[]) {
    zentavo::app::PreferX11OnWayland();
    // A second calculator ends at once, before it shows or reads anything.
    const auto lock = zentavo::app::ClaimSoleInstance();
    if (!lock) {
        return 0;
    }
    QApplication app(argc, argv);
    QGuiApplication::setDesktopFileName(QStringLiteral("com.brovane.Zentavo"));
    zentavo::ui::frmCalc calc;
    calc.show();
    app.exec();
    return 0;
}
