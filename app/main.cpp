#include <QApplication>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QPixmapCache>
#include <cstdio>
#include <cstdlib>

#include "calculator_window.h"
#include "come_forward.h"
#include "command_line.h"
#include "exit_duties.h"
#include "forward_channel.h"
#include "forward_listener.h"
#include "instance_lock.h"
#include "kept_session.h"
#include "launch_tokens.h"
#include "outside_requests.h"
#include "platform_choice.h"
#include "platform_start.h"
#include "settings_store.h"
#include "sole_instance.h"
#include "store_leftovers.h"

int main(int argc, char* argv[]) {
    using namespace zentavo::app;
    // --help and --version answer before anything else: without a display, and while
    // another calculator runs. So is a mistyped argument reported, before any window or
    // request to another calculator.
    if (const auto answer = HelpOrVersionText(argc, argv)) {
        std::fputs(answer->c_str(), stdout);
        return 0;
    }
    if (const std::string unknown = UnknownArguments(argc, argv); !unknown.empty()) {
        std::fputs(unknown.c_str(), stderr);
        return 2;
    }
    const QString platforms = ChoosePlatform(PlatformArgument(argc, argv));
    CatchOutsideRequests();
    // A second calculator hands its launch tokens to the first and ends at once, before it
    // shows or reads anything.
    const QString lockPath = InstanceLockPath();
    const Claim claim = ClaimOrHandOver(lockPath, LaunchTokens::FromEnvironment());
    if (claim.handedOver) {
        return 0;
    }
    if (claim.holderSilent) {
        std::fputs("zentavo: another calculator holds the lock but does not answer\n", stderr);
        return 1;
    }
    // Listening from now on: a second start that comes while this one is still starting waits
    // in the socket rather than finding no one.
    ForwardListener listener(ForwardSocketPath(lockPath));
    if (claim.lock->isLocked() && !listener.listening()) {
        std::fprintf(stderr,
                     "zentavo: cannot listen at %s (%s): a second start cannot bring this "
                     "calculator forward\n",
                     qPrintable(ForwardSocketPath(lockPath)),
                     qPrintable(listener.whyNotListening()));
    }
    std::unique_ptr<QApplication> app;
    {
        const PlatformStart start(platforms, [&] {
            listener.close();
            claim.lock->unlock();
        });
        app = std::make_unique<QApplication>(argc, argv);
    }
    QGuiApplication::setDesktopFileName(QStringLiteral("com.brovane.Zentavo"));
    // The class of the window's X11 WM_CLASS, which the desktop entry's StartupWMClass
    // names: set here rather than left to the executable's file name. The settings store
    // names its folder and file itself, and the lock was named before this.
    QCoreApplication::setApplicationName(QStringLiteral("Zentavo"));
    // Qt keeps up to 10 MB of drawn controls, and each Options dialog or About box draws its
    // controls anew under a palette of its own: a calculator left running for days would
    // grow by that much. What the calculator draws again and again fits in 2 MB.
    QPixmapCache::setCacheLimit(2048);
    // The calculator's files, where they are at its start. What writes killed half-way left
    // beside them goes before they are used, by the calculator that holds the lock.
    const auto storeFile = zentavo::settings::UserStoreFile();
    zentavo::settings::FileStore store(storeFile);
    const zentavo::settings::SessionFile session(zentavo::settings::UserSessionFile());
    zentavo::settings::RemoveLeftovers(storeFile);
    session.removeLeftovers();
    zentavo::ui::CalculatorWindow calc({store, session});
    const OutsideRequests requests(*app, calc);
    listener.answer([&calc](const LaunchTokens& tokens) { ComeForward(calc, tokens); });
    // Qt's X11 platform calls exit() when the connection to the X server breaks, and main
    // goes no further: what a close saves, the socket and the lock are seen to on the way out.
    const ExitDuties duties([&calc, &listener, &claim] {
        calc.saveWhatACloseSaves();
        listener.close();
        claim.lock->unlock();
    });
    calc.show();
    app->exec();
    // Qt 6.4's Wayland platform can wait for ever as it closes its connection (its event
    // thread stays in wl_display_read_events for a read that never comes): the program would
    // never end, and a later start would find it holding the lock with no window to bring
    // forward. The close has saved what it saves; the socket and the lock go, and the program
    // ends here without taking the platform down.
    if (QGuiApplication::platformName().startsWith(QLatin1String("wayland"))) {
        listener.close();
        claim.lock->unlock();
        std::fflush(nullptr);
        std::_Exit(0);
    }
    return 0;
}
