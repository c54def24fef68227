#include "key_pad.h"

#include <QApplication>
#include <QPalette>
#include <algorithm>

#include "fonts.h"

namespace zentavo::ui {
namespace {

QString FromUtf8(std::string_view text) {
    return QString::fromUtf8(text.data(), qsizetype(text.size()));
}

// A key whose face colour the design fixes gets a caption colour that reads on it: black on
// white and on red; on the desktop's window background, the desktop's text colour for it.
void ApplyTint(QPushButton& button, KeyTint tint) {
    QColor face;
    QColor caption = Qt::black;
    switch (tint) {
        case KeyTint::None:
            return;
        case KeyTint::White:
            face = Qt::white;
            break;
        case KeyTint::WindowBackground:
            face = QApplication::palette().color(QPalette::Base);
            caption = QApplication::palette().color(QPalette::Text);
            break;
        case KeyTint::Red:
            face = Qt::red;
            break;
    }
    QPalette palette = button.palette();
    palette.setColor(QPalette::Button, face);
    palette.setColor(QPalette::ButtonText, caption);
    button.setPalette(palette);
}

}  // namespace

void ShowFace(QPushButton& button, const catalogue::Face& face) {
    button.setText(FromUtf8(face.caption));
    button.setAccessibleName(FromUtf8(face.accessibleName));
    button.setToolTip(FromUtf8(face.description));
    button.setAccessibleDescription(button.toolTip());
    button.setFont(ToQFont(face.font));
}

KeyPad::KeyPad(QWidget& window) : QObject(&window) {
    for (const KeyPlace& place : KeyLayout()) {
        const catalogue::KeyRow& row = catalogue::KeyNamed(place.objectName);
        auto* button = new QPushButton(&window);
        button->setObjectName(FromUtf8(row.objectName));
        button->setGeometry(ToPixels(place.place));
        button->setAutoDefault(false);
        // A click moves the focus only to a key that takes typing on: after a click on a key
        // that ignores typing, typing goes on where it was. Tab still reaches every key.
        button->setFocusPolicy(row.typing == TypingRule::PassAll ? Qt::StrongFocus : Qt::TabFocus);
        ApplyTint(*button, place.tint);
        connect(button, &QPushButton::clicked, this, [this, &row] { emit pressed(row); });
        keys_.push_back({&row, button, std::nullopt});
    }
    showFaces({});
}

QPushButton& KeyPad::buttonOf(const catalogue::KeyAction& action) const {
    return *std::find_if(keys_.begin(), keys_.end(), [&](const Key& key) {
                return key.row->action == action;
            })->button;
}

// Most keys never change their face, and a key is relabelled only when its face changes.
void KeyPad::showFaces(const catalogue::FaceState& state) {
    for (Key& key : keys_) {
        const catalogue::Face face = catalogue::FaceOf(*key.row, state);
        if (key.shown != face) {
            ShowFace(*key.button, face);
            key.shown = face;
        }
    }
}

}  // namespace zentavo::ui
