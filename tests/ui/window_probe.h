#pragma once

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStringList>
#include <QTest>

#include "frmCalc.h"

namespace zentavo::testing {

// Finds the window's controls by their design names, as a user finds them by sight.
inline QPushButton& Key(const QWidget& window, const QString& name) {
    auto* key = window.findChild<QPushButton*>(name);
    if (key == nullptr) {
        qFatal("no key %s", qPrintable(name));
    }
    return *key;
}

inline QLineEdit& Line(const QWidget& window, const QString& name) {
    auto* line = window.findChild<QLineEdit*>(name);
    if (line == nullptr) {
        qFatal("no line %s", qPrintable(name));
    }
    return *line;
}

inline QString Entry(const QWidget& window) {
    return Line(window, "txtStack(0)").text();
}

inline QString Level(const QWidget& window, int n) {
    return Line(window, QStringLiteral("txtStack(%1)").arg(n)).text();
}

inline QString Status(const QWidget& window) {
    return Line(window, "txtTop(0)").text();
}

inline void Click(const QWidget& window, const QStringList& keys) {
    for (const QString& name : keys) {
        QTest::mouseClick(&Key(window, name), Qt::LeftButton);
    }
}

// Types `keys` into whichever control has the focus; "\b" is Backspace, "\r" Enter.
inline void Type(const QString& keys) {
    for (const QChar c : keys) {
        QWidget* focus = QApplication::focusWidget();
        QVERIFY(focus != nullptr);
        QTest::keyClick(focus, c.toLatin1());
    }
}

// Shows the window and waits until it has the keyboard focus.
inline bool ShowActive(QWidget& window) {
    window.show();
    window.activateWindow();
    return QTest::qWaitForWindowActive(&window);
}

}  // namespace zentavo::testing
