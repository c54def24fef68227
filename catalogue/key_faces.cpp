/*
 * Works out what a key shows from its catalogue row and a snapshot of the engine's state. StateOf
 * takes the snapshot; FaceOf then resolves the row's label and its font against it independently.
 * Nothing is cached, so a face must be asked for again once the layer or the angle mode changes.
 */
#include "key_faces.h"

#include "overloaded.h"

namespace zentavo::catalogue {
namespace {

Label LabelOf(const Labels& labels, const FaceState& state) {
    return std::visit(Overloaded{[](const Label& fixed) { return fixed; },
                                 [&](const FunctionLabels& function) {
                                     const Function& f = FunctionOf(function.key, state.layer);
                                     return Label{f.caption, f.accessibleName, ""};
                                 },
                                 [](const PaletteLabels& palette) {
                                     const Function& f = PaletteFunction(palette.key);
                                     return Label{f.caption, f.accessibleName, palette.description};
                                 },
                                 [&](const LayerLabels& layer) {
                                     return state.layer == Layer::Base ? layer.base : layer.armed;
                                 },
                                 [&](const AngleLabels& angle) {
                                     return state.degrees ? angle.inDegrees : angle.inRadians;
                                 }},
                      labels);
}

Font FontOf(const Fonts& fonts, const FaceState& state) {
    switch (state.layer) {
        case Layer::Left:
            return fonts.left;
        case Layer::Right:
            return fonts.right;
        case Layer::Base:
            break;
    }
    // The base layer has two fonts: F5 starts at 8.25 points, grows to 10 in the right layer and
    // comes back at 8.
    return state.armedSinceStart ? fonts.afterArming : fonts.design;
}

}  // namespace

FaceState StateOf(const CalcEngine& engine) {
    return {engine.armedLayer(), engine.degreesMode(), engine.layerArmedSinceStart()};
}

Face FaceOf(const KeyRow& key, const FaceState& state) {
    const Label label = LabelOf(key.labels, state);
    const std::string_view description =
        label.description.empty() ? label.accessibleName : label.description;
    return {label.caption, label.accessibleName, description, FontOf(key.fonts, state)};
}

// Judges by the kind of label, not its texts, so a function key counts even where its captions
// agree. Palette labels are excluded because LabelOf reads no state for them. A change of font
// alone is not reported.
bool CaptionChanges(const KeyRow& key) {
    return !std::holds_alternative<Label>(key.labels) &&
           !std::holds_alternative<PaletteLabels>(key.labels);
}

}  // namespace zentavo::catalogue
