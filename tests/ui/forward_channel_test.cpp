// A second start hands its launch tokens to the running calculator over a socket beside the
// lock: what is sent arrives, from a folder of any length, what is not of the channel's form
// does not, a socket that no one listens on is told apart at once, and connections that send
// nothing cost the listener little.
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QWidget>
#include <algorithm>
#include <cerrno>
#include <cstring>
#include <ctime>
#include <optional>
#include <vector>

#include "come_forward.h"
#include "forward_channel.h"
#include "forward_listener.h"
#include "launch_tokens.h"

using zentavo::app::AskToComeForward;
using zentavo::app::ForwardListener;
using zentavo::app::LaunchTokens;

namespace {

// A connection to the socket, as any program of the user may make; -1 when refused.
int ConnectTo(const QString& path) {
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const QByteArray native = QFile::encodeName(path);
    std::memcpy(address.sun_path, native.constData(), std::size_t(native.size()));
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (::connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof(address)) != 0) {
        ::close(fd);
        return -1;
    }
    return fd;
}

// Sends raw bytes to the socket, as something other than a second start might.
bool SendRaw(const QString& path, const QByteArray& bytes) {
    const int fd = ConnectTo(path);
    const bool sent = fd >= 0 && ::send(fd, bytes.constData(), std::size_t(bytes.size()),
                                        MSG_NOSIGNAL) == bytes.size();
    ::close(fd);
    return sent;
}

// How many of the connections the listener has closed.
qsizetype HungUp(const std::vector<int>& connections) {
    return std::count_if(connections.begin(), connections.end(), [](int fd) {
        char byte = 0;
        return ::recv(fd, &byte, 1, MSG_DONTWAIT | MSG_PEEK) >= 0 || errno != EAGAIN;
    });
}

double CpuSeconds() {
    timespec spent{};
    ::clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &spent);
    return double(spent.tv_sec) + double(spent.tv_nsec) / 1e9;
}

// A folder of its own, at a path of `length` characters.
QString FolderOfLength(const QTemporaryDir& root, qsizetype length) {
    QString path = root.path();
    while (path.size() < length) {
        path += u'/' + QString(std::min<qsizetype>(40, length - path.size() - 1), u'd');
    }
    QDir().mkpath(path);
    return path;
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
    void aFolderOfAnyLengthIsReached_data();
    void aFolderOfAnyLengthIsReached();
    void idleCallersAreFewAndDropped();
    void aSlowCallerIsHeardWithinItsPatience();
    void noDescriptorToSpareStopsListeningAWhile();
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

// A socket's address holds at most 107 bytes of path; the runtime folder may be longer.
void ForwardChannelTest::aFolderOfAnyLengthIsReached_data() {
    QTest::addColumn<int>("length");  // of the folder's path
    QTest::newRow("short") << 0;
    QTest::newRow("the socket's path just fits") << 107 - int(qstrlen("/zentavo.socket"));
    QTest::newRow("the socket's path one too long") << 108 - int(qstrlen("/zentavo.socket"));
    QTest::newRow("120 characters") << 120;
    QTest::newRow("1000 characters") << 1000;
}

void ForwardChannelTest::aFolderOfAnyLengthIsReached() {
    QFETCH(int, length);
    QTemporaryDir root;
    const QString folder = FolderOfLength(root, length);
    QVERIFY(folder.size() >= length);
    const QString socket = zentavo::app::ForwardSocketPath(folder + "/zentavo.lock");
    ForwardListener listener(socket);
    QVERIFY2(listener.listening(), qPrintable(listener.whyNotListening()));
    QVERIFY(QFileInfo(socket).exists());
    QString heard;
    listener.answer([&heard](const LaunchTokens& tokens) { heard = tokens.activationToken; });
    QVERIFY(AskToComeForward(socket, {"far", ""}));
    QTRY_COMPARE(heard, QStringLiteral("far"));
    listener.close();
    QVERIFY(!QFileInfo(socket).exists());
    QVERIFY(!AskToComeForward(socket, {}));
}

// Connections that send nothing: the listener holds a few at a time, the newest, and drops
// each once its patience is over; a second start among them is heard.
void ForwardChannelTest::idleCallersAreFewAndDropped() {
    QTemporaryDir runtime;
    const QString socket = runtime.filePath("zentavo.socket");
    ForwardListener listener(socket);
    QStringList heard;
    listener.answer([&heard](const LaunchTokens& tokens) { heard << tokens.activationToken; });
    const qsizetype held = ForwardListener::kMaxCallers;
    std::vector<int> idle;
    for (qsizetype i = 0; i < held + 3; ++i) {
        idle.push_back(ConnectTo(socket));
        QVERIFY(idle.back() >= 0);
    }
    QTRY_COMPARE(HungUp(idle), qsizetype(idle.size()) - held);
    QVERIFY(AskToComeForward(socket, {"among-idle-ones", ""}));
    QTRY_COMPARE(heard, QStringList{"among-idle-ones"});
    QTRY_COMPARE_WITH_TIMEOUT(HungUp(idle), qsizetype(idle.size()),
                              ForwardListener::kCallerPatienceMs + 5000);
    for (const int fd : idle) {
        ::close(fd);
    }
    QCOMPARE(heard, QStringList{"among-idle-ones"});
}

void ForwardChannelTest::aSlowCallerIsHeardWithinItsPatience() {
    QTemporaryDir runtime;
    const QString socket = runtime.filePath("zentavo.socket");
    ForwardListener listener(socket);
    QString heard;
    listener.answer([&heard](const LaunchTokens& tokens) { heard = tokens.activationToken; });
    const int fd = ConnectTo(socket);
    const QByteArray message = LaunchTokens{"slow", ""}.toMessage();
    const qsizetype half = message.size() / 2;
    QCOMPARE(::send(fd, message.constData(), std::size_t(half), MSG_NOSIGNAL), half);
    QTest::qWait(ForwardListener::kCallerPatienceMs / 3);
    QCOMPARE(
        ::send(fd, message.constData() + half, std::size_t(message.size() - half), MSG_NOSIGNAL),
        message.size() - half);
    ::close(fd);
    QTRY_COMPARE(heard, QStringLiteral("slow"));
}

// With the process's descriptors all taken, a connection waits in the queue that no accept
// can take: the listener stops trying for a while instead of trying again at once, and takes
// it once a descriptor can be had.
void ForwardChannelTest::noDescriptorToSpareStopsListeningAWhile() {
    QTemporaryDir runtime;
    const QString socket = runtime.filePath("zentavo.socket");
    ForwardListener listener(socket);
    QStringList heard;
    listener.answer([&heard](const LaunchTokens& tokens) { heard << tokens.activationToken; });
    QVERIFY(SendRaw(socket, LaunchTokens{"waited", ""}.toMessage()));
    rlimit before{};
    QCOMPARE(::getrlimit(RLIMIT_NOFILE, &before), 0);
    const int lowestFree = ::open("/dev/null", O_RDONLY | O_CLOEXEC);
    ::close(lowestFree);
    rlimit none = before;
    none.rlim_cur = rlim_t(lowestFree);
    QCOMPARE(::setrlimit(RLIMIT_NOFILE, &none), 0);
    const double start = CpuSeconds();
    QTest::qWait(2000);
    const double spent = CpuSeconds() - start;
    QCOMPARE(::setrlimit(RLIMIT_NOFILE, &before), 0);
    QVERIFY2(spent < 0.2, qPrintable(QString::number(spent)));
    QCOMPARE(heard, QStringList());
    QTRY_COMPARE(heard, QStringList{"waited"});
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
