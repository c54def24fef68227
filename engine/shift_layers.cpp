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
    display_.setTop(0, status);
}

void CalcEngine::ClearShiftFlags() {
    shiftLeft_ = false;
    shiftRight_ = false;
}

void CalcEngine::LoadAngleMode() {
    if (const auto degrees = settings_.storedDegreesMode()) {
        degreesMode_ = *degrees;
    }
    writeStatusLine();
    ApplyAngleModeFace(display_, degreesMode_);
}

void CalcEngine::ToggleShift(int side) {
    if (side != 1 && side != 2) {
        return;
    }
    Layer after = Layer::Base;
    if (side == 1 && !shiftLeft_) {
        after = Layer::Left;
    } else if (side == 2 && !shiftRight_) {
        after = Layer::Right;
    }
    ApplyLayerFaces(display_, after);
    shiftLeft_ = after == Layer::Left;
    shiftRight_ = after == Layer::Right;
    writeStatusLine();
}

void CalcEngine::disarm() {
    if (shiftLeft_) {
        ToggleShift(1);
    } else if (shiftRight_) {
        ToggleShift(2);
    }
}

void CalcEngine::ClearKey() {
    for (std::size_t line = 0; line <= 7; ++line) {
        setLine(line, "");
    }
    stackCount_ = 0;
    values_.resetToZero();
    disarm();
}

void CalcEngine::ToggleAngleMode() {
    degreesMode_ = !degreesMode_;
    ApplyAngleModeFace(display_, degreesMode_);
    writeStatusLine();
    settings_.storeDegreesMode(degreesMode_);
}

}  // namespace zentavo
