#pragma once

#include <QDateTime>
#include <QLocale>
#include <QString>

namespace zentavo::ui {

// The clock line: 15 blanks, the date in the locale's short format, 12 blanks and the time
// in the locale's long format without its time zone. The line is refreshed every second,
// so the time shows its seconds.
QString ClockLineText(const QDateTime& now, const QLocale& locale);

// A date-time format with its time-zone fields ("t") taken out, with the blanks beside them;
// quoted text is kept as it is.
QString WithoutTimeZone(const QString& format);

}  // namespace zentavo::ui
