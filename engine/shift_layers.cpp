// The two shift layers, the CLR key, the angle mode and the status line.
#include "calc_engine.h"

namespace zentavo {
namespace {

constexpr const char* kRadiansPiece = "  RAD";
constexpr const char* kDegreesPiece = "     ";
constexpr const char* kArrowGap = "         ";

}  // namespace

Layer CalcEngine::ArmedLayer() const {
    if (shiftLeft_) {
        return Layer::Left;
    }
    return shiftRight_ ? Layer::Right : Layer::Base;
}

void CalcEngine::writeStatusLine() {
    std::string status = degreesMode_ ? kDegreesPiece : kRadiansPiece;
    if (shiftLeft_) {
        status = status + kArrowGap + "<--";
    } else if (shiftRight_) {
        status = status + kArrowGap + "-->";
    }
    display_.setTop(DisplayModel::kStatusLine, status);
}

void CalcEngine::Load() {
    shiftLeft_ = false;
    shiftRight_ = false;
    if (const auto degrees = settings_.storedDegreesMode()) {
        degreesMode_ = *degrees;
    }
    writeStatusLine();
}

// Pressing the shift key of the armed layer disarms it; the other shift key switches
// straight to its own layer.
void CalcEngine::ToggleShift(Layer side) {
    const Layer after = ArmedLayer() == side ? Layer::Base : side;
    shiftLeft_ = after == Layer::Left;
    shiftRight_ = after == Layer::Right;
    armedSinceStart_ = armedSinceStart_ || after != Layer::Base;
    writeStatusLine();
}

void CalcEngine::disarm() {
    if (shiftLeft_) {
        ToggleShift(Layer::Left);
    } else if (shiftRight_) {
        ToggleShift(Layer::Right);
    }
}

void CalcEngine::ClearKey() {
    for (std::size_t line = 0; line <= DisplayModel::kVisibleLevels; ++line) {
        setLine(line, "");
    }
    stackCount_ = 0;
    values_.resetToZero();
    disarm();
}

void CalcEngine::ToggleAngleMode() {
    degreesMode_ = !degreesMode_;
    writeStatusLine();
    settings_.storeDegreesMode(degreesMode_);
}

}  // namespace zentavo
