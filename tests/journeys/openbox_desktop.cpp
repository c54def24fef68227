// The journeys' desktop on X11: openbox on a private Xvfb, driven by xdotool, its clipboard
// read and owned by xclip, its windows read from the X server as a taskbar reads them.
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "desktop.h"
#include "waits.h"
#include "x_desktop.h"

namespace zentavo::journeys {
namespace {

using testing::Atom;
using testing::Owned;
using testing::Property32;
using testing::Property32List;
using testing::Root;

// ICCCM's WM_STATE of a shown window, and the urgency flag of WM_HINTS.
constexpr uint32_t kNormalState = 1;
constexpr uint32_t kUrgencyHint = 1U << 8;

class OpenboxDesktop final : public Desktop {
  public:
    explicit OpenboxDesktop(QString program) : program_(std::move(program)) {
        whyNot_ = MissingProgram({"Xvfb", "openbox", "xdotool", "xclip", "import"});
        // With a program missing, no X server is started: desktop_ stays null and ready() is
        // false. The calls that dereference desktop_ do not check it, so whyNotRunning() has to be
        // asked before them.
        if (!whyNot_.isEmpty()) {
            return;
        }
        desktop_ = std::make_unique<testing::XDesktop>();
    }

    // The selection owners end here while desktop_ is still alive: members are destroyed after
    // this body, and the base class after them.
    ~OpenboxDesktop() override { endOwners(); }

    QString whyNotRunning() const override { return whyNot_; }
    bool ready() const override { return desktop_ && desktop_->ready(); }
    DesktopKind kind() const override { return DesktopKind::Openbox; }

    void setUpCalculator(QProcess& process, const QStringList& variables) const override {
        // The argument holds Qt to X11, even where the environment names another platform plugin.
        desktop_->setUp(process, program_, {"-platform", "xcb"}, Environment(variables));
    }

    void setUp(QProcess& process, const QString& program, const QStringList& arguments,
               const QStringList& variables) const override {
        desktop_->setUp(process, program, arguments, Environment(variables));
    }

    // Through XTEST to the focused window, as a keyboard types.
    bool press(const QStringList& keys) override {
        // All keys go in one xdotool run, 40 milliseconds apart, so a key that opens a menu and
        // the letter that picks its item arrive as one stream.
        return succeeds("xdotool", QStringList{"key", "--delay", "40"} + keys);
    }

    // Without --sync, which waits for ever when the pointer is already there: the server
    // takes the move and the click in order anyway.
    bool click(QPoint at, int button) override {
        return succeeds("xdotool", {"mousemove", QString::number(at.x()), QString::number(at.y()),
                                    "click", QString::number(button)});
    }

    bool point(QPoint at) override {
        return succeeds("xdotool", {"mousemove", QString::number(at.x()), QString::number(at.y())});
    }

    bool activate(const ShownWindow& window) override {
        // A single request may go unheeded, so the outer wait sends it again whenever the window
        // has not become the active one within the inner wait. What xdotool returns is ignored:
        // only the active window decides.
        return WaitFor([&] {
            succeeds("xdotool", {"windowactivate", QString::number(window.id)});
            return WaitFor([&] { return activeWindow() == window.id; }, 1000);
        });
    }

    bool close(const ShownWindow& window) override {
        xcb_connection_t* x = desktop_->x();
        const auto id = static_cast<xcb_window_t>(window.id);
        // This asks the window to close, as a title bar's button does, so the program can still
        // save or refuse. The true below does not say that the window has gone; a caller has to
        // wait for that.
        testing::SendClientMessage(x, id, XCB_EVENT_MASK_NO_EVENT, id, Atom(x, "WM_PROTOCOLS"),
                                   Atom(x, "WM_DELETE_WINDOW"), XCB_CURRENT_TIME);
        return true;
    }

