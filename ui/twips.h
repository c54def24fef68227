#pragma once

#include <QPoint>
#include <QRect>
#include <QtMath>

namespace zentavo::ui {

// The window is laid out in twips, 1440 to the inch: 15 to a pixel at 96 dots per inch.
// Qt's high-dpi scaling takes care of screens of other densities.
inline constexpr int kTwipsPerPixel = 15;

inline int Pixels(int twips) {
    return qRound(static_cast<double>(twips) / kTwipsPerPixel);
}

struct TwipsRect {
    int left;
    int top;
    int width;
    int height;
};

struct TwipsPoint {
    int x;
    int y;
};

inline QRect ToPixels(const TwipsRect& r) {
    return {Pixels(r.left), Pixels(r.top), Pixels(r.width), Pixels(r.height)};
}

inline QPoint ToPixels(const TwipsPoint& p) {
    return {Pixels(p.x), Pixels(p.y)};
}

}  // namespace zentavo::ui
