#pragma once

#include <string_view>

#include "calc_engine.h"
#include "key_catalogue.h"

// How the keys look: caption, spoken name and font of every key, as the window draws them
// and the key player reports them, for the engine's present state.
namespace zentavo::catalogue {

// What a key shows, in UTF-8, what a screen reader says of it, and what it does (its tooltip).
struct Face {
    std::string_view caption;
    std::string_view accessibleName;
    std::string_view description;
    Font font;
    bool operator==(const Face&) const = default;
};

// What the faces depend on: the armed layer, the angle mode (the Dec/Rad key names the
// other one) and whether a layer has been armed since the start.
struct FaceState {
    Layer layer = Layer::Base;
    bool degrees = false;
    bool armedSinceStart = false;
};

FaceState StateOf(const CalcEngine& engine);

Face FaceOf(const KeyRow& key, const FaceState& state);

// Whether the key's caption changes with the layer or the angle mode.
bool CaptionChanges(const KeyRow& key);

}  // namespace zentavo::catalogue
