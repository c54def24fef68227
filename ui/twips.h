#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>
#include <cmath>

namespace zentavo::ui {

// The window is laid out in twips, 1440 to the inch: 15 to a pixel at 96 dots per inch.
// Qt's high-dpi scaling takes care of screens of other densities.
inline constexpr int kTwipsPerPixel = 15;

// The nearest whole pixel, halves away from zero, worked out in single precision as the
// stored placement is. Whole twips come out as in exact arithmetic: a whole number over 15
// lies at least 1/30 from a half, and single precision errs by less than that below
// 15 * 2^20 twips, far beyond any screen.
inline int Pixels(float twips) {
    return static_cast<int>(std::lround(twips / kTwipsPerPixel));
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

struct TwipsSize {
    int width;
    int height;
};

inline QRect ToPixels(const TwipsRect& r) {
    return {Pixels(r.left), Pixels(r.top), Pixels(r.width), Pixels(r.height)};
}

inline QPoint ToPixels(const TwipsPoint& p) {
    return {Pixels(p.x), Pixels(p.y)};
}

inline QSize ToPixels(const TwipsSize& s) {
    return {Pixels(s.width), Pixels(s.height)};
}

}  // namespace zentavo::ui
