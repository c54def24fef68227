#include "key_pad.h"

#include <QApplication>
#include <QPalette>

#include "fonts.h"

namespace zentavo::ui {
namespace {

QString FromUtf8(std::string_view text) {
    return QString::fromUtf8(text.data(), qsizetype(text.size()));
}

void ApplyFace(QPushButton& button, const QString& caption, const QString& accessibleName,
               const DesignFont& font) {
    if (button.text() != caption) {
        button.setText(caption);
    }
    if (button.accessibleName() != accessibleName) {
        button.setAccessibleName(accessibleName);
    }
    const QFont real = ToQFont(font);
    if (button.font() != real) {
        button.setFont(real);
    }
}

void ApplyTint(QPushButton& button, KeyTint tint) {
    QColor colour;
    switch (tint) {
        case KeyTint::None:
            return;
        case KeyTint::White:
            colour = Qt::white;
            break;
        case KeyTint::WindowBackground:
            colour = QApplication::palette().color(QPalette::Base);
            break;
        case KeyTint::Red:
            colour = Qt::red;
            break;
    }
    QPalette palette = button.palette();
    palette.setColor(QPalette::Button, colour);
    button.setPalette(palette);
}

}  // namespace

KeyPad::KeyPad(QWidget& window) : QObject(&window) {
    for (const KeySpec& spec : KeyTable()) {
        auto* button = new QPushButton(&window);
        button->setObjectName(ControlName(spec));
        button->setGeometry(ToPixels(spec.place));
        button->setAutoDefault(false);
        if (const auto* fixed = std::get_if<FixedFace>(&spec.face)) {
            ApplyFace(*button, FromUtf8(fixed->caption), FromUtf8(fixed->accessibleName),
                      fixed->font);
        }
        ApplyTint(*button, spec.tint);
        connect(button, &QPushButton::clicked, this, [this, &spec] { emit pressed(spec); });
        keys_.push_back({&spec, button});
    }
}

void KeyPad::ShowFaces(const DisplayModel& model) {
    for (const Key& key : keys_) {
        if (const auto* labelled = std::get_if<LabelledKey>(&key.spec->face)) {
            const KeyFace& face = model.face(*labelled);
            ApplyFace(*key.button, QString::fromStdString(face.caption),
                      QString::fromStdString(face.accessibleName),
                      {face.font.face, face.font.points, face.font.bold});
        }
    }
}

}  // namespace zentavo::ui
