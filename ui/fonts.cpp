#include "fonts.h"

#include <QFontDatabase>
#include <QString>

namespace zentavo::ui {
namespace {

// DejaVu Sans draws every glyph the symbol keys show; where it is missing, Qt's
// per-glyph fallback finds another face that does.
QFont SymbolFace() {
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setStyleHint(QFont::SansSerif);
    return font;
}

QFont SansFace() {
    QFont font(QFontDatabase::systemFont(QFontDatabase::GeneralFont).family());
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
