#pragma once

namespace zentavo::settings {

// A write of the store goes to a temporary file beside it, "Zentavo.conf.XXXXXX", which is
// then renamed over the store; a program killed in between leaves that file behind. This
// removes such files beside the store that are more than a minute old: regular files of the
// user's own whose names have exactly that form. A younger one may be a write of the other
// program under way. Meant for the start of the calculator and of the key player.
void RemoveStoreLeftovers();

}  // namespace zentavo::settings
