#include "window_probe.h"

#include <QApplication>
#include <QGuiApplication>
#include <QKeySequence>
#include <QScreen>
#include <QTest>

namespace zentavo::testing {

QString Entry(const QWidget& window) {
    return Line(window, "txtStack(0)").text();
}

QString Level(const QWidget& window, int n) {
    return Line(window, QStringLiteral("txtStack(%1)").arg(n)).text();
}

QString Status(const QWidget& window) {
    return Line(window, "txtTop(0)").text();
}

void Click(const QWidget& window, const QStringList& buttons) {
    for (const QString& name : buttons) {
        QTest::mouseClick(&Button(window, name), Qt::LeftButton);
    }
}

void Type(const QString& keys) {
    for (const QChar c : keys) {
        // Looked up afresh for each character, since a key may move the focus.
        QWidget* focus = QApplication::focusWidget();
        QVERIFY(focus != nullptr);
        QTest::keyClick(focus, c.toLatin1());
    }
}

bool ShowActive(QWidget& window) {
    window.show();
    window.activateWindow();
    return QTest::qWaitForWindowActive(&window);
}

bool ShowCalculatorAt(QWidget& calculator, QPoint corner) {
    calculator.show();
    if (!QTest::qWaitForWindowExposed(&calculator)) {
        return false;
    }
    calculator.move(corner);
    // A window manager may move the window later, so the outer frame's corner is polled.
    return QTest::qWaitFor([&] { return calculator.frameGeometry().topLeft() == corner; });
}

QWidget& OpenTool(const QWidget& calculator, Qt::Key key, const QString& name) {
    QTest::keyClick(QApplication::focusWidget(), key, Qt::ControlModifier);
    auto* tool = calculator.findChild<QWidget*>(name);
    if (tool == nullptr || !QTest::qWaitForWindowExposed(tool)) {
        qFatal("Ctrl+%s opened no %s", qPrintable(QKeySequence(key).toString()), qPrintable(name));
    }
    return *tool;
}

QStringList TabChain(QWidget& first) {
    QStringList chain;
    QWidget* control = &first;
    // The focus chain is a ring; testing at the end lets `first` be looked at before the walk
    // stops on it.
    do {
        if (control->window() == first.window() && (control->focusPolicy() & Qt::TabFocus) != 0) {
            chain.append(control->objectName());
        }
        control = control->nextInFocusChain();
    } while (control != &first);
    return chain;
}

QRect Screen() {
    return QGuiApplication::primaryScreen()->geometry();
}

}  // namespace zentavo::testing
