#pragma once

#include <QJsonObject>
#include <QList>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <optional>

namespace zentavo::testing {

// A headless sway (wlroots) with no input devices, drawn by the pixman renderer and without
// Xwayland, in a scratch folder of its own. Sway refuses to run as root: run as root, the
// compositor and every program started through it run as the user `nobody`, and the programs
// are copied where that user reaches them.
class SwaySession {
  public:
    // The programs to copy into the session's folder, by the names they get there.
    explicit SwaySession(const QStringList& programs);
    ~SwaySession();
    SwaySession(const SwaySession&) = delete;
    SwaySession& operator=(const SwaySession&) = delete;

    // Empty when sway runs; else why not.
    QString whyNotRunning() const { return whyNot_; }

    // A program of the session (a copied one by its name, or any on the PATH) set up to run as
    // the session's user with its display, runtime and configuration folders; `variables` are
    // NAME=value, NAME= removes one.
    void setUp(QProcess& process, const QString& program, const QStringList& arguments = {},
               const QStringList& variables = {}) const;
    // Runs a program of the session to its end; its standard output.
    QByteArray run(const QString& program, const QStringList& arguments = {},
                   const QStringList& variables = {}) const;
    // A sway command through swaymsg.
    QByteArray swaymsg(const QStringList& arguments) const;
    // Presses keys through the seat's one keyboard, in one stream: key names as XKB knows them
    // ("2", "period", "Return", "F10"), a chord as "ctrl+z". The keyboard is the program
    // virtual_keyboard, when it is among the session's programs: started with the session and
    // kept, so that no key waits for a new keyboard and a menu that a key opened stays open.
    // True once sway has taken the keys.
    bool press(const QStringList& keys);

    // The window of that app id in sway's tree, as get_tree gives it.
    std::optional<QJsonObject> window(const QString& appId) const;
    // Every window of that app id, in the tree's order: floating windows from the bottom up.
    QList<QJsonObject> windows(const QString& appId) const;

    // The calculator's settings file, in the configuration folder of the session's user.
    QString settingsFile() const;
    // The file that keeps the calculator as it was closed, in that user's state folder.
    QString stateFile() const;
    // Makes a file the session's user can read and write.
    void putFile(const QString& path, const QByteArray& contents) const;

    QString runtimeDir() const;
    // The full path of the compositor's socket, as WAYLAND_DISPLAY may give it.
    QString waylandDisplay() const;

  private:
    // The seat's keyboard, there before any window that it types into.
    void startKeyboard();

    QTemporaryDir root_;
    QProcess sway_;
    QProcess keyboard_;
    QString swaySocket_;
    QString waylandName_;
    QString whyNot_;
};

}  // namespace zentavo::testing
