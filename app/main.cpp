#include <QApplication>
#include <QCoreApplication>
#include <QGuiApplication>
#include <iostream>

#include "command_line.h"
#include "frmCalc.h"
#include "instance_lock.h"
#include "platform_choice.h"

int main(int argc, char* argv[]) {
    // --help and --version answer before anything else: without a display, and while
    // another calculator runs.
    if (const auto answer = zentavo::app::HelpOrVersionText(argc, argv)) {
        std::cout << *answer;
        return 0;
    }
    zentavo::app::PreferX11OnWayland();
    // A second calculator ends at once, before it shows or reads anything.
    const auto lock = zentavo::app::ClaimSoleInstance();
    if (!lock) {
        return 0;
    }
    QApplication app(argc, argv);
    // QApplication has taken Qt's own arguments out of argv; the rest mean nothing here.
    std::cerr << zentavo::app::IgnoredArguments(argc, argv);
    QGuiApplication::setDesktopFileName(QStringLiteral("com.brovane.Zentavo"));
    // The class of the window's X11 WM_CLASS, which the desktop entry's StartupWMClass
    // names: set here rather than left to the executable's file name. The settings store
    // names its folder and file itself, and the lock was named before this.
    QCoreApplication::setApplicationName(QStringLiteral("Zentavo"));
    zentavo::ui::frmCalc calc;
    calc.show();
    app.exec();
    return 0;
}
