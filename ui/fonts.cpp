#include "fonts.h"

#include <QFontDatabase>
#include <QString>
#include <QStringList>

namespace zentavo::ui {
namespace {

// DejaVu Sans draws every glyph the symbol keys show; where it is missing, Qt's
// per-glyph fallback finds another face that does.
QFont SymbolFace() {
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setStyleHint(QFont::SansSerif);
    return font;
}

// The design's sans face was drawn to metrics that Liberation Sans keeps (the desktop's own
// UI face is often wider, and captions would touch their borders); without it, the desktop's
// UI face.
QFont SansFace() {
    QFont font;
    font.setFamilies(QStringList{QStringLiteral("Liberation Sans"),
                                 QFontDatabase::systemFont(QFontDatabase::GeneralFont).family()});
    font.setStyleHint(QFont::SansSerif);
    return font;
}

}  // namespace

QFont ToQFont(const faces::Font& design) {
    QFont font = design.typeface == faces::Typeface::Symbol ? SymbolFace() : SansFace();
    font.setPointSizeF(design.points);
    font.setBold(design.bold);
    return font;
}

}  // namespace zentavo::ui
