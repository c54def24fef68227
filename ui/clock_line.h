#pragma once

#include <QDateTime>
#include <QLocale>
#include <QString>

namespace zentavo::ui {

// The clock line: 15 blanks, the date, 12 blanks and the time, in the locale's short
// formats.
QString ClockLineText(const QDateTime& now, const QLocale& locale);

}  // namespace zentavo::ui
