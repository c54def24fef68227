#include "fonts.h"

#include <QFontDatabase>
#include <QString>

namespace zentavo::ui {
namespace {

constexpr std::string_view kSymbolFace = "Symbol";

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

QFont ToQFont(const DesignFont& design) {
    QFont font = design.face == kSymbolFace ? SymbolFace() : SansFace();
    font.setPointSizeF(design.points);
    font.setBold(design.bold);
    return font;
}

}  // namespace zentavo::ui
