#pragma once

#include <QObject>
#include <QPushButton>
#include <optional>
#include <vector>

#include "key_faces.h"
#include "key_layout.h"

namespace zentavo::ui {

// Shows a key's face on its button: caption, names for screen readers, tooltip and font.
void ShowFace(QPushButton& button, const catalogue::Face& face);

// The key pad: one push button for every key of the catalogue, where the layout puts it.
class KeyPad : public QObject {
    Q_OBJECT

  public:
    explicit KeyPad(QWidget& window);

    // Shows every key's face for the engine's present state.
    void showFaces(const catalogue::FaceState& state);

    struct Key {
        const catalogue::KeyRow* row;
        QPushButton* button;
        std::optional<catalogue::Face> shown;
    };
    const std::vector<Key>& keys() const { return keys_; }
    // The button of the key that does `action`; the pad must have one.
    QPushButton& buttonOf(const catalogue::KeyAction& action) const;

  signals:
    void pressed(const zentavo::catalogue::KeyRow& key);

  private:
    std::vector<Key> keys_;
};

}  // namespace zentavo::ui
