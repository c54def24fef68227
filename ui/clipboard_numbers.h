#pragma once

#include <QClipboard>
#include <QString>

#include "pasted_number.h"

class QLocale;

namespace zentavo {
class DisplayModel;
}

namespace zentavo::ui {

class CalcDisplay;

// What Ctrl+C copies: the selected text of a display line, else the entry line, else
// level 1; nothing when all three are empty. The lines write numbers with "." and no group
// separators, and so does the copy.
QString ResultText(const CalcDisplay& display, const DisplayModel& model);

// How `locale` writes numbers, for the paste reader.
NumberConventions ConventionsOf(const QLocale& locale);

// The most bytes of a clipboard's text that a paste reads: in UTF-8, at least one character
// more than the paste reader takes, so that it refuses a longer text.
inline constexpr int kClipboardBytesRead = 4 * (int(kPasteByteLimit) + 1);

// `text` cut just beyond what the paste reader looks at.
QString CutForPaste(const QString& text);

// The clipboard's text in `mode`, as Qt's clipboard has it, cut for the paste.
QString ClipboardText(QClipboard::Mode mode);

// The text of the message for a paste of `pasted` refused for `refusal`, one of the Paste
// kinds of failure.
QString RefusalMessage(const QString& pasted, ErrorKind refusal);

}  // namespace zentavo::ui
