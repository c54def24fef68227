#include "clipboard_numbers.h"

#include <QGuiApplication>
#include <QLocale>

#include "calc_display.h"
#include "display_model.h"
#include "messages.h"

namespace zentavo::ui {
namespace {

// The most characters of a refused text the message quotes.
constexpr qsizetype kQuotedLength = 40;

// A character that would not show, or would turn the text around it (controls, bidi
// marks, stray surrogates), is quoted as the replacement character.
bool ShowsAsItself(QChar c) {
    switch (c.category()) {
        case QChar::Other_Control:
        case QChar::Other_Format:
        case QChar::Other_Surrogate:
        case QChar::Other_NotAssigned:
        case QChar::Other_PrivateUse:
        case QChar::Separator_Line:
        case QChar::Separator_Paragraph:
            return false;
        default:
            return true;
    }
}

QString Quoted(const QString& pasted) {
    const QString trimmed = pasted.trimmed();
    QString quoted;
    for (const QChar c : trimmed.left(kQuotedLength)) {
        quoted += ShowsAsItself(c) ? c : QChar(QChar::ReplacementCharacter);
    }
    if (trimmed.size() > kQuotedLength) {
        quoted += QChar(0x2026);  // an ellipsis
    }
    return quoted;
}

}  // namespace

QString ResultText(const CalcDisplay& display, const DisplayModel& model) {
    for (const DisplayLineSpec& spec : DisplayLines()) {
        const QLineEdit& line = display.line(spec);
        if (line.isVisible() && line.hasSelectedText()) {
            return line.selectedText();
        }
    }
    for (const std::size_t line : {std::size_t{0}, std::size_t{1}}) {
        if (!model.stack(line).empty()) {
            return QString::fromStdString(model.stack(line));
        }
    }
    return {};
}

NumberConventions ConventionsOf(const QLocale& locale) {
    return {locale.decimalPoint().toStdString(), locale.groupSeparator().toStdString()};
}

QString CutForPaste(const QString& text) {
    // One character more than the reader's byte limit is enough for it to refuse a longer text.
    return text.left(qsizetype(kPasteByteLimit) + 1);
}

QString ClipboardText(QClipboard::Mode mode) {
    return CutForPaste(QGuiApplication::clipboard()->text(mode));
}

QString RefusalMessage(const QString& pasted, ErrorKind refusal) {
    return QString::fromStdString(PasteRefusalText(refusal, Quoted(pasted).toStdString()));
}

}  // namespace zentavo::ui
