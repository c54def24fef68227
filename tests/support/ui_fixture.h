#pragma once

#include <QDialog>
#include <QFont>
#include <QMessageBox>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QTimer>
#include <functional>
#include <memory>
#include <optional>

#include "calculator_window.h"
#include "kept_session.h"
#include "settings_store.h"

namespace zentavo::testing {

// What a test saw of a modal message box.
struct SeenBox {
    QString caption;
    QString text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QMessageBox::StandardButtons buttons;
    int width = 0;
    QFont font;
};

// What became of a modal dialog.
struct ModalRun {
    bool opened = false;
    bool leftOpen = false;
};

// Gives each test an empty store and a session file of its own, never the user's, which it
// hands to the windows and dialogs it tests, a runtime folder of its own and a fixed locale,
// and watches for modal boxes: one that the test did not ask for is closed and fails the test,
// so that a stray box can neither pass unseen nor hang the run. The XDG folders name empty
// folders that a window must leave as they are: it keeps only what it was handed.
class UiFixture : public QObject {
    Q_OBJECT

  public:
    // From the test's init() and cleanup().
    void begin();
    void end();

    // The test's store, session file and both together, for the windows and dialogs.
    settings::Store& store() { return *store_; }
    QString storeFile() const;
    QString sessionFile() const;
    ui::KeptPlaces kept() { return {*store_, settings::SessionFile(sessionFile())}; }

    // Runs `action`, during which one modal message box must appear, or within `waitMs`
    // after it; the box is recorded, `whileShown` is called while it stands, and it is closed
    // with its OK button.
    std::optional<SeenBox> expectBox(const std::function<void()>& action, int waitMs = 0,
                                     std::function<void()> whileShown = nullptr);

    // Calls `open`, which is to show a modal dialog and return once it has closed. `act` gets
    // the dialog while it is open and is to close it; a dialog it leaves open is rejected, so
    // that the test goes on.
    ModalRun whileOpen(const std::function<void()>& open, const std::function<void(QDialog&)>& act);

  private:
    void watch();

    std::unique_ptr<QTemporaryDir> kept_;
    std::unique_ptr<QTemporaryDir> untouched_;
    std::unique_ptr<QTemporaryDir> runtime_;
    std::unique_ptr<settings::FileStore> store_;
    QTimer watchdog_;
    bool expectingBox_ = false;
    bool expectingDialog_ = false;
    std::optional<SeenBox> seen_;
    std::function<void()> whileShown_;
    QStringList unexpected_;
};

// The store and the session file of the test under way (between begin() and end()), for
// helpers outside the test's class: the values by name (stored_values.h), a kept session.
settings::Store& StoreOfTheTest();
QString SessionFileOfTheTest();

}  // namespace zentavo::testing
