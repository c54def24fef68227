#include "screen_reader.h"

#include <QAccessible>
#include <QWidget>

namespace zentavo::ui {

ScreenReader::ScreenReader(QWidget& level1) : level1_(level1) {}

void ScreenReader::Announce(const QString& text) {
    level1_.setAccessibleDescription(text);
    QAccessibleEvent changed(&level1_, QAccessible::DescriptionChanged);
    QAccessible::updateAccessibility(&changed);
}

QString ScreenReader::LevelText(const std::string& level1) {
    return level1.empty() ? QStringLiteral("Stack empty") : QString::fromStdString(level1);
}

void AnnouncedMessages::showMessage(const std::string& caption, const std::string& text) {
    reader_.Announce(QString::fromStdString(text));
    shown_.showMessage(caption, text);
}

}  // namespace zentavo::ui
