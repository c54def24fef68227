// A second start hands its launch tokens to the running calculator over a socket beside the
// lock: what is sent arrives, what is not of the channel's form does not, and a socket that
// no one listens on is told apart at once.
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <QElapsedTimer>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QWidget>
#include <cstring>
#include <optional>

#include "come_forward.h"
#include "forward_channel.h"
#include "forward_listener.h"
#include "launch_tokens.h"

using zentavo::app::AskToComeForward;
using zentavo::app::ForwardListener;
using zentavo::app::LaunchTokens;


namespace {

// Sends raw bytes to the socket, as something other than a second start might.
bool SendRaw(const QString& path, const QByteArray& bytes) {
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const QByteArray native = QFile::encodeName(path);
    std::memcpy(address.sun_path, native.constData(), std::size_t(native.size()));
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    const bool sent =
        ::connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof(address)) == 0 &&
        ::send(fd, bytes.constData(), std::size_t(bytes.size()), MSG_NOSIGNAL) == bytes.size();
    ::close(fd);
    return sent;
}

}  // namespace

class ForwardChannelTest : public QObject {
    Q_OBJECT

  private slots:
    void tokensArriveAsSent_data();
    void tokensArriveAsSent();
    void requestsNotOfTheChannelsFormAreDropped_data();
    void requestsNotOfTheChannelsFormAreDropped();
    void noOneListeningIsToldAtOnce_data();
    void noOneListeningIsToldAtOnce();
    void aRequestBeforeTheEventLoopWaits();
    void startupTimeOfTheStartupId_data();
    void startupTimeOfTheStartupId();
    void comingForwardUnminimises();
};

void ForwardChannelTest::tokensArriveAsSent_data() {
    QTest::addColumn<QString>("activationToken");
    QTest::addColumn<QString>("startupId");
    QTest::newRow("none") << ""
                          << "";
    QTest::newRow("Wayland's") << "4f2c-a9_b:c.d"
                               << "";
    QTest::newRow("X11's") << ""
                           << "openbox-1234-host-xterm-0_TIME98765";
    QTest::newRow("both, as GNOME gives them") << "gnome-shell/zentavo/1-2-3_TIME4"
                                               << "gnome-shell/zentavo/1-2-3_TIME4";
}

void ForwardChannelTest::tokensArriveAsSent() {
    QFETCH(QString, activationToken);
    QFETCH(QString, startupId);
    QTemporaryDir runtime;
    const QString socket = zentavo::app::ForwardSocketPath(runtime.filePath("zentavo.lock"));
    ForwardListener listener(socket);
    QVERIFY(listener.listening());
    QList<LaunchTokens> heard;
    listener.answer([&heard](const LaunchTokens& tokens) { heard.append(tokens); });

    QVERIFY(AskToComeForward(socket, {activationToken, startupId}));
    QVERIFY(AskToComeForward(socket, {activationToken, startupId}));
    QTRY_COMPARE(heard.size(), 2);
    for (const LaunchTokens& tokens : heard) {
        QCOMPARE(tokens.activationToken, activationToken);
        QCOMPARE(tokens.startupId, startupId);
    }
}

void ForwardChannelTest::requestsNotOfTheChannelsFormAreDropped_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::newRow("an unknown name") << QByteArray("PATH=/bin\n");
    QTest::newRow("no name") << QByteArray("=abc\n");
    QTest::newRow("a blank in a token") << QByteArray("XDG_ACTIVATION_TOKEN=a b\n");
    QTest::newRow("a control character") << QByteArray("DESKTOP_STARTUP_ID=a\x1b[2J\n");
    QTest::newRow("too long") << "XDG_ACTIVATION_TOKEN=" + QByteArray(5000, 'a') + "\n";
}

