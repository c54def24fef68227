#pragma once

#include <QClipboard>
#include <memory>

namespace zentavo::ui {

struct WaylandWatch;

// The clipboard and the primary selection as the compositor offers them to this program, kept
// on data devices of the program's own on Qt's Wayland connection: only the client whose
// surface has the keyboard focus receives the selection, so a connection of its own would
// receive none. Qt's clipboard reads an offer's text while the program waits, and an owner
// that never writes stops the window; here the text is asked for into a pipe that the caller
// reads as its bytes come.
class WaylandSelection {
  public:
    // Starts watching where the platform is Wayland; none elsewhere, where the Wayland client
    // library is never loaded. Made with the window, before it first has the keyboard focus,
    // when the compositor sends the selection to the devices a client has; whether it also
    // sends it to a device made later is each compositor's own choice (sway does).
    static std::unique_ptr<WaylandSelection> Watch();

    ~WaylandSelection();
    WaylandSelection(const WaylandSelection&) = delete;
    WaylandSelection& operator=(const WaylandSelection&) = delete;

    // Whether the compositor offers the selection of `mode` to this program.
    bool watches(QClipboard::Mode mode) const;

    // Asks the owner of the selection in `mode` for its text (UTF-8 where offered, else plain
    // text) into a pipe, and hands over the pipe's reading end, not blocking, which the caller
    // closes; -1 when there is no selection or it holds no text.
    int askForText(QClipboard::Mode mode);

  private:
    explicit WaylandSelection(std::unique_ptr<WaylandWatch> watch);

    std::unique_ptr<WaylandWatch> watch_;
};

}  // namespace zentavo::ui
