#pragma once

#include <QMessageBox>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QTimer>
#include <functional>
#include <memory>
#include <optional>

namespace zentavo::testing {

// What a test saw of a modal message box.
struct SeenBox {
    QString caption;
    QString text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QMessageBox::StandardButtons buttons;
};

// Gives each test a configuration folder and a runtime folder of its own and a fixed
// locale, and watches for modal boxes: one that the test did not ask for is closed and
// fails the test, so that a stray box can neither pass unseen nor hang the run.
class UiFixture : public QObject {
    Q_OBJECT

  public:
    // From the test's init() and cleanup().
    void begin();
    void end();

    // Runs `action`, during which one modal message box must appear; the box is
    // recorded and closed with its OK button.
    std::optional<SeenBox> expectBox(const std::function<void()>& action);

    QString configDir() const { return config_->path(); }
    QString runtimeDir() const { return runtime_->path(); }

  private:
    void watch();

    std::unique_ptr<QTemporaryDir> config_;
    std::unique_ptr<QTemporaryDir> runtime_;
    QTimer watchdog_;
    bool expecting_ = false;
    std::optional<SeenBox> seen_;
    QStringList unexpected_;
};

}  // namespace zentavo::testing
