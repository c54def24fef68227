#include "fonts.h"

#include <QFontDatabase>
#include <QString>
#include <QStringList>

namespace zentavo::ui {

// The design's sans face was drawn to metrics that Liberation Sans keeps (the desktop's own
// UI face is often wider, and captions would touch their borders); without it, the desktop's
// UI face. Liberation Sans also has the symbol keys' arrows, operators and pi; the one glyph
// it lacks, the drop key's double arrow, Qt takes from the desktop's sans face, which every
// Qt window has loaded already. One face for both keeps the start light.
QFont ToQFont(const catalogue::Font& design) {
    QFont font;
    font.setFamilies(QStringList{QStringLiteral("Liberation Sans"),
                                 QFontDatabase::systemFont(QFontDatabase::GeneralFont).family()});
    font.setStyleHint(QFont::SansSerif);
    font.setPointSizeF(design.points);
    font.setBold(design.bold);
    return font;
}

}  // namespace zentavo::ui
