#include "message_box_sink.h"

#include <QFontMetrics>
#include <QGridLayout>
#include <QMessageBox>
#include <QSpacerItem>
#include <utility>

namespace zentavo::ui {
namespace {

// The caption tells which key failed ("Zentavo - DUP Error"), so the box is made wide enough
// for it in a bold title font, beside the frame's icon and its three buttons, each about as
// wide as the title bar is high.
int WidthForCaption(const QMessageBox& box) {
    QFont title = box.font();
    title.setBold(true);
    const QFontMetrics metrics(title);
    const int titleBarHeight = metrics.height() + 8;
    return metrics.horizontalAdvance(box.windowTitle()) + 4 * titleBarHeight + 2 * metrics.height();
}

// A message box sizes itself to its text; a spacer across its layout keeps it wider.
void KeepCaptionWhole(QMessageBox& box) {
    if (auto* grid = qobject_cast<QGridLayout*>(box.layout())) {
        grid->addItem(new QSpacerItem(WidthForCaption(box), 0, QSizePolicy::Minimum),
                      grid->rowCount(), 0, 1, grid->columnCount());
    }
}

}  // namespace

MessageBoxSink::MessageBoxSink(QWidget& window) : window_(window) {}

void MessageBoxSink::showMessage(const std::string& caption, const std::string& text) {
    pending_.push_back({caption, text});
}

void MessageBoxSink::showPending() {
    // Taken first: a box's event loop may run another key, whose messages come after these.
    const std::vector<Pending> shown = std::exchange(pending_, {});
    for (const Pending& message : shown) {
        QMessageBox box(QMessageBox::Warning, QString::fromStdString(message.caption),
                        QString::fromStdString(message.text), QMessageBox::Ok, &window_);
        KeepCaptionWhole(box);
        box.exec();
    }
}

}  // namespace zentavo::ui
