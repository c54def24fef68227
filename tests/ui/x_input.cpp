#include "x_input.h"

#include <QProcess>
#include <QTest>
#include <QWidget>

namespace zentavo::testing {

bool Xdotool(const QStringList& arguments) {
    QProcess xdotool;
    xdotool.start(QStringLiteral("xdotool"), arguments);
    const bool done = xdotool.waitForFinished(10000) && xdotool.exitCode() == 0;
    // The X server has the events; Qt reads them when its event loop runs.
    QTest::qWait(100);
    return done;
}

bool Keys(const QStringList& keys) {
    return Xdotool(QStringList{"key", "--delay", "30"} + keys);
}

bool ClickAt(const QWidget& control, int button) {
    const QPoint at = control.mapToGlobal(control.rect().center());
    // Without --sync, which waits for ever when the pointer is already there: the server
    // takes the move and the click in order anyway.
    return Xdotool({"mousemove", QString::number(at.x()), QString::number(at.y()), "click",
                    QString::number(button)});
}

}  // namespace zentavo::testing