    QList<ShownWindow> windows() const override {
        xcb_connection_t* x = desktop_->x();
        const xcb_window_t active = activeWindow();
        QList<ShownWindow> shown;
        // The window manager keeps this list from the bottom window to the top one, and the result
        // keeps that order.
        for (const xcb_window_t window : Property32List(x, Root(x), "_NET_CLIENT_LIST_STACKING")) {
            // Iconified windows, and those without the property, are passed over.
            if (Property32(x, window, Atom(x, "WM_STATE")) != kNormalState) {
                continue;
            }
            const auto geometry =
                Owned(xcb_get_geometry_reply(x, xcb_get_geometry(x, window), nullptr));
            // A window's own geometry is relative to its parent, which is the window manager's
            // frame once it has one. Translating its corner (0, 0) to the root gives the place on
            // the screen: a client at (1, 20) in a borderless frame at (100, 50) lies at (101,
            // 70).
            const auto origin = Owned(xcb_translate_coordinates_reply(
                x, xcb_translate_coordinates(x, window, Root(x), 0, 0), nullptr));
            // A window can go between the reading of the list and these requests; its replies are
            // then null and it is left out.
            if (!geometry || !origin) {
                continue;
            }
            const QList<uint32_t> state = Property32List(x, window, "_NET_WM_STATE");
            // A program can ask for attention by the older hint or by the window manager's state,
            // and either counts as urgent. Hints of 257 have the flag (257 & 256 is 256), hints of
            // 3 do not, and a window without hints reads as 0.
            shown.append(
                {window, QString::fromUtf8(testing::Title(x, window)),
                 QRect(origin->dst_x, origin->dst_y, geometry->width, geometry->height),
                 window == active,
                 (Property32(x, window, XCB_ATOM_WM_HINTS).value_or(0) & kUrgencyHint) != 0 ||
                     state.contains(Atom(x, "_NET_WM_STATE_DEMANDS_ATTENTION")),
                 state.contains(Atom(x, "_NET_WM_STATE_ABOVE"))});
        }
        return shown;
    }

    QByteArray clipboard() const override { return selection("clipboard"); }

    // xclip in the foreground serves the selection until another program takes it.
    bool offerClipboard(const QByteArray& text, bool primary) override {
        const QString name = primary ? "primary" : "clipboard";
        startOwner("xclip", {"-quiet", "-selection", name, "-i"}, text);
        // xclip takes the selection some time after it starts, so the text is read back until it
        // arrives; a paste sent earlier could still get the previous contents.
        return WaitFor([&] { return selection(name) == text; });
    }

    bool screenshot(const QString& path) const override {
        return succeeds("import", {"-window", "root", path});
    }

    QString settingsFile() const override { return desktop_->settingsFile(); }
    QString stateFile() const override { return desktop_->stateFile(); }

    bool putFile(const QString& path, const QByteArray& contents) const override {
        // Opening a file for writing does not make its folders, which may not exist before the
        // calculator has first run.
        QDir().mkpath(QFileInfo(path).path());
        QFile file(path);
        return file.open(QIODevice::WriteOnly | QIODevice::Truncate) &&
               file.write(contents) == contents.size();
    }

  private:
    static QProcessEnvironment Environment(const QStringList& variables) {
        QProcessEnvironment environment;
        for (const QString& variable : variables) {
            // Splits at the first equals sign only, so a value may hold more of them: "A=b=c" sets
            // A to "b=c". Without a sign the variable is set to an empty value.
            environment.insert(variable.section(u'=', 0, 0), variable.section(u'=', 1));
        }
        return environment;
    }

    QByteArray selection(const QString& name) const {
        QProcess xclip;
        desktop_->setUp(xclip, "xclip", {"-o", "-selection", name});
        xclip.start();
        // A timeout, a failing xclip and an empty selection all read as an empty array. After a
        // timeout, QProcess's destructor kills the xclip that still runs.
        return xclip.waitForFinished(10000) && xclip.exitCode() == 0 ? xclip.readAllStandardOutput()
                                                                     : QByteArray();
    }

    xcb_window_t activeWindow() const {
        xcb_connection_t* x = desktop_->x();
        // Without an active window this is 0, which is no window's id, so no window then counts as
        // focused.
        return Property32(x, Root(x), Atom(x, "_NET_ACTIVE_WINDOW")).value_or(0);
    }

    QString program_;
    QString whyNot_;
    std::unique_ptr<testing::XDesktop> desktop_;
};

}  // namespace

std::unique_ptr<Desktop> MakeOpenboxDesktop(const QString& program) {
    return std::make_unique<OpenboxDesktop>(program);
}

}  // namespace zentavo::journeys
