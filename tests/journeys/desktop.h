#pragma once

#include <QByteArray>
#include <QList>
#include <QPoint>
#include <QProcess>
#include <QRect>
#include <QString>
#include <QStringList>
#include <initializer_list>
#include <list>
#include <memory>

namespace zentavo::journeys {

// The desktops a journey runs on: openbox on a private Xvfb, and a headless sway natively.
enum class DesktopKind { Openbox, Sway };

// A window of the calculator's as the window system shows it to the user.
struct ShownWindow {
    qint64 id = 0;  // the window system's: an X window, a sway container
    QString title;
    QRect client;  // its client area, in the screen's pixels
    bool focused = false;
    bool urgent = false;
    bool keptAbove = false;  // asked to be kept above other windows (X11)
};

// A desktop of a journey's own, and the user's hands and eyes on it: the keyboard, the
// pointer, the clipboard, the windows the window system shows, a screenshot. Each kind drives
// its own tools (xdotool, xclip, xcb on X11; wtype, a virtual pointer, wl-copy and wl-paste,
// swaymsg and grim on sway), so that a journey written once runs on both.
class Desktop {
  public:
    virtual ~Desktop() = default;

    // Empty when the desktop runs; else why it cannot run here.
    virtual QString whyNotRunning() const = 0;
    // It has started and takes windows.
    virtual bool ready() const = 0;
    virtual DesktopKind kind() const = 0;
    // The platform places windows and stacks a tool window beside the calculator (X11).
    bool stacksWindows() const { return kind() == DesktopKind::Openbox; }

    // Sets up the calculator (`program`, the built one) to start on this desktop as a user
    // starts it, with `variables` (NAME=value) besides.
    virtual void setUpCalculator(QProcess& process, const QStringList& variables = {}) const = 0;
    // Sets up a program found on the PATH to run on this desktop as the desktop's user.
    virtual void setUp(QProcess& process, const QString& program, const QStringList& arguments,
                       const QStringList& variables = {}) const = 0;

    // Presses keys on whatever has the keyboard, in one stream: key names as xdotool and
    // wtype know them ("2", "period", "Return", "BackSpace"), a chord as "ctrl+z".
    virtual bool press(const QStringList& keys) = 0;
    // Presses and releases a pointer button (1 left, 2 middle, 3 right) at a place.
    virtual bool click(QPoint at, int button) = 0;
    // Moves the pointer there.
    virtual bool point(QPoint at) = 0;
    // Gives the keyboard to the window (a click on its title bar, or the window list).
    virtual bool activate(const ShownWindow& window) = 0;
    // Asks the window to close, as its close box does.
    virtual bool close(const ShownWindow& window) = 0;

    // The calculator's windows that the window system shows, from the bottom to the top.
    virtual QList<ShownWindow> windows() const = 0;

    // The clipboard's text, as another program reads it; empty when no one owns it.
    virtual QByteArray clipboard() const = 0;
    // Another program owns the clipboard (or the primary selection, which the middle button
    // pastes) with `text`, until the desktop goes or another takes it; false when it could not.
    virtual bool offerClipboard(const QByteArray& text, bool primary = false) = 0;

    // A picture of the whole screen.
    virtual bool screenshot(const QString& path) const = 0;

    // The calculator's settings file, and the file that keeps its closed session.
    virtual QString settingsFile() const = 0;
    virtual QString stateFile() const = 0;
    // Writes a file of the desktop's user.
    virtual bool putFile(const QString& path, const QByteArray& contents) const = 0;

  protected:
    // Why a desktop that needs these programs cannot run: the first of them not installed.
    static QString MissingProgram(std::initializer_list<const char*> programs);
    // Runs a program on the desktop to its end, within 10 s; whether it succeeded.
    bool succeeds(const QString& program, const QStringList& arguments) const;
    // Starts a program on the desktop that is given `text` on its standard input and runs
    // until the desktop goes (a clipboard's owner).
    void startOwner(const QString& program, const QStringList& arguments, const QByteArray& text);
    // Ends the owners, before the desktop they run on goes.
    void endOwners();

  private:
    std::list<QProcess> owners_;
};

// A new desktop of that kind, with the calculator at `program`.
std::unique_ptr<Desktop> MakeDesktop(DesktopKind kind, const QString& program);
std::unique_ptr<Desktop> MakeOpenboxDesktop(const QString& program);
std::unique_ptr<Desktop> MakeSwayDesktop(const QString& program);

}  // namespace zentavo::journeys
