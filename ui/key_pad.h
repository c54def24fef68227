#pragma once

#include <QObject>
#include <QPushButton>
#include <optional>
#include <vector>

#include "key_faces.h"
#include "key_table.h"

namespace zentavo::ui {

// The key pad: one push button for every row of the key table.
class KeyPad : public QObject {
    Q_OBJECT

  public:
    explicit KeyPad(QWidget& window);

    // Shows every key's face for the engine's present state.
    void showFaces(const faces::FaceState& state);

    struct Key {
        const KeySpec* spec;
        QPushButton* button;
        std::optional<faces::Face> shown;
    };
    const std::vector<Key>& keys() const { return keys_; }

  signals:
    void pressed(const zentavo::ui::KeySpec& key);

  private:
    std::vector<Key> keys_;
};

}  // namespace zentavo::ui
