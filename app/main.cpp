#include <QApplication>
#include <QCoreApplication>
#include <QGuiApplication>
#include <cstdio>

#include "calculator_window.h"
#include "command_line.h"
#include "exit_duties.h"
#include "forward_request.h"
#include "instance_lock.h"
#include "outside_requests.h"
#include "platform_choice.h"

int main(int argc, char* argv[]) {
    // --help and --version answer before anything else: without a display, and while
    // another calculator runs.
    if (const auto answer = zentavo::app::HelpOrVersionText(argc, argv)) {
        std::fputs(answer->c_str(), stdout);
        return 0;
    }
    zentavo::app::PreferX11OnWayland();
    // Caught before the lock is taken: a second start that finds the lock asks its holder to
    // come forward by a signal whose default action would end the holder.
    zentavo::app::CatchOutsideRequests();
    // A second calculator asks the first to come forward and ends at once, before it shows
    // or reads anything.
    const QString lockPath = zentavo::app::InstanceLockPath();
    const auto lock = zentavo::app::ClaimSoleInstance(lockPath);
    if (!lock) {
        zentavo::app::AskHolderForward(lockPath);
        return 0;
    }
    QApplication app(argc, argv);
    // QApplication has taken Qt's own arguments out of argv; the rest mean nothing here.
    std::fputs(zentavo::app::IgnoredArguments(argc, argv).c_str(), stderr);
    QGuiApplication::setDesktopFileName(QStringLiteral("com.brovane.Zentavo"));
    // The class of the window's X11 WM_CLASS, which the desktop entry's StartupWMClass
    // names: set here rather than left to the executable's file name. The settings store
    // names its folder and file itself, and the lock was named before this.
    QCoreApplication::setApplicationName(QStringLiteral("Zentavo"));
    zentavo::ui::CalculatorWindow calc;
    const zentavo::app::OutsideRequests requests(app, calc);
    // Qt's X11 platform calls exit() when the connection to the X server breaks, and main
    // goes no further: what a close saves, and the lock, are seen to on the way out.
    const zentavo::app::ExitDuties duties([&calc, &lock] {
        calc.saveLastPlacement();
        lock->unlock();
    });
    calc.show();
    app.exec();
    return 0;
}
