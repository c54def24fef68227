// The read of a Wayland selection's text from the pipe its owner writes into: the text comes
// when the owner closes the pipe or once enough of it has come, in pieces or whole, and an
// owner that never closes it gives nothing once the patience has run out.
#include <fcntl.h>
#include <unistd.h>

#include <QElapsedTimer>
#include <QTest>
#include <array>
#include <chrono>
#include <csignal>
#include <optional>

#include "wayland_selection_read.h"

using zentavo::ui::WaylandSelectionRead;
using namespace std::chrono_literals;

namespace {

// A pipe as the selection's owner gets it: the test writes as the owner would, and the read
// takes over the reading end.
struct OwnersPipe {
    std::array<int, 2> ends{-1, -1};

    OwnersPipe() {
        if (::pipe2(ends.data(), O_CLOEXEC) == 0) {
            ::fcntl(ends[0], F_SETFL, O_NONBLOCK);
        }
    }
    ~OwnersPipe() { closeWriting(); }
    OwnersPipe(const OwnersPipe&) = delete;
    OwnersPipe& operator=(const OwnersPipe&) = delete;

    bool write(const QByteArray& bytes) const {
        return ::write(ends[1], bytes.constData(), size_t(bytes.size())) == bytes.size();
    }
    void closeWriting() {
        if (ends[1] >= 0) {
            ::close(ends[1]);
            ends[1] = -1;
        }
    }
};

}  // namespace

class WaylandSelectionReadTest : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase() { std::signal(SIGPIPE, SIG_IGN); }
    void readsWhatTheOwnerWrites_data();
    void readsWhatTheOwnerWrites();
    void noTextIsAnEmptyAnswerAtOnce();
};

void WaylandSelectionReadTest::readsWhatTheOwnerWrites_data() {
    QTest::addColumn<QList<QByteArray>>("pieces");
    QTest::addColumn<bool>("closes");  // the owner closes the pipe after the pieces
    QTest::addColumn<int>("maxBytes");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("waits");  // the answer comes only when the patience runs out
    QTest::newRow("in pieces, then the end")
        << QList<QByteArray>{"1.5", "e", "3"} << true << 100 << "1.5e3" << false;
    QTest::newRow("UTF-8, a character in two pieces")
        << QList<QByteArray>{"\xE2", "\x88\x92", "7"} << true << 100 << "\u22127" << false;
    QTest::newRow("nothing, then the end") << QList<QByteArray>{} << true << 100 << "" << false;
    QTest::newRow("more than is read, never the end")
        << QList<QByteArray>{"12", "3456"} << false << 4 << "1234" << false;
    QTest::newRow("exactly what is read, never the end")
        << QList<QByteArray>{"1234"} << false << 4 << "1234" << false;
    QTest::newRow("a beginning, never the end")
        << QList<QByteArray>{"42"} << false << 100 << "" << true;
    QTest::newRow("never a byte") << QList<QByteArray>{} << false << 100 << "" << true;
}

void WaylandSelectionReadTest::readsWhatTheOwnerWrites() {
    QFETCH(QList<QByteArray>, pieces);
    QFETCH(bool, closes);
    QFETCH(int, maxBytes);
    QFETCH(bool, waits);
    OwnersPipe pipe;
    QObject context;
    std::optional<QString> answer;
    const auto patience = waits ? 300ms : 60s;
    QElapsedTimer clock;
    clock.start();
    WaylandSelectionRead read(pipe.ends[0], maxBytes, patience, context,
                              [&answer](const QString& text) { answer = text; });
    for (const QByteArray& piece : pieces) {
        QTest::qWait(20);
        QVERIFY(!answer.has_value() || !closes);
        QVERIFY(pipe.write(piece));
    }
    if (closes) {
        QTest::qWait(20);
        pipe.closeWriting();
    }
    QTRY_VERIFY_WITH_TIMEOUT(answer.has_value(), 10000);
    QTEST(*answer, "text");
    if (waits) {
        // Qt's coarse timers may fire up to 5% early.
        QVERIFY2(clock.elapsed() >= 270, qPrintable(QString::number(clock.elapsed())));
    }
    // The pipe is let go: an owner still writing meets a closed pipe.
    QVERIFY(closes || !pipe.write("more"));
}

void WaylandSelectionReadTest::noTextIsAnEmptyAnswerAtOnce() {
    QObject context;
    std::optional<QString> answer;
    WaylandSelectionRead read(-1, 100, 60s, context,
                              [&answer](const QString& text) { answer = text; });
    QVERIFY(!answer.has_value());  // never from inside the constructor
    QTRY_VERIFY(answer.has_value());
    QCOMPARE(*answer, QString());
}

QTEST_GUILESS_MAIN(WaylandSelectionReadTest)
#include "wayland_selection_read_test.moc"
