#pragma once

#include <QList>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <utility>

#include "desktop.h"

namespace zentavo::journeys {

// A menu's items as a screen reader hears them: each by its name, enabled or not.
using HeardMenu = QList<std::pair<QString, bool>>;

// A D-Bus session of the desktop's own with a screen reader listening on it: a calculator
// started with its variables after it shows what it holds over AT-SPI, and the listener tells
// the menus whose items the focus moves onto.
class AccessibilityBus {
  public:
    explicit AccessibilityBus(const Desktop& desktop);
    ~AccessibilityBus();
    AccessibilityBus(const AccessibilityBus&) = delete;
    AccessibilityBus& operator=(const AccessibilityBus&) = delete;

    // Empty when the bus runs and is listened to; else why not.
    QString whyNotRunning() const { return whyNot_; }
    // For the calculator: the bus, and its accessibility always on.
    QStringList variables() const;
    // Waits, up to `milliseconds`, until the focus moves onto an item of a menu heard as
    // `expected`; the last menu heard meanwhile, if any. The focus moves on the way too (the
    // item that a letter chose as its menu closed): what was heard before is passed over.
    std::optional<HeardMenu> hear(const HeardMenu& expected, int milliseconds);

  private:
    const Desktop& desktop_;
    QProcess bus_;
    QProcess listener_;
    QString address_;
    QString whyNot_;
};

}  // namespace zentavo::journeys