void ForwardChannelTest::requestsNotOfTheChannelsFormAreDropped() {
    QFETCH(QByteArray, bytes);
    QTemporaryDir runtime;
    const QString socket = runtime.filePath("zentavo.socket");
    ForwardListener listener(socket);
    int heard = 0;
    listener.answer([&heard](const LaunchTokens&) { ++heard; });
    QVERIFY(SendRaw(socket, bytes));
    // A good request after it is heard, and alone.
    QVERIFY(AskToComeForward(socket, {}));
    QTRY_COMPARE(heard, 1);
    QTest::qWait(50);
    QCOMPARE(heard, 1);
}

// A lock's holder that is no calculator has no one listening: the second start must learn so
// at once, to take the lock over.
void ForwardChannelTest::noOneListeningIsToldAtOnce_data() {
    QTest::addColumn<QString>("left");  // what is at the socket's path
    QTest::newRow("nothing") << "nothing";
    QTest::newRow("the socket of a calculator that is gone") << "socket";
    QTest::newRow("a regular file") << "file";
}

void ForwardChannelTest::noOneListeningIsToldAtOnce() {
    QFETCH(QString, left);
    QTemporaryDir runtime;
    const QString socket = runtime.filePath("zentavo.socket");
    if (left == "socket") {
        std::optional<ForwardListener> gone(std::in_place, socket);
        QVERIFY(gone->listening());
        // A killed calculator leaves its socket's file, with no one listening.
        const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        gone.reset();
        const QByteArray native = QFile::encodeName(socket);
        std::memcpy(address.sun_path, native.constData(), std::size_t(native.size()));
        QCOMPARE(::bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof(address)), 0);
        ::close(fd);
    } else if (left == "file") {
        QFile file(socket);
        QVERIFY(file.open(QIODevice::WriteOnly));
    }
    QElapsedTimer clock;
    clock.start();
    QVERIFY(!AskToComeForward(socket, {"token", ""}));
    QVERIFY(clock.elapsed() < 100);
    // A calculator that starts later replaces what was left there.
    ForwardListener next(socket);
    QVERIFY(next.listening());
    QVERIFY(AskToComeForward(socket, {}));
}

// The calculator listens from the moment it has the lock; a second start that comes before
// its window is up is answered once the event loop runs.
void ForwardChannelTest::aRequestBeforeTheEventLoopWaits() {
    QTemporaryDir runtime;
    const QString socket = runtime.filePath("zentavo.socket");
    ForwardListener listener(socket);
    QVERIFY(AskToComeForward(socket, {"early", ""}));
    QString heard;
    listener.answer([&heard](const LaunchTokens& tokens) { heard = tokens.activationToken; });
    QTRY_COMPARE(heard, QStringLiteral("early"));
}

void ForwardChannelTest::startupTimeOfTheStartupId_data() {
    QTest::addColumn<QString>("startupId");
    QTest::addColumn<quint32>("time");  // 0 for none
    QTest::newRow("xdg-launch's") << "xterm-4242-host-_TIME1234567" << 1234567u;
    QTest::newRow("the last _TIME counts") << "a_TIME1_TIME99" << 99u;
    QTest::newRow("no time") << "4f2c-a9" << 0u;
    QTest::newRow("not a number") << "x_TIMEnow" << 0u;
    QTest::newRow("beyond 32 bits") << "x_TIME4294967296" << 0u;
    QTest::newRow("none") << "" << 0u;
}

void ForwardChannelTest::startupTimeOfTheStartupId() {
    QFETCH(QString, startupId);
    QFETCH(quint32, time);
    const LaunchTokens tokens{{}, startupId};
    QCOMPARE(tokens.startupTime().value_or(0), time);
}

void ForwardChannelTest::comingForwardUnminimises() {
    QWidget window;
    window.showMinimized();
    QTRY_VERIFY(window.isMinimized());
    zentavo::app::ComeForward(window, {});
    QTRY_VERIFY(!window.isMinimized());
    QVERIFY(window.isVisible());
}

QTEST_MAIN(ForwardChannelTest)
#include "forward_channel_test.moc"
