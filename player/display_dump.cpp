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

// The keys whose captions change, by their tokens, and those of them whose fonts change.
constexpr std::array<std::pair<const char*, faces::Key>, 8> kCaptionKeys{{
    {"F0", faces::Key::Function0},
    {"F1", faces::Key::Function1},
    {"F2", faces::Key::Function2},
    {"F3", faces::Key::Function3},
    {"F4", faces::Key::Function4},
    {"F5", faces::Key::Function5},
    {"DROP", faces::Key::Drop},
    {"DEGRAD", faces::Key::AngleMode},
}};

constexpr std::array<std::pair<const char*, faces::Key>, 3> kFontKeys{{
    {"F3", faces::Key::Function3},
    {"F5", faces::Key::Function5},
    {"DROP", faces::Key::Drop},
}};

}  // namespace

std::string DisplayText(const CalcEngine& engine) {
    std::string text = engine.txtTop(0) + '\n';
    for (std::size_t level = DisplayModel::kVisibleLevels; level >= 1; --level) {
        text += std::to_string(level) + ": " + engine.txtStack(level) + '\n';
    }
    return text + engine.txtStack(0) + '\n';
}

nlohmann::ordered_json DisplayJson(const CalcEngine& engine,
                                   const std::optional<std::string>& key) {
    nlohmann::ordered_json levels = nlohmann::ordered_json::array();
    for (std::size_t level = 1; level <= DisplayModel::kVisibleLevels; ++level) {
        levels.push_back(engine.txtStack(level));
    }
    const faces::FaceState faceState = faces::StateOf(engine);
    nlohmann::ordered_json captions = nlohmann::ordered_json::object();
    for (const auto& [name, key] : kCaptionKeys) {
        captions[name] = faces::FaceOf(key, faceState).caption;
    }
    nlohmann::ordered_json fonts = nlohmann::ordered_json::object();
    for (const auto& [name, key] : kFontKeys) {
        const faces::Font font = faces::FaceOf(key, faceState).font;
        fonts[name] = {{"face", faces::TypefaceName(font.typeface)}, {"size", font.points}};
    }

    nlohmann::ordered_json state;
    state["key"] = key ? nlohmann::ordered_json(*key) : nlohmann::ordered_json(nullptr);
    state["status"] = engine.txtTop(0);
    state["entry"] = engine.txtStack(0);
    state["levels"] = std::move(levels);
    state["spare"] = engine.txtStack(DisplayModel::kSpareLine);
    state["count"] = engine.StackCount();
    state["values"] = engine.StackValuesElements();
    state["shift"] = ShiftName(engine.ArmedLayer());
    state["degrees"] = engine.DegreesMode();
    state["captions"] = std::move(captions);
    state["fonts"] = std::move(fonts);
    return state;
}

}  // namespace zentavo::keys
