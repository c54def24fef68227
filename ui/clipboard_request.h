#pragma once

#include <QClipboard>
#include <QObject>
#include <QString>
#include <memory>

class QWidget;

namespace zentavo::ui {

class WaylandSelection;
class WaylandSelectionRead;
class X11SelectionRead;

// Reads the clipboard's text, or the primary selection's, for a paste, without holding up
// the window. Where the text is at hand (this program owns it, or the platform keeps it in
// the process) it comes at once; on X11 and on Wayland, where another program owns it, it is
// asked for once and the window goes on drawing and taking keys until the owner answers, or
// for 5 s at most, as long as Qt's X11 clipboard waits for one answer: an owner that is
// stopped or hung then counts as an empty clipboard.
class ClipboardRequest : public QObject {
    Q_OBJECT

  public:
    explicit ClipboardRequest(QWidget& window);
    ~ClipboardRequest() override;

    // Asks for the text in `mode`; answered() follows, at once or later. While an earlier
    // request waits, a new one is not asked.
    void ask(QClipboard::Mode mode);

  signals:
    // The text, cut just beyond what the paste reader looks at; empty when there was none or
    // the owner did not answer in time. An answer that comes once the window has closed is
    // dropped.
    void answered(const QString& text);

  private:
    bool waiting() const { return x11Read_ || waylandRead_; }
    void answer(const QString& text);

    QWidget& window_;
    std::unique_ptr<WaylandSelection> wayland_;
    std::unique_ptr<X11SelectionRead> x11Read_;
    std::unique_ptr<WaylandSelectionRead> waylandRead_;
};

}  // namespace zentavo::ui
