// The calculator on an X server of its own (Xvfb). A desktop ties a window to its desktop
// entry, for the entry's name and icon in a dock or task switcher, by the class in the
// window's WM_CLASS, which the entry names as StartupWMClass. The class is the application
// name the calculator sets, and that name must move neither the settings file nor the lock.
#include <QDateTime>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <optional>

#include "x_server.h"

namespace {

using zentavo::testing::Atom;
using zentavo::testing::Connection;
using zentavo::testing::Owned;
using zentavo::testing::SendClientMessage;
using zentavo::testing::XServer;

struct ShownWindow {
    xcb_window_t id = 0;
    QByteArray instance;
    QByteArray windowClass;
    int x = 0;
    int y = 0;
};

// The top-level windows that are shown and carry a WM_CLASS (instance and class, each
// ended by a zero byte). With no window manager, top-level windows are the root's children.
QList<ShownWindow> ShownWindows(xcb_connection_t* x) {
    const xcb_window_t root = zentavo::testing::Root(x);
    const auto tree = Owned(xcb_query_tree_reply(x, xcb_query_tree(x, root), nullptr));
    QList<ShownWindow> shown;
    if (!tree) {
        return shown;
    }
    const xcb_window_t* children = xcb_query_tree_children(tree.get());
    for (int i = 0; i < xcb_query_tree_children_length(tree.get()); ++i) {
        const auto attributes = Owned(
            xcb_get_window_attributes_reply(x, xcb_get_window_attributes(x, children[i]), nullptr));
        const auto property = Owned(xcb_get_property_reply(
            x, xcb_get_property(x, 0, children[i], XCB_ATOM_WM_CLASS, XCB_ATOM_STRING, 0, 256),
            nullptr));
        const auto geometry =
            Owned(xcb_get_geometry_reply(x, xcb_get_geometry(x, children[i]), nullptr));
        if (!attributes || attributes->map_state != XCB_MAP_STATE_VIEWABLE || !property ||
            !geometry) {
            continue;
        }
        const QList<QByteArray> names =
            QByteArray(static_cast<const char*>(xcb_get_property_value(property.get())),
                       xcb_get_property_value_length(property.get()))
                .split('\0');
        if (names.size() >= 2) {
            shown.append({children[i], names[0], names[1], geometry->x, geometry->y});
        }
    }
    return shown;
}

// What a window manager sends when the user closes a window with its close box.
void AskToClose(xcb_connection_t* x, xcb_window_t window) {
    SendClientMessage(x, window, XCB_EVENT_MASK_NO_EVENT, window, Atom(x, "WM_PROTOCOLS"),
                      Atom(x, "WM_DELETE_WINDOW"), XCB_CURRENT_TIME);
}

std::optional<QByteArray> StartupWMClass() {
    QFile entry(QStringLiteral(ZENTAVO_DESKTOP_ENTRY));
    if (!entry.open(QIODevice::ReadOnly)) {
        return std::nullopt;
    }
    while (!entry.atEnd()) {
        const QByteArray line = entry.readLine().trimmed();
        if (line.startsWith("StartupWMClass=")) {
            return line.mid(line.indexOf('=') + 1);
        }
    }
    return std::nullopt;
}

QStringList FilesIn(const QString& dir) {
    QStringList files;
    QDirIterator walk(dir, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (walk.hasNext()) {
        files << QDir(dir).relativeFilePath(walk.next());
    }
    return files;
}

}  // namespace

class WindowClassTest : public QObject {
    Q_OBJECT

  private slots:
    void classIsTheDesktopEntrysAndTheSettingsStayPut();
};

void WindowClassTest::classIsTheDesktopEntrysAndTheSettingsStayPut() {
    const std::optional<QByteArray> entryClass = StartupWMClass();
    QVERIFY(entryClass && !entryClass->isEmpty());

    XServer server;
    const QString display = server.display();
    QVERIFY2(!display.isEmpty(), "Xvfb did not start");
    const Connection x(xcb_connect(display.toLatin1().constData(), nullptr));
    QVERIFY(xcb_connection_has_error(x.get()) == 0);

    // Stored settings that put the window in the middle of the screen, dated in the past so
    // that the calculator's write on closing shows.
    QTemporaryDir config;
    QTemporaryDir runtime;
    const QString settingsFile = config.filePath("Brovane/Zentavo.conf");
    QVERIFY(QDir(config.path()).mkpath("Brovane"));
    {
        QFile settings(settingsFile);
        QVERIFY(settings.open(QIODevice::WriteOnly));
        settings.write("[General]\nLeft=1\nTop=1\n");
        settings.flush();
        const QDateTime past = QDateTime::currentDateTime().addDays(-1);
        QVERIFY(settings.setFileTime(past, QFileDevice::FileModificationTime));
    }

    // The display is named by Qt's own option, not the environment.
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "XDG_SESSION_TYPE", "QT_QPA_PLATFORM"}) {
        env.remove(name);
    }
    env.insert("XDG_CONFIG_HOME", config.path());
    env.insert("XDG_RUNTIME_DIR", runtime.path());
    QProcess calculator;
    calculator.setProcessEnvironment(env);
    calculator.start(QStringLiteral(ZENTAVO_PROGRAM), {"-platform", "xcb", "-display", display});
    QVERIFY(calculator.waitForStarted());

    QList<ShownWindow> shown;
    QTRY_VERIFY_WITH_TIMEOUT(!(shown = ShownWindows(x.get())).isEmpty(), 10000);
    QCOMPARE(shown.size(), 1);
    QCOMPARE(shown[0].windowClass, *entryClass);
    QCOMPARE(shown[0].instance, QByteArray("zentavo"));
    QVERIFY2(shown[0].x > 100 && shown[0].y > 100,
             qPrintable(QStringLiteral("at %1,%2").arg(shown[0].x).arg(shown[0].y)));
    QVERIFY(QFile::exists(runtime.filePath("zentavo.lock")));

    AskToClose(x.get(), shown[0].id);
    QVERIFY(calculator.waitForFinished(10000));
    QCOMPARE(calculator.exitStatus(), QProcess::NormalExit);
    QVERIFY2(!calculator.readAllStandardError().contains("zentavo: ignoring"),
             "-platform and -display are Qt's");
    QCOMPARE(FilesIn(config.path()), QStringList{"Brovane/Zentavo.conf"});
    QVERIFY(QFileInfo(settingsFile).lastModified().secsTo(QDateTime::currentDateTime()) < 60);
}

QTEST_GUILESS_MAIN(WindowClassTest)
#include "window_class_test.moc"
