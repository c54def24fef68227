#pragma once

#include <xcb/xcb.h>

#include <QAbstractNativeEventFilter>
#include <QClipboard>
#include <QString>
#include <chrono>
#include <functional>

#include "selection_answer.h"

namespace zentavo::ui {

// One read of an X11 selection (the clipboard or the primary selection) as text, on the
// application's own X connection, that never stops the program: the question goes out at
// once, and the owner's answer is picked out of the application's events as they arrive.
// (Qt's clipboard instead stops the program until the owner answers, for up to 5 s for
// each of the questions it asks.) One form of the text is asked for, UTF-8, and Latin-1
// only when the owner says at once that it has no UTF-8.
class X11SelectionRead : public QAbstractNativeEventFilter {
  public:
    // Asks now. `done` is called once, from the event loop in `context`'s thread and only
    // while `context` lives: with the text's first `maxBytes` bytes, read as text; with
    // nothing when there is no owner, it has no text, or it has not answered within
    // `patience`. A long text that the owner hands over in pieces gives its first piece.
    X11SelectionRead(xcb_connection_t* x, QClipboard::Mode mode, int maxBytes,
                     std::chrono::milliseconds patience, QObject& context,
                     std::function<void(QString)> done);
    ~X11SelectionRead() override;
    X11SelectionRead(const X11SelectionRead&) = delete;
    X11SelectionRead& operator=(const X11SelectionRead&) = delete;

    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr* result) override;

  private:
    void ask(xcb_atom_t target);
    void answered(const xcb_selection_notify_event_t& notify);
    void readPiece();
    void finish(const QString& text);
    void letGo();

    xcb_connection_t* x_;
    xcb_atom_t selection_ = XCB_NONE;
    xcb_atom_t utf8_ = XCB_NONE;
    xcb_atom_t incremental_ = XCB_NONE;
    xcb_atom_t property_ = XCB_NONE;
    xcb_window_t requestor_ = XCB_NONE;
    int maxBytes_;
    bool inPieces_ = false;
    SelectionAnswer answer_;
};

}  // namespace zentavo::ui
