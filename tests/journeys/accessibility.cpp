/*
 * Runs a D-Bus session daemon and a Python listener on it as two child processes, and reads both
 * one line at a time from their standard output. The daemon must start first, since the address it
 * prints goes into the variables the listener is started with. A failure at either step leaves its
 * reason in whyNot_ and ends the setup. After that, hear() turns the listener's tab-separated
 * lines into menus until the expected one comes.
 */
#include "accessibility.h"

#include <QDeadlineTimer>
#include <QFile>

namespace zentavo::journeys {
namespace {

// The next line the process writes, within the deadline.
QByteArray NextLine(QProcess& process, const QDeadlineTimer& deadline) {
    // One read may bring only part of a line, so the wait repeats until a whole one is buffered,
    // all reads sharing the deadline. A process that ends stops the loop too, and gives an empty
    // line as a timeout does.
    while (!process.canReadLine() && !deadline.hasExpired() &&
           process.waitForReadyRead(int(deadline.remainingTime()))) {
    }
    return process.canReadLine() ? process.readLine().trimmed() : QByteArray();
}

}  // namespace

AccessibilityBus::AccessibilityBus(const Desktop& desktop) : desktop_(desktop) {
    // Without forking, the daemon stays this object's own child, which the destructor can end; the
    // address goes to descriptor 1, where NextLine reads it.
    desktop_.setUp(bus_, "dbus-daemon", {"--session", "--nofork", "--print-address=1"});
    bus_.start();
    address_ = QString::fromUtf8(NextLine(bus_, QDeadlineTimer(15000)));
    if (address_.isEmpty()) {
        whyNot_ = "dbus-daemon named no address: " + bus_.errorString() + " " +
                  QString::fromLocal8Bit(bus_.readAllStandardError());
        return;
    }
    // Read from its standing input: the desktop's user (nobody, on sway) may not reach the
    // source tree.
    QFile script(QStringLiteral(ACCESSIBLE_MENUS));
    if (!script.open(QIODevice::ReadOnly)) {
        whyNot_ = "cannot read " + script.fileName() + ": " + script.errorString();
        return;
    }
    desktop_.setUp(listener_, "/usr/bin/python3", {"-"}, variables());
    listener_.start();
    listener_.write(script.readAll());
    listener_.closeWriteChannel();
    if (NextLine(listener_, QDeadlineTimer(30000)) != "listening") {
        whyNot_ = "the AT-SPI listener did not start: " +
                  QString::fromLocal8Bit(listener_.readAllStandardError());
    }
}

AccessibilityBus::~AccessibilityBus() {
    // The accessibility bus that the session started goes with it.
    for (QProcess* process : {&listener_, &bus_}) {
        // The listener goes before the bus it is connected to.
        process->terminate();
        if (!process->waitForFinished(5000)) {
            process->kill();
            process->waitForFinished();
        }
    }
}

QStringList AccessibilityBus::variables() const {
    return {"DBUS_SESSION_BUS_ADDRESS=" + address_, "QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1"};
}

std::optional<HeardMenu> AccessibilityBus::hear(const HeardMenu& expected, int milliseconds) {
    const QDeadlineTimer deadline(milliseconds);
    std::optional<HeardMenu> heard;
    // Nothing heard yet never equals a menu, so at least one line is read, even for an empty
    // `expected`.
    while (heard != expected) {
        const QByteArray line = NextLine(listener_, deadline);
        if (!line.startsWith("menu")) {
            break;
        }
        heard.emplace();
        for (const QByteArray& item : line.split('\t').mid(1)) {
            // The last bar splits the item, so a name may hold bars itself: "A|B|enabled" gives
            // "A|B" and true.
            const qsizetype bar = item.lastIndexOf('|');
            heard->append({QString::fromUtf8(item.left(bar)), item.mid(bar + 1) == "enabled"});
        }
    }
    return heard;
}

}  // namespace zentavo::journeys
