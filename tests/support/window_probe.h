#pragma once

#include <QAbstractButton>
#include <QColor>
#include <QLineEdit>
#include <QPoint>
#include <QPushButton>
#include <QRect>
#include <QString>
#include <QStringList>
#include <QWidget>

namespace zentavo::testing {

// The light grey the dialogs show.
inline const QColor kDialogGrey{192, 192, 192};

// A control found by its design name, as the user finds it by sight.
template <class Control>
Control& Find(const QWidget& window, const QString& name) {
    auto* control = window.findChild<Control*>(name);
    if (control == nullptr) {
        qFatal("no control %s", qPrintable(name));
    }
    return *control;
}

inline QPushButton& Key(const QWidget& window, const QString& name) {
    return Find<QPushButton>(window, name);
}

inline QAbstractButton& Button(const QWidget& window, const QString& name) {
    return Find<QAbstractButton>(window, name);
}

inline QLineEdit& Line(const QWidget& window, const QString& name) {
    return Find<QLineEdit>(window, name);
}

// The calculator's entry line, level lines and status line.
QString Entry(const QWidget& window);
QString Level(const QWidget& window, int n);
QString Status(const QWidget& window);

// Clicks the buttons (keys, check boxes, option buttons) one after the other.
void Click(const QWidget& window, const QStringList& buttons);

// Types `keys` into whichever control has the focus; "\b" is Backspace, "\r" Enter.
void Type(const QString& keys);

// Shows the window and waits until it has the keyboard focus.
bool ShowActive(QWidget& window);

// Shows the calculator and puts the top-left corner of its outer frame at `corner`.
bool ShowCalculatorAt(QWidget& calculator, QPoint corner);

// Presses Ctrl+`key` in the focused control, which opens the calculator's tool window of that
// name ("frmFunc" for Ctrl+F, "frmTape" for Ctrl+T); the test ends where none shows.
QWidget& OpenTool(const QWidget& calculator, Qt::Key key, const QString& name);

// The names of the controls that Tab reaches in `first`'s window, in the order it reaches
// them, starting with `first`.
QStringList TabChain(QWidget& first);

// The primary screen's place and size, in pixels.
QRect Screen();

}  // namespace zentavo::testing
