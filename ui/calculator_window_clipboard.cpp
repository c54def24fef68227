// The calculator window's clipboard: the edit menu's Copy, Ctrl+C (of the tape's lines too),
// and pastes of one number into the entry line.
#include <QClipboard>
#include <QGuiApplication>
#include <QLocale>
#include <QMenu>

#include "calc_menus.h"
#include "calculator_window.h"
#include "clipboard_numbers.h"
#include "clipboard_request.h"
#include "session_keeper.h"
#include "tape_window.h"

namespace zentavo::ui {

void CalculatorWindow::popUpEditMenu(QPoint globalPosition) {
    if (editMenu_ == nullptr) {
        editMenu_ = BuildEditMenu(*this, [this] { copyEntryLine(); });
    }
    editMenu_->popup(globalPosition);
}

// An empty entry line copies nothing: what the user had on the clipboard stays there.
void CalculatorWindow::copyEntryLine() {
    const std::string& entry = engine_.display().stack(0);
    if (entry.empty()) {
        return;
    }
    QClipboard* clipboard = QGuiApplication::clipboard();
    clipboard->clear();
    clipboard->setText(QString::fromStdString(entry));
}

// The values of the tape's lines selected, where the tape has the keyboard; else what the
// user sees as the result.
QString CalculatorWindow::copiedText() const {
    const QString values = tape_ != nullptr ? tape_->selectedValues() : QString();
    return values.isEmpty() ? ResultText(display_, engine_.display()) : values;
}

// Ctrl+C and the window menu's Copy: what the user sees as the result (or the tape's values),
// where the edit menu's Copy takes the entry line alone. As that one does, it leaves the
// clipboard alone when it has nothing to copy.
void CalculatorWindow::copyResult() {
    const QString text = copiedText();
    if (!text.isEmpty()) {
        QGuiApplication::clipboard()->setText(text);
    }
}

// The text may come later, once the clipboard's owner has answered.
void CalculatorWindow::paste(QClipboard::Mode mode) {
    clipboard_->ask(mode);
}

void CalculatorWindow::pasteText(const QString& pasted) {
    const PastedNumber number = ReadPastedNumber(pasted.toStdString(), ConventionsOf(QLocale()));
    if (const auto* entry = std::get_if<std::string>(&number)) {
        engine_.loadEntry(*entry);
        sessionKeeper_->changed();
        refresh();
        return;
    }
    const ErrorKind refusal = std::get<ErrorKind>(number);
    announcedMessages_.showMessage(CaptionOf(TextOf(refusal).title),
                                   RefusalMessage(pasted, refusal).toStdString());
    messages_.showPending();
}

}  // namespace zentavo::ui
