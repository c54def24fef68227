#pragma once

#include <QDialog>
#include <QMap>
#include <QPoint>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QWidget>
#include <functional>
#include <memory>
#include <optional>

namespace zentavo::testing {

// Stored values by name.
using Stored = QMap<QString, QString>;

// Gives each test an empty store and a runtime folder of its own, never the user's.
class DialogFixture {
  public:
    // From the test's init() and cleanup().
    void begin();
    void end();

  private:
    std::unique_ptr<QTemporaryDir> config_;
    std::unique_ptr<QTemporaryDir> runtime_;
};

void Store(const Stored& values);

// The stored text, or nothing when the value is missing.
std::optional<QString> Read(const QString& name);

// What became of a modal dialog.
struct ModalRun {
    bool opened = false;
    bool leftOpen = false;
};

// Calls `open`, which is to show a modal dialog and return once it has closed. `act` gets
// the dialog while it is open and is to close it; a dialog it leaves open is rejected, so
// that the test goes on.
ModalRun WhileOpen(const std::function<void()>& open, const std::function<void(QDialog&)>& act);

// Shows the calculator and puts the top-left corner of its outer frame at `corner`.
bool ShowCalculatorAt(QWidget& calculator, QPoint corner);

// The names of the controls that Tab reaches in `first`'s window, in the order it reaches
// them, starting with `first`.
QStringList TabChain(QWidget& first);

// A control found by its design name, as the user finds it by sight.
template <class Control>
Control& Find(const QWidget& window, const QString& name) {
    auto* control = window.findChild<Control*>(name);
    if (control == nullptr) {
        qFatal("no control %s", qPrintable(name));
    }
    return *control;
}

}  // namespace zentavo::testing
