#include "message_box_sink.h"

#include <QMessageBox>
#include <utility>

namespace zentavo::ui {

MessageBoxSink::MessageBoxSink(QWidget& window, std::function<void()> beforeShowing)
    : window_(window), beforeShowing_(std::move(beforeShowing)) {}

void MessageBoxSink::showMessage(const std::string& caption, const std::string& text) {
    if (beforeShowing_) {
        beforeShowing_();
    }
    QMessageBox box(QMessageBox::Warning, QString::fromStdString(caption),
                    QString::fromStdString(text), QMessageBox::Ok, &window_);
    box.exec();
}

}  // namespace zentavo::ui
