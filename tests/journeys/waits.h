#pragma once

#include <functional>

namespace zentavo::journeys {

// Waits until `done` holds, asking again every 50 ms; false when it does not within the
// bound. A journey waits for the state it needs, never for a fixed time: under load every
// step takes longer.
bool WaitFor(const std::function<bool()>& done, int milliseconds = 15000);

}  // namespace zentavo::journeys
