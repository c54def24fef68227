#pragma once

#include <QString>
#include <string>

#include "ports.h"

class QWidget;

namespace zentavo::ui {

// Tells a screen reader what a key did without moving the focus: the new level 1 after
// every key, and the text of a message when one is shown. Qt 6.4 has no announcement event,
// so the window carries an announcement object without size or focus, of the notification
// role that screen readers speak as soon as it is shown: each announcement becomes its
// accessible name and shows it again.
class ScreenReader {
  public:
    explicit ScreenReader(QWidget& window);

    void announce(const QString& text);

    // What is announced for level 1's text: the text, or "Stack empty".
    static QString levelText(const std::string& level1);

  private:
    QWidget* announcement_;
};

// The engine's messages, announced and then shown by the sink that shows them.
class AnnouncedMessages : public MessageSink {
  public:
    AnnouncedMessages(ScreenReader& reader, MessageSink& shown) : reader_(reader), shown_(shown) {}

    void showMessage(const std::string& caption, const std::string& text) override;

  private:
    ScreenReader& reader_;
    MessageSink& shown_;
};

}  // namespace zentavo::ui
