#pragma once

#include <functional>

#include "ports.h"

class QWidget;

namespace zentavo::ui {

// The engine's messages as modal message boxes over the calculator window.
class MessageBoxSink : public MessageSink {
  public:
    // `beforeShowing` brings the window up to date first, so the box stands over the
    // display as the key has left it so far.
    MessageBoxSink(QWidget& window, std::function<void()> beforeShowing);

    void showMessage(const std::string& caption, const std::string& text) override;

  private:
    QWidget& window_;
    std::function<void()> beforeShowing_;
};

}  // namespace zentavo::ui
