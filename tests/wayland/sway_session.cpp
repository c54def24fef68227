/*
 * Runs a headless sway in a scratch folder and gives test programs the environment and user they
 * need to reach it. The constructor fills the folder, starts sway and polls for its two sockets;
 * their names, once stored, go into the environment of each process that setUp prepares later, so
 * setUp gives a usable display only after that. Window queries run swaymsg through setUp as well
 * and search the JSON tree it prints. Failures throw nothing here: they leave a reason in whyNot_,
 * which a test reads before using the session.
 */
#include "sway_session.h"

#include <grp.h>
#include <sys/prctl.h>
#include <unistd.h>

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QProcessEnvironment>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QThread>
#include <csignal>

namespace zentavo::testing {
namespace {

constexpr uid_t kNobody = 65534;

bool AsRoot() {
    return ::geteuid() == 0;
}

// The user every program of the session runs as. A program of the session ends with the test
// that started it, also when the test is killed or crashes (a change of user clears the
// signal, so it is asked for after).
void BecomeTheSessionsUser() {
    // The groups go before the user id, since after setuid the process may no longer change them.
    // If a step fails the child exits here, so the program never runs as root.
    if (AsRoot() &&
        (::setgroups(0, nullptr) != 0 || ::setgid(kNobody) != 0 || ::setuid(kNobody) != 0)) {
        ::_exit(125);
    }
    ::prctl(PR_SET_PDEATHSIG, SIGKILL);
}

// Without root there is nothing to hand over: the files already belong to the user that runs the
// session, and the result is true.
bool GiveToTheSessionsUser(const QString& path) {
    return !AsRoot() || ::chown(QFile::encodeName(path).constData(), kNobody, kNobody) == 0;
}

// Depth first, a node before its children and tiled children before floating ones; the search goes
// on below a match.
void FindWindows(const QJsonObject& node, const QString& appId, QList<QJsonObject>& found) {
    if (node.value("app_id").toString() == appId) {
        found.append(node);
    }
    for (const char* children : {"nodes", "floating_nodes"}) {
        for (const QJsonValue& child : node.value(children).toArray()) {
            FindWindows(child.toObject(), appId, found);
        }
    }
}

}  // namespace

SwaySession::SwaySession(const QStringList& programs) {
    if (QStandardPaths::findExecutable("sway").isEmpty()) {
        whyNot_ = "sway is not installed (scripts/install-deps.sh installs it)";
        return;
    }
    // Another user passes through the folder to the programs, and no further.
    QFile::setPermissions(root_.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner |
                                            QFile::ExeGroup | QFile::ExeOther);
    const QDir root(root_.path());
    root.mkpath("bin");
    // QFile::copy does not overwrite: of two programs with the same file name, the first stays.
    for (const QString& program : programs) {
        const QString copy = root.filePath("bin/" + QFileInfo(program).fileName());
        QFile::copy(program, copy);
    }
    // The name must start the string or follow a colon, so
    // "print_suppressions=0:suppressions=/a/b.supp" yields "/a/b.supp" and not "0".
    const QRegularExpressionMatch suppressions =
        QRegularExpression("(^|:)suppressions=([^:]*)").match(qEnvironmentVariable("LSAN_OPTIONS"));
    if (suppressions.hasMatch()) {
        QFile::copy(suppressions.captured(2), root.filePath("lsan.supp"));
    }
    for (const char* folder : {"runtime", "config", "home"}) {
        root.mkpath(folder);
        GiveToTheSessionsUser(root.filePath(folder));
    }
    QFile::setPermissions(root.filePath("runtime"),
                          QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    QFile config(root.filePath("sway.conf"));
    config.open(QIODevice::WriteOnly);
    config.write("xwayland disable\noutput HEADLESS-1 resolution 1280x800\n");
    config.close();
    // The file still belongs to the test's user, so the session's user reads it as "other".
    config.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ReadOther);

    setUp(sway_, "sway", {"--config", config.fileName()},
          {"WLR_BACKENDS=headless", "WLR_LIBINPUT_NO_DEVICES=1", "WLR_RENDERER=pixman",
           "WAYLAND_DISPLAY=", "DISPLAY="});
    sway_.setProcessChannelMode(QProcess::MergedChannels);
    sway_.start();
    sway_.waitForStarted();
    QElapsedTimer clock;
    clock.start();
    // Ends early when sway exits. QDir::System is needed for sockets to be listed, and "wayland-?"
    // takes "wayland-1" but not "wayland-1.lock".
    while (clock.elapsed() < 15000 && sway_.state() == QProcess::Running) {
        const QDir runtime(root.filePath("runtime"));
        const QStringList ipc =
            runtime.entryList({"sway-ipc.*.sock"}, QDir::AllEntries | QDir::System);
        const QStringList displays =
            runtime.entryList({"wayland-?"}, QDir::AllEntries | QDir::System);
        if (!ipc.isEmpty() && !displays.isEmpty()) {
            // SWAYSOCK needs the full path, while the bare display name is looked up in
            // XDG_RUNTIME_DIR. Both are set before startKeyboard, whose setUp call reads them.
            swaySocket_ = runtime.filePath(ipc.front());
            waylandName_ = displays.front();
            startKeyboard();
            return;
        }
        // The pause between two looks, which also lets QProcess notice that sway has ended.
        sway_.waitForFinished(50);
    }
    sway_.kill();
    sway_.waitForFinished();
    whyNot_ = QStringLiteral("sway did not start (%1, status %2): %3")
                  .arg(sway_.errorString())
                  .arg(sway_.exitCode())
                  .arg(QString::fromLocal8Bit(sway_.readAll().right(600)));
}

void SwaySession::startKeyboard() {
    // A session without this program still counts as running; press then returns false.
    if (!QFileInfo::exists(QDir(root_.path()).filePath("bin/virtual_keyboard"))) {
        return;
    }
    setUp(keyboard_, "virtual_keyboard");
    keyboard_.start();
    if (!keyboard_.waitForReadyRead(10000) || keyboard_.readLine() != "ready\n") {
        whyNot_ = "the virtual keyboard did not start: " +
                  QString::fromLocal8Bit(keyboard_.readAllStandardError());
    }
}

bool SwaySession::press(const QStringList& keys) {
    if (keyboard_.state() != QProcess::Running) {
        return false;
    }
    // {"ctrl+v", "7", "8"} is sent as the one line "ctrl+v 7 8".
    keyboard_.write((keys.join(u' ') + u'\n').toUtf8());
    // One read may bring only part of a line, so this waits until the line is whole, or until
    // nothing comes for 10 s or the keyboard ends.
    while (!keyboard_.canReadLine() && keyboard_.waitForReadyRead(10000)) {
    }
    return keyboard_.readLine() == "done\n";
}

// The keyboard ends first, by the end of its input, while its compositor still runs. root_ is
// declared before the processes and so is removed after them.
SwaySession::~SwaySession() {
    keyboard_.closeWriteChannel();
    keyboard_.waitForFinished();
    if (sway_.state() != QProcess::NotRunning) {
        sway_.terminate();
        if (!sway_.waitForFinished(5000)) {
            sway_.kill();
            sway_.waitForFinished();
        }
    }
}

void SwaySession::setUp(QProcess& process, const QString& program, const QStringList& arguments,
                        const QStringList& variables) const {
    const QString copy = QDir(root_.path()).filePath("bin/" + program);
    process.setProgram(QFileInfo::exists(copy) ? copy : program);
    process.setArguments(arguments);
    // Starts empty: from the test's own environment only PATH and the sanitizer options below are
    // passed on.
    QProcessEnvironment env;
    env.insert("PATH", qEnvironmentVariable("PATH"));
    env.insert("HOME", QDir(root_.path()).filePath("home"));
    env.insert("XDG_RUNTIME_DIR", runtimeDir());
    env.insert("XDG_CONFIG_HOME", QDir(root_.path()).filePath("config"));
    if (!waylandName_.isEmpty()) {
        env.insert("WAYLAND_DISPLAY", waylandName_);
    }
    if (!swaySocket_.isEmpty()) {
        env.insert("SWAYSOCK", swaySocket_);
    }
    env.insert("LANG", "C.UTF-8");
    // A sanitizer build's options, with its suppressions where the session's user reads them.
    for (const char* name : {"ASAN_OPTIONS", "UBSAN_OPTIONS", "LSAN_OPTIONS"}) {
        if (qEnvironmentVariableIsSet(name)) {
            // "verbosity=1:suppressions=/a/b.supp" keeps its first part, and \1 puts back the
            // colon before the new path.
            env.insert(name, qEnvironmentVariable(name).replace(
                                 QRegularExpression("(^|:)suppressions=[^:]*"),
                                 "\\1suppressions=" + QDir(root_.path()).filePath("lsan.supp")));
        }
    }
    // Applied last, so a caller's value replaces one set above. Only the first "=" splits: "A=b=c"
    // sets A to "b=c".
    for (const QString& variable : variables) {
        const QString name = variable.section(u'=', 0, 0);
        const QString value = variable.section(u'=', 1);
        if (value.isEmpty()) {
            env.remove(name);
        } else {
            env.insert(name, value);
        }
    }
    process.setProcessEnvironment(env);
    process.setChildProcessModifier(BecomeTheSessionsUser);
}

// Standard error and the exit code are not reported. A program still running after 10 s is killed
// when `process` is destroyed, and what it had written by then is returned.
QByteArray SwaySession::run(const QString& program, const QStringList& arguments,
                            const QStringList& variables) const {
    QProcess process;
    setUp(process, program, arguments, variables);
    process.start();
    process.waitForFinished(10000);
    return process.readAllStandardOutput();
}

QByteArray SwaySession::swaymsg(const QStringList& arguments) const {
    return run("swaymsg", arguments);
}

std::optional<QJsonObject> SwaySession::window(const QString& appId) const {
    const QList<QJsonObject> found = windows(appId);
    return found.isEmpty() ? std::nullopt : std::optional(found.front());
}

QList<QJsonObject> SwaySession::windows(const QString& appId) const {
    QList<QJsonObject> found;
    // Output that is not JSON parses to an empty object, so a failed swaymsg looks the same as no
    // window.
    FindWindows(QJsonDocument::fromJson(swaymsg({"-t", "get_tree"})).object(), appId, found);
    return found;
}

QString SwaySession::settingsFile() const {
    return QDir(root_.path()).filePath("config/Brovane/Zentavo.conf");
}

// Lies under HOME because setUp passes no XDG_STATE_HOME on.
QString SwaySession::stateFile() const {
    return QDir(root_.path()).filePath("home/.local/state/Brovane/Zentavo.state");
}

void SwaySession::putFile(const QString& path, const QByteArray& contents) const {
    QDir().mkpath(QFileInfo(path).path());
    GiveToTheSessionsUser(QFileInfo(path).path());
    QFile file(path);
    file.open(QIODevice::WriteOnly | QIODevice::Truncate);
    file.write(contents);
    file.close();
    GiveToTheSessionsUser(path);
}

QString SwaySession::runtimeDir() const {
    return QDir(root_.path()).filePath("runtime");
}

// Being absolute, it also serves a client whose own XDG_RUNTIME_DIR is not the session's.
QString SwaySession::waylandDisplay() const {
    return QDir(runtimeDir()).filePath(waylandName_);
}

}  // namespace zentavo::testing
