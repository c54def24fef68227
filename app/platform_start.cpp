#include "platform_start.h"

#include <unistd.h>

#include <QByteArray>
#include <QGuiApplication>
#include <QList>
#include <cstdio>
#include <memory>
#include <utility>

#include "platform_choice.h"

namespace zentavo::app {
namespace {

struct HeldMessage {
    QtMsgType type;
    QByteArray category;
    QString text;
};

// A message handler is a plain function: what it needs lives here, for the one PlatformStart.
struct Watch {
    QString tried;
    std::function<void()> giveUp;
    QtMessageHandler previous = nullptr;
    QList<HeldMessage> held;
};
std::unique_ptr<Watch> watch;

void Hold(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    if (type == QtFatalMsg) {
        watch->giveUp();
        std::fputs(qPrintable(NoPlatformMessage(watch->tried) + u'\n'), stderr);
        // Nothing of Qt's is in a state to be torn down: it is in the middle of its start.
        ::_exit(1);
    }
    watch->held.append({type, QByteArray(context.category), text});
}

// Qt's words about a platform that did not start, when another one did.
bool AboutAFailedPlatform(const QByteArray& category) {
    const QByteArray started = "qt.qpa." + QGuiApplication::platformName().toLatin1();
    const bool aPlatformsOwn = category == "qt.qpa.xcb" || category.startsWith("qt.qpa.wayland");
    return category == "qt.qpa.plugin" || (aPlatformsOwn && !category.startsWith(started));
}

}  // namespace

PlatformStart::PlatformStart(QString tried, std::function<void()> giveUp) {
    watch = std::make_unique<Watch>(Watch{std::move(tried), std::move(giveUp), nullptr, {}});
    watch->previous = qInstallMessageHandler(Hold);
}

PlatformStart::~PlatformStart() {
    qInstallMessageHandler(watch->previous);
    for (const HeldMessage& message : std::as_const(watch->held)) {
        if (!AboutAFailedPlatform(message.category)) {
            const QMessageLogContext context(nullptr, 0, nullptr, message.category.constData());
            watch->previous(message.type, context, message.text);
        }
    }
    watch.reset();
}

}  // namespace zentavo::app
