#pragma once

namespace zentavo::ui {

// Whether the clipboard may hold text to paste, found without asking its owner, which on X11
// can keep the program waiting for seconds: the text itself where this program holds it, what
// the platform was told of its forms where it keeps that (Wayland), and elsewhere whether
// another program holds the clipboard at all.
bool ClipboardOffersText();

}  // namespace zentavo::ui
