#include "window_geometry.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <algorithm>

#include "twips.h"

namespace zentavo::ui {
namespace {

// Below this the title bar's height is not known yet (the window manager has not framed
// the window), and the top of the window stands in for it.
constexpr int kLeastTitleBarPixels = 8;

QPoint PrimaryOrigin() {
    return QGuiApplication::primaryScreen()->geometry().topLeft();
}

float Twips(int pixels) {
    return static_cast<float>(pixels) * kTwipsPerPixel;
}

}  // namespace

settings::FrameTwips OuterFrameTwips(const QWidget& window) {
    const QRect frame = window.frameGeometry().translated(-PrimaryOrigin());
    return {Twips(frame.x()), Twips(frame.y()), Twips(frame.width()), Twips(frame.height())};
}

settings::ScreenTwips ScreenSizeTwips() {
    const QSize size = QGuiApplication::primaryScreen()->geometry().size();
    return {Twips(size.width()), Twips(size.height())};
}

void MoveOuterFrame(QWidget& window, const settings::FrameTwips& frame) {
    window.move(PrimaryOrigin() + QPoint(Pixels(frame.left), Pixels(frame.top)));
}

bool TitleBarReachable(const QWidget& window, const settings::FrameTwips& frame) {
    const QRect outer = window.frameGeometry();
    const int titleHeight = std::max(window.geometry().top() - outer.top(), kLeastTitleBarPixels);
    const QRect titleBar(PrimaryOrigin() + QPoint(Pixels(frame.left), Pixels(frame.top)),
                         QSize(Pixels(frame.width), titleHeight));
    for (const QScreen* screen : QGuiApplication::screens()) {
        if (screen->geometry().intersects(titleBar)) {
            return true;
        }
    }
    return false;
}

}  // namespace zentavo::ui
