#pragma once

namespace zentavo::settings {

// A write of the store goes through a scratch folder of its own beside the file it replaces
// (store_scratch.h); a program killed in between leaves that folder behind. This removes
// such folders that are more than a minute old, where the writes go: beside the store, or
// beside the file the store's link ends at. Only folders of the user's own with the scratch
// folder's name are looked into, and of what is in them only the files a write makes are
// removed: a folder holding anything else stays. A younger one may be a write of the other
// program under way. Meant for the start of the calculator and of the key player.
void RemoveStoreLeftovers();

}  // namespace zentavo::settings
