/*
 * Renders the engine's current state as plain text or as a JSON tree, through a const reference,
 * so that dumping between two keys leaves the run as it was. Both forms read the same display
 * model, in which level 0 is the entry line. The JSON form also works out the key faces from the
 * engine's state.
 */
#include "display_dump.h"

#include <array>
#include <utility>

#include "key_faces.h"

namespace zentavo::keys {
namespace {

const char* ShiftName(Layer layer) {
    switch (layer) {
        case Layer::Left:
            return "left";
        case Layer::Right:
            return "right";
        case Layer::Base:
            break;
    }
    return "none";
}

}  // namespace

std::string DisplayText(const CalcEngine& engine) {
    const DisplayModel& display = engine.display();
    std::string text = display.top(DisplayModel::kStatusLine) + '\n';
    // Counts down from the highest level and stops at 1; level 0, the entry, follows without a
    // label.
    for (std::size_t level = DisplayModel::kVisibleLevels; level >= 1; --level) {
        text += std::to_string(level) + ": " + display.stack(level) + '\n';
    }
    return text + display.stack(0) + '\n';
}

nlohmann::ordered_json DisplayJson(const CalcEngine& engine,
                                   const std::optional<std::string>& key) {
    const DisplayModel& display = engine.display();
    nlohmann::ordered_json levels = nlohmann::ordered_json::array();
    // The opposite order to the text form: levels[0] is stack level 1.
    for (std::size_t level = 1; level <= DisplayModel::kVisibleLevels; ++level) {
        levels.push_back(display.stack(level));
    }
    // The keys the layers and the angle mode relabel, and those whose font the layers set.
    const catalogue::FaceState faceState = catalogue::StateOf(engine);
    nlohmann::ordered_json captions = nlohmann::ordered_json::object();
    nlohmann::ordered_json fonts = nlohmann::ordered_json::object();
    for (const catalogue::KeyRow& key : catalogue::kKeys) {
        const catalogue::Face face = catalogue::FaceOf(key, faceState);
        // The test looks at the key alone, not at the current state, so a caption is listed even
        // while it shows its usual text.
        if (catalogue::CaptionChanges(key)) {
            captions[std::string(key.token)] = face.caption;
        }
        if (key.fonts.setByLayers) {
            fonts[std::string(key.token)] = {{"face", catalogue::TypefaceName(face.font.typeface)},
                                             {"size", face.font.points}};
        }
    }

    // An ordered object keeps its members in the order they are set here. The player cuts the
    // closing brace off the dumped text and appends a comma and the messages, so this must stay an
    // object with at least one member.
    nlohmann::ordered_json state;
    state["key"] = key ? nlohmann::ordered_json(*key) : nlohmann::ordered_json(nullptr);
    state["status"] = display.top(DisplayModel::kStatusLine);
    state["entry"] = display.stack(0);
    state["levels"] = std::move(levels);
    state["spare"] = display.stack(DisplayModel::kSpareLine);
    state["count"] = engine.stackCount();
    state["values"] = engine.valueElements();
    state["shift"] = ShiftName(engine.armedLayer());
    state["degrees"] = engine.degreesMode();
    state["captions"] = std::move(captions);
    state["fonts"] = std::move(fonts);
    return state;
}

}  // namespace zentavo::keys
