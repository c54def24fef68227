#pragma once

#include <QHash>
#include <QObject>
#include <QPoint>

#include "key_layout.h"

class QKeyEvent;
class QWidget;

namespace zentavo::ui {

// Hands typed characters from the focused control to the keyboard map by the control's
// typing rule, and reports right- and middle-button presses on the lines that have the edit
// menu. The window itself never sees a typed character; its shortcuts are its actions'.
class InputRouter : public QObject {
    Q_OBJECT

  public:
    using QObject::QObject;

    void watch(QWidget& control, TypingRule typing, bool editMenu = false);

  signals:
    // A character code for the keyboard map.
    void typed(int code);
    void editMenuRequested(QPoint globalPosition);
    // The middle button, which pastes the primary selection on X11.
    void primaryPasteRequested();

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    struct Rule {
        TypingRule typing;
        bool editMenu;
    };

    bool routeKey(QWidget& control, const Rule& rule, const QKeyEvent& key);

    QHash<QObject*, Rule> rules_;
};

}  // namespace zentavo::ui
