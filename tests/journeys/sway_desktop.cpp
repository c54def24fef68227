// The journeys' desktop natively on Wayland: a headless sway as an unprivileged user, typed on
// and clicked through the session's virtual keyboard and a virtual pointer of its own, its
// clipboard read and owned by wl-paste and wl-copy, its windows read from sway's tree, its screen
// taken by grim.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include "desktop.h"
#include "sway_session.h"
#include "waits.h"

namespace zentavo::journeys {
namespace {

const QString kAppId = QStringLiteral("com.brovane.Zentavo");

// The calculator's windows in the tree's order, floating ones from the bottom up.
void FindWindows(const QJsonObject& node, QList<ShownWindow>& found) {
    if (node.value("app_id").toString() == kAppId) {
        const QJsonObject frame = node.value("rect").toObject();
        const QJsonObject inside = node.value("window_rect").toObject();
        found.append({node.value("id").toInteger(), node.value("name").toString(),
                      QRect(frame.value("x").toInt() + inside.value("x").toInt(),
                            frame.value("y").toInt() + inside.value("y").toInt(),
                            inside.value("width").toInt(), inside.value("height").toInt()),
                      node.value("focused").toBool(), node.value("urgent").toBool()});
    }
    for (const char* children : {"nodes", "floating_nodes"}) {
        for (const QJsonValue& child : node.value(children).toArray()) {
            FindWindows(child.toObject(), found);
        }
    }
}

class SwayDesktop final : public Desktop {
  public:
    SwayDesktop(const QString& program, const QString& virtualPointer,
                const QString& virtualKeyboard)
        : calculator_(QFileInfo(program).fileName()),
          pointerProgram_(QFileInfo(virtualPointer).fileName()) {
        whyNot_ = MissingProgram({"wl-copy", "wl-paste", "grim"});
        if (!whyNot_.isEmpty()) {
            return;
        }
        // The help beside the program, where the calculator looks for it.
        const QString help = QFileInfo(program).dir().filePath("rpnhelp.html");
        sway_ = std::make_unique<testing::SwaySession>(
            QStringList{program, virtualPointer, virtualKeyboard, help});
        whyNot_ = sway_->whyNotRunning();
        if (whyNot_.isEmpty()) {
            // A headless sway has no pointer: the seat gets a virtual one, there before any
            // window that it clicks, which sway's cursor commands then move and press.
            sway_->setUp(pointer_, pointerProgram_);
            pointer_.start();
            pointerReady_ = pointer_.waitForReadyRead(10000) && pointer_.readLine() == "ready\n";
        }
    }

    ~SwayDesktop() override {
        pointer_.closeWriteChannel();
        pointer_.waitForFinished();
        endOwners();
    }

    QString whyNotRunning() const override { return whyNot_; }
    bool ready() const override {
        return sway_ && sway_->whyNotRunning().isEmpty() && pointerReady_;
    }
    DesktopKind kind() const override { return DesktopKind::Sway; }

    void setUpCalculator(QProcess& process, const QStringList& variables) const override {
        sway_->setUp(process, calculator_, {}, QStringList{"QT_QPA_PLATFORM=wayland"} + variables);
    }

    void setUp(QProcess& process, const QString& program, const QStringList& arguments,
               const QStringList& variables) const override {
        sway_->setUp(process, program, arguments, variables);
    }

    bool press(const QStringList& keys) override { return sway_->press(keys); }

    bool click(QPoint at, int button) override {
        const QString name = "button" + QString::number(button);
        return swaymsg({"seat", "seat0", "cursor", "set", QString::number(at.x()),
                        QString::number(at.y())}) &&
               swaymsg({"seat", "seat0", "cursor", "press", name}) &&
               swaymsg({"seat", "seat0", "cursor", "release", name});
    }

    bool point(QPoint at) override {
        return swaymsg(
            {"seat", "seat0", "cursor", "set", QString::number(at.x()), QString::number(at.y())});
    }

    bool activate(const ShownWindow& window) override {
        return swaymsg({QStringLiteral("[con_id=%1]").arg(window.id), "focus"}) && WaitFor([&] {
                   for (const ShownWindow& shown : windows()) {
                       if (shown.id == window.id) {
                           return shown.focused;
                       }
                   }
                   return false;
               });
    }

    bool close(const ShownWindow& window) override {
        return swaymsg({QStringLiteral("[con_id=%1]").arg(window.id), "kill"});
    }

    QList<ShownWindow> windows() const override {
        QList<ShownWindow> found;
        FindWindows(QJsonDocument::fromJson(sway_->swaymsg({"-t", "get_tree"})).object(), found);
        return found;
    }

    QByteArray clipboard() const override { return selection(false); }

    bool offerClipboard(const QByteArray& text, bool primary) override {
        QStringList arguments{"--foreground", "--type", "text/plain;charset=utf-8"};
        if (primary) {
            arguments << "--primary";
        }
        startOwner("wl-copy", arguments, text);
        return WaitFor([&] { return selection(primary) == text; });
    }

    // grim runs as the session's user, who cannot write here: it gives the picture on its
    // standard output.
    bool screenshot(const QString& path) const override {
        const QByteArray picture = sway_->run("grim", {"-"});
        QFile file(path);
        return !picture.isEmpty() && file.open(QIODevice::WriteOnly) &&
               file.write(picture) == picture.size();
    }

    QString settingsFile() const override { return sway_->settingsFile(); }
    QString stateFile() const override { return sway_->stateFile(); }

    bool putFile(const QString& path, const QByteArray& contents) const override {
        sway_->putFile(path, contents);
        return true;
    }

  private:
    // Bounded: an owner that does not answer holds wl-paste up for ever.
    QByteArray selection(bool primary) const {
        QStringList arguments{"5", "wl-paste", "--no-newline"};
        if (primary) {
            arguments << "--primary";
        }
        return sway_->run("timeout", arguments);
    }

    bool swaymsg(const QStringList& arguments) const { return succeeds("swaymsg", arguments); }

    QString calculator_;
    QString pointerProgram_;
    QString whyNot_;
    std::unique_ptr<testing::SwaySession> sway_;
    QProcess pointer_;
    bool pointerReady_ = false;
};

}  // namespace

std::unique_ptr<Desktop> MakeSwayDesktop(const QString& program) {
    return std::make_unique<SwayDesktop>(program, QStringLiteral(VIRTUAL_POINTER_PROGRAM),
                                         QStringLiteral(VIRTUAL_KEYBOARD_PROGRAM));
}

}  // namespace zentavo::journeys
