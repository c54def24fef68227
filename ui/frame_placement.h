#pragma once

#include <QObject>
#include <QSize>
#include <functional>

class QWidget;

namespace zentavo::ui {

// Places a window by a rule worked out on its outer frame, and once more when the window
// manager has framed the shown window and the frame turned out other than the size the rule
// was worked out for: a window manager tells a window's title bar and borders only then.
class FramePlacement : public QObject {
  public:
    // Places the window now, before it is shown, by `place`.
    FramePlacement(QWidget& window, std::function<void()> place);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void place();

    QWidget& window_;
    std::function<void()> place_;
    QSize placedFrame_;
};

}  // namespace zentavo::ui
