// The two shift layers, the CLR key, the angle mode and the status line.
#include "calc_engine.h"

namespace zentavo {
namespace {

constexpr const char* kRadiansPiece = "  RAD";
constexpr const char* kDegreesPiece = "     ";
constexpr const char* kArrowGap = "         ";

}  // namespace

void CalcEngine::writeStatusLine() {
    std::string status = degrees_ ? kDegreesPiece : kRadiansPiece;
    if (layer_ == Layer::Left) {
        status = status + kArrowGap + "<--";
    } else if (layer_ == Layer::Right) {
        status = status + kArrowGap + "-->";
    }
    display_.setTop(DisplayModel::kStatusLine, status);
}

void CalcEngine::load() {
    layer_ = Layer::Base;
    if (const auto degrees = settings_.storedDegreesMode()) {
        degrees_ = *degrees;
    }
    writeStatusLine();
    modesAtStart_ = modes();
}

// Pressing the shift key of the armed layer disarms it; the other shift key switches
// straight to its own layer.
void CalcEngine::toggleShift(Layer side) {
    layer_ = layer_ == side ? Layer::Base : side;
    armedSinceStart_ = armedSinceStart_ || layer_ != Layer::Base;
    writeStatusLine();
}

void CalcEngine::disarm() {
    if (layer_ != Layer::Base) {
        toggleShift(layer_);
    }
}

void CalcEngine::clearKey() {
    setEntry("");
    stack_.clear();
    disarm();
}

void CalcEngine::toggleAngleMode() {
    degrees_ = !degrees_;
    writeStatusLine();
    settings_.storeDegreesMode(degrees_);
}

}  // namespace zentavo
