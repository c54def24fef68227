#pragma once

#include <QObject>
#include <QPushButton>
#include <vector>

#include "display_model.h"
#include "key_table.h"

namespace zentavo::ui {

// The key pad: one push button for every row of the key table.
class KeyPad : public QObject {
    Q_OBJECT

  public:
    explicit KeyPad(QWidget& window);

    // Relabels the keys whose face the engine decides.
    void ShowFaces(const DisplayModel& model);

    struct Key {
        const KeySpec* spec;
        QPushButton* button;
    };
    const std::vector<Key>& keys() const { return keys_; }

  signals:
    void pressed(const zentavo::ui::KeySpec& key);

  private:
    std::vector<Key> keys_;
};

}  // namespace zentavo::ui
