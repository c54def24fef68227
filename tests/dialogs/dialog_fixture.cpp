/*
 * Gives dialog tests temporary settings folders and helpers for driving windows. Store and Read
 * belong between begin, which points the settings at the new folder, and end, which deletes it.
 * WhileOpen works on a modal dialog from a timer, since the call that opens it does not return
 * until the dialog closes.
 */
#include "dialog_fixture.h"

#include <QApplication>
#include <QSettings>
#include <QTest>
#include <QTimer>

#include "settings_store.h"

namespace zentavo::testing {

void DialogFixture::begin() {
    config_ = std::make_unique<QTemporaryDir>();
    runtime_ = std::make_unique<QTemporaryDir>();
    QVERIFY(config_->isValid() && runtime_->isValid());
    qputenv("XDG_CONFIG_HOME", config_->path().toLocal8Bit());
    qputenv("XDG_RUNTIME_DIR", runtime_->path().toLocal8Bit());
    // QSettings reads XDG_CONFIG_HOME only once per process.
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, config_->path());
}

void DialogFixture::end() {
    config_.reset();
    runtime_.reset();
}

void Store(const Stored& values) {
    for (auto it = values.cbegin(); it != values.cend(); ++it) {
        settings::WriteValue(it.key().toStdString(), it.value().toStdString());
    }
}

std::optional<QString> Read(const QString& name) {
    const std::string text = settings::ReadValue(name.toStdString());
    // An empty text counts as absent, so a value stored as "" also reads as nothing.
    if (text.empty()) {
        return std::nullopt;
    }
    return QString::fromStdString(text);
}

ModalRun WhileOpen(const std::function<void()>& open, const std::function<void(QDialog&)>& act) {
    ModalRun run;
    QTimer poll;
    poll.setInterval(10);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (dialog == nullptr) {
            return;
        }
        // The first tick that finds a modal dialog runs act, once. If a later tick still finds
        // one, act did not close it, so the dialog is rejected to let open return.
        if (!run.opened) {
            run.opened = true;
            act(*dialog);
            return;
        }
        run.leftOpen = true;
        dialog->done(QDialog::Rejected);
    });
    poll.start();
    open();
    return run;
}

bool ShowCalculatorAt(QWidget& calculator, QPoint corner) {
    calculator.show();
    if (!QTest::qWaitForWindowExposed(&calculator)) {
        return false;
    }
    // Moved only once exposed, then awaited, because the window manager may place the window
    // itself and reports moves later.
    calculator.move(corner);
    return QTest::qWaitFor([&] { return calculator.frameGeometry().topLeft() == corner; });
}

QStringList TabChain(QWidget& first) {
    QStringList chain;
    QWidget* control = &first;
    do {
        // The focus chain is a ring that also holds widgets Tab skips, so those are filtered out;
        // the loop ends on returning to first.
        if (control->window() == first.window() && (control->focusPolicy() & Qt::TabFocus) != 0) {
            chain.append(control->objectName());
        }
        control = control->nextInFocusChain();
    } while (control != &first);
    return chain;
}

}  // namespace zentavo::testing
