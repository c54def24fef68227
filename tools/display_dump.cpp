/*
 * Turns the engine's display into plain lines of text or into one JSON object. Both functions read
 * the engine through a const reference and keep nothing between calls. The JSON adds what the text
 * leaves out, such as the armed shift, key captions, fonts and the messages passed in by the
 * caller.
 */
#include "display_dump.h"

#include <array>
#include <utility>

namespace zentavo::keys {
namespace {

constexpr std::size_t kLevels = 7;

// Base leaves the switch for the final return, so every path gives a name.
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

// The size is written by hand: a row removed without lowering it leaves a null name, which
// DisplayJson would use as an object key.
constexpr std::array<std::pair<const char*, LabelledKey>, 8> kCaptionKeys{{
    {"F0", LabelledKey::Function0},
    {"F1", LabelledKey::Function1},
    {"F2", LabelledKey::Function2},
    {"F3", LabelledKey::Function3},
    {"F4", LabelledKey::Function4},
    {"F5", LabelledKey::Function5},
    {"DROP", LabelledKey::Drop},
    {"DEGRAD", LabelledKey::AngleMode},
}};

constexpr std::array<std::pair<const char*, LabelledKey>, 3> kFontKeys{{
    {"F3", LabelledKey::Function3},
    {"F5", LabelledKey::Function5},
    {"DROP", LabelledKey::Drop},
}};

}  // namespace

std::string DisplayText(const CalcEngine& engine) {
    std::string text = engine.txtTop(0) + '\n';
    // Counts down from 7 so that level 1 stands just above the entry line. The counter is
    // unsigned, so a loop that also took in 0 this way would never end.
    for (std::size_t level = kLevels; level >= 1; --level) {
        text += std::to_string(level) + ": " + engine.txtStack(level) + '\n';
    }
    return text + engine.txtStack(0) + '\n';
}

nlohmann::ordered_json DisplayJson(const CalcEngine& engine, const std::optional<std::string>& key,
                                   const std::vector<ShownMessage>& messages) {
    nlohmann::ordered_json levels = nlohmann::ordered_json::array();
    // Runs upwards, unlike the text: levels[0] is level 1 and levels[6] is level 7.
    for (std::size_t level = 1; level <= kLevels; ++level) {
        levels.push_back(engine.txtStack(level));
    }
    nlohmann::ordered_json captions = nlohmann::ordered_json::object();
    for (const auto& [name, labelled] : kCaptionKeys) {
        captions[name] = engine.face(labelled).caption;
    }
    nlohmann::ordered_json fonts = nlohmann::ordered_json::object();
    for (const auto& [name, labelled] : kFontKeys) {
        const FontSpec& font = engine.face(labelled).font;
        fonts[name] = {{"face", font.face}, {"size", font.points}};
    }
    // Made an array at once, so that an empty message list gives [] and not null.
    nlohmann::ordered_json shown = nlohmann::ordered_json::array();
    for (const ShownMessage& message : messages) {
        shown.push_back({{"title", message.caption}, {"text", message.text}});
    }

    nlohmann::ordered_json state;
    state["key"] = key ? nlohmann::ordered_json(*key) : nlohmann::ordered_json(nullptr);
    state["status"] = engine.txtTop(0);
    state["entry"] = engine.txtStack(0);
    state["levels"] = std::move(levels);
    state["spare"] = engine.txtStack(8);
    state["count"] = engine.StackCount();
    state["values"] = engine.StackValuesElements();
    state["shift"] = ShiftName(engine.ArmedLayer());
    state["degrees"] = engine.DegreesMode();
    state["captions"] = std::move(captions);
    state["fonts"] = std::move(fonts);
    state["messages"] = std::move(shown);
    return state;
}

}  // namespace zentavo::keys
