#include "clock_line.h"

namespace zentavo::ui {

QString ClockLineText(const QDateTime& now, const QLocale& locale) {
    return QString(15, QLatin1Char(' ')) + locale.toString(now.date(), QLocale::ShortFormat) +
           QString(12, QLatin1Char(' ')) + locale.toString(now.time(), QLocale::ShortFormat);
}

}  // namespace zentavo::ui
