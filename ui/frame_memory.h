#pragma once

#include <QObject>

#include "placement.h"

class QWidget;

namespace zentavo::ui {

// The outer frame that a window last had, and the primary screen's size then, kept up to
// date as the window is shown, moved and resized. For an end at which the window can no
// longer be asked where it is: once its X server is gone, or its X window destroyed from
// outside, Qt answers with what it had cached, or with nothing at all.
class FrameMemory : public QObject {
  public:
    explicit FrameMemory(QWidget& window);

    const settings::FrameTwips& frame() const { return frame_; }
    const settings::ScreenTwips& screen() const { return screen_; }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void remember();

    QWidget& window_;
    settings::FrameTwips frame_;
    settings::ScreenTwips screen_;
};

}  // namespace zentavo::ui
