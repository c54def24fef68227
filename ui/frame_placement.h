#pragma once

#include <QObject>
#include <QSize>
#include <functional>

class QWidget;

namespace zentavo::ui {

// Places a window by a rule worked out on its outer frame, and once more when the window
// manager has framed the shown window and the frame turned out other than the size the rule
// was worked out for: a window manager tells a window's title bar and borders only then.
// Made with `new`, owned by the window, it goes once its job is done: once the window has
// been placed on its frame, or was framed as the rule expected, or is hidden before either.
class FramePlacement : public QObject {
  public:
    // Places the window now, before it is shown, by `place`.
    FramePlacement(QWidget& window, std::function<void()> place);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void place();
    void finish();

    QWidget& window_;
    std::function<void()> place_;
    QSize placedFrame_;
};

}  // namespace zentavo::ui
