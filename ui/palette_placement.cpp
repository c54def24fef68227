#include "palette_placement.h"

#include <algorithm>

namespace zentavo::ui {
namespace {

// The first place from `lowest` to `highest` that is nearest to `wanted`; `lowest` where
// there is no room at all.
int Nearest(int wanted, int lowest, int highest) {
    return std::max(std::min(wanted, highest), lowest);
}

}  // namespace

QPoint PaletteFramePosition(const QRect& calculator, QSize palette, const QRect& screen) {
    // The first column beyond the screen, and beyond the calculator's frame.
    const int screenEnd = screen.x() + screen.width();
    const int rightOfCalculator = calculator.x() + calculator.width();
    const int leftOfCalculator = calculator.x() - palette.width();
    const auto fits = [&](int left) {
        return left >= screen.x() && left + palette.width() <= screenEnd;
    };
    int left = Nearest(rightOfCalculator, screen.x(), screenEnd - palette.width());
    if (fits(rightOfCalculator)) {
        left = rightOfCalculator;
    } else if (fits(leftOfCalculator)) {
        left = leftOfCalculator;
    }
    const int top =
        Nearest(calculator.y(), screen.y(), screen.y() + screen.height() - palette.height());
    return {left, top};
}

}  // namespace zentavo::ui
