#include "clock_line.h"

namespace zentavo::ui {

QString WithoutTimeZone(const QString& format) {
    QString kept;
    bool quoted = false;
    for (const QChar c : format) {
        if (c == u'\'') {
            quoted = !quoted;
        }
        if (quoted || c == u'\'' || c != u't') {
            kept += c;
        }
    }
    // The blanks that stood beside a zone field would double up or hang at an end.
    return kept.simplified();
}

QString ClockLineText(const QDateTime& now, const QLocale& locale) {
    return QString(15, QLatin1Char(' ')) + locale.toString(now.date(), QLocale::ShortFormat) +
           QString(12, QLatin1Char(' ')) +
           locale.toString(now.time(), WithoutTimeZone(locale.timeFormat(QLocale::LongFormat)));
}

}  // namespace zentavo::ui
