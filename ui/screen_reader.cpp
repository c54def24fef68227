/*
 * Speaks through one empty child widget of the window, which a factory presents to the
 * accessibility layer as a notification. An announcement renames that widget and then reports it
 * as shown. AnnouncedMessages announces a message's text before it passes the message on to the
 * next sink.
 */
#include "screen_reader.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QWidget>
#include <mutex>

namespace zentavo::ui {
namespace {

const QString kAnnouncementName = QStringLiteral("announcement");

// Null leaves every other object to Qt's remaining factories.
QAccessibleInterface* AnnouncementInterface(const QString& /*className*/, QObject* object) {
    if (object == nullptr || !object->isWidgetType() || object->objectName() != kAnnouncementName) {
        return nullptr;
    }
    return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Notification);
}

}  // namespace

ScreenReader::ScreenReader(QWidget& window) : announcement_(new QWidget(&window)) {
    static std::once_flag factoryInstalled;
    std::call_once(factoryInstalled, [] { QAccessible::installFactory(AnnouncementInterface); });
    // The factory knows the widget by this name alone, so it is set before the first announcement
    // asks for an interface.
    announcement_->setObjectName(kAnnouncementName);
    announcement_->setGeometry(0, 0, 0, 0);
}

void ScreenReader::announce(const QString& text) {
    announcement_->setAccessibleName(text);
    QAccessibleEvent shown(announcement_, QAccessible::ObjectShow);
    QAccessible::updateAccessibility(&shown);
}

QString ScreenReader::levelText(const std::string& level1) {
    return level1.empty() ? QStringLiteral("Stack empty") : QString::fromStdString(level1);
}

void AnnouncedMessages::showMessage(const std::string& caption, const std::string& text) {
    reader_.announce(QString::fromStdString(text));
    shown_.showMessage(caption, text);
}

}  // namespace zentavo::ui
