/*
 * Gives the labelled keys their captions, accessible names and fonts. DesignFaces builds the
 * starting set, and the two Apply functions rewrite faces of a DisplayModel in place for a given
 * layer or angle mode. Function key texts come from one table read by key and layer; its wording
 * matches kFunctionTable in functions.h, so a label changed in one needs the same change in the
 * other.
 */
#include "key_faces.h"

#include <cstddef>

namespace zentavo {
namespace {

struct Label {
    const char* caption;
    const char* accessibleName;
};

// Function key labels by key index, then by layer (base, left, right).
constexpr std::array<std::array<Label, 3>, 6> kFunctionLabels{{
    {{{"SIN", "Sine"}, {"ASIN", "Arcsine"}, {"SINH", "Hyperbolic sine"}}},
    {{{"COS", "Cosine"}, {"ACOS", "Arccosine"}, {"COSH", "Hyperbolic cosine"}}},
    {{{"TAN", "Tangent"}, {"ATAN", "Arctangent"}, {"TANH", "Hyperbolic tangent"}}},
    {{{"SQR", "Square root"}, {"X^2", "Square"}, {"XrtY", "X-th root of Y"}}},
    {{{"Y^X", "Y to the power of X"},
      {"10^X", "Ten to the power of X"},
      {"LOG", "Common logarithm"}}},
    {{{"1/X", "Reciprocal"}, {"e^x", "e to the power of x"}, {"LN", "Natural logarithm"}}},
}};

constexpr double kDesignPoints = 8.25;
constexpr double kDesignDropPoints = 9.75;
constexpr double kShiftedPoints = 8;
constexpr double kDropPoints = 10;
constexpr double kRightLayerKey5Points = 10;

// Relies on the function keys being the first values of LabelledKey, in the order of the table's
// rows; DesignFaces indexes its array on the same assumption.
LabelledKey FunctionKey(std::size_t index) {
    return static_cast<LabelledKey>(index);
}

}  // namespace

std::array<KeyFace, kLabelledKeyCount> DesignFaces() {
    std::array<KeyFace, kLabelledKeyCount> faces;
    for (std::size_t i = 0; i < kFunctionLabels.size(); ++i) {
        const Label& base = kFunctionLabels[i][0];
        faces[i] = {base.caption, base.accessibleName, {kSansFace, kDesignPoints, false}};
    }
    faces[static_cast<std::size_t>(LabelledKey::Drop)] = {
        kDropArrow, "Drop", {kSymbolFace, kDesignDropPoints, false}};
    faces[static_cast<std::size_t>(LabelledKey::AngleMode)] = {
        "Dec", "Switch to degrees", {kSansFace, kDesignPoints, false}};
    return faces;
}

void ApplyLayerFaces(DisplayModel& display, Layer layer) {
    // The layer's numeric value picks the column, so Layer must keep the order base, left, right.
    const auto column = static_cast<std::size_t>(layer);
    for (std::size_t i = 0; i < kFunctionLabels.size(); ++i) {
        KeyFace& face = display.face(FunctionKey(i));
        face.caption = kFunctionLabels[i][column].caption;
        face.accessibleName = kFunctionLabels[i][column].accessibleName;
    }
    display.face(LabelledKey::Function3).font.face = kSansFace;
    // The size is written for every layer, not just the right one, or the key would stay at 10
    // points after leaving it.
    display.face(LabelledKey::Function5).font.points =
        layer == Layer::Right ? kRightLayerKey5Points : kShiftedPoints;

    KeyFace& drop = display.face(LabelledKey::Drop);
    // Both branches set the same four fields, so either layer state can follow the other without
    // leftovers.
    if (layer == Layer::Base) {
        drop.caption = kDropArrow;
        drop.accessibleName = "Drop";
        drop.font.face = kSymbolFace;
        drop.font.points = kDropPoints;
    } else {
        drop.caption = "CLR";
        drop.accessibleName = "Clear all";
        drop.font.face = kSansFace;
        drop.font.points = kShiftedPoints;
    }
}

void ApplyAngleModeFace(DisplayModel& display, bool degreesMode) {
    KeyFace& key = display.face(LabelledKey::AngleMode);
    key.caption = degreesMode ? "Rad" : "Dec";
    key.accessibleName = degreesMode ? "Switch to radians" : "Switch to degrees";
}

}  // namespace zentavo
