/*
 * Works out which Qt platforms to try, and words the error for when none of them starts.
 * ChoosePlatform takes the first answer it finds: the argument, a non-empty QT_QPA_PLATFORM, then
 * a list derived from the session's environment. The derived list alone is written back, so it
 * must be called before the application object is made, which is when Qt reads the variable.
 * NoPlatformMessage splits such a list again and checks the display variables and plugin folders
 * as they are when it is called.
 */
#include "platform_choice.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QFile>
#include <QStringList>
#include <QtGlobal>
#include <algorithm>

namespace zentavo::app {
namespace {

// Either sign is enough: a session type of "wayland" counts even with WAYLAND_DISPLAY unset.
bool WaylandSession() {
    return !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") ||
           qgetenv("XDG_SESSION_TYPE") == QByteArrayLiteral("wayland");
}

// "X11 on :0", "Wayland on wayland-0", "X11 (no DISPLAY)".
QString Described(const QString& platform) {
    const auto on = [](const QString& name, const char* variable) {
        const QString value = qEnvironmentVariable(variable);
        // Both values go into one arg call, so a "%1" inside the variable's value is not
        // substituted again.
        return value.isEmpty() ? QStringLiteral("%1 (no %2)").arg(name, QLatin1String(variable))
                               : QStringLiteral("%1 on %2").arg(name, value);
    };
    // Qt allows options after a colon; only the part before it names the platform.
    const QString name = platform.section(u':', 0, 0);
    if (name == QLatin1String("xcb")) {
        return on(QStringLiteral("X11"), "DISPLAY");
    }
    if (name.startsWith(QLatin1String("wayland"))) {
        return on(QStringLiteral("Wayland"), "WAYLAND_DISPLAY");
    }
    return QStringLiteral("Qt platform \"%1\"").arg(name);
}

// Qt's plugin for the platform is in none of the folders Qt looks in ("wayland" is
// libqwayland-generic.so).
bool PluginMissing(const QString& platform) {
    // "xcb" gives "/platforms/libqxcb.so", looked for under each library path. Only the exact name
    // "wayland" gets the suffix; "wayland-egl" is looked up as it stands.
    QString file = platform.section(u':', 0, 0);
    if (file == QLatin1String("wayland")) {
        file += QLatin1String("-generic");
    }
    file = QStringLiteral("/platforms/libq%1.so").arg(file);
    const QStringList folders = QCoreApplication::libraryPaths();
    return std::none_of(folders.begin(), folders.end(),
                        [&file](const QString& folder) { return QFile::exists(folder + file); });
}

}  // namespace

QString ChoosePlatform(const std::optional<std::string>& platformArgument) {
    if (platformArgument) {
        return QString::fromStdString(*platformArgument);
    }
    if (const QString chosen = qEnvironmentVariable("QT_QPA_PLATFORM"); !chosen.isEmpty()) {
        return chosen;
    }
    // With DISPLAY=:0 a Wayland session gives "xcb;wayland", and without DISPLAY "wayland". Any
    // other session gives "xcb" even when DISPLAY is unset, and the error can then say so.
    QByteArray platforms = QByteArrayLiteral("xcb");
    if (WaylandSession()) {
        platforms = qEnvironmentVariableIsEmpty("DISPLAY") ? QByteArrayLiteral("wayland")
                                                           : QByteArrayLiteral("xcb;wayland");
    }
    qputenv("QT_QPA_PLATFORM", platforms);
    return QString::fromLatin1(platforms);
}

QString NoPlatformMessage(const QString& tried) {
    QStringList described;
    for (const QString& platform : tried.split(u';', Qt::SkipEmptyParts)) {
        described << Described(platform) +
                         (PluginMissing(platform)
                              ? QStringLiteral(" (its Qt plugin is not installed)")
                              : QString());
    }
    return QStringLiteral(
               "zentavo: cannot open a window: tried %1; the calculator needs a "
               "graphical session (X11 or Wayland)")
        .arg(described.join(QStringLiteral(", then ")));
}

}  // namespace zentavo::app
