#pragma once

#include <string>
#include <vector>

#include "ports.h"

class QWidget;

namespace zentavo::ui {

// The engine's messages as modal message boxes over the calculator window. The engine tells
// them once a key is done; they are kept until the window shows them, after the key and
// before it draws what the key did, so that each box stands over the display as the user
// saw it when pressing the key, and no box opens while a key is still running.
class MessageBoxSink : public MessageSink {
  public:
    explicit MessageBoxSink(QWidget& window);

    void showMessage(const std::string& caption, const std::string& text) override;

    // Shows the messages kept, one box after the other, each returning when it is closed.
    void showPending();

  private:
    struct Pending {
        std::string caption;
        std::string text;
    };

    QWidget& window_;
    std::vector<Pending> pending_;
};

}  // namespace zentavo::ui
