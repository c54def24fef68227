/*
 * Reads the launch tokens from the environment and converts them to and from the text that one
 * calculator sends another. Both directions use the same names, character test and size limit, so
 * that FromMessage() accepts what toMessage() writes. The character test also keeps a newline out
 * of a value, where it would split the line.
 */
#include "launch_tokens.h"

#include <QList>
#include <QtGlobal>
#include <algorithm>
#include <utility>

namespace zentavo::app {
namespace {

constexpr QByteArrayView kActivationToken = "XDG_ACTIVATION_TOKEN";
constexpr QByteArrayView kStartupId = "DESKTOP_STARTUP_ID";

// A token is printable ASCII without blanks, as the protocols make them.
bool Plain(const QByteArray& value) {
    return std::all_of(value.begin(), value.end(), [](char c) { return c > ' ' && c < 127; });
}

}  // namespace

LaunchTokens LaunchTokens::FromEnvironment() {
    return {qEnvironmentVariable(kActivationToken.data()), qEnvironmentVariable(kStartupId.data())};
}

QByteArray LaunchTokens::toMessage() const {
    QByteArray message;
    for (const auto& [name, value] :
         {std::pair{kActivationToken, &activationToken}, std::pair{kStartupId, &startupId}}) {
        const QByteArray bytes = value->toUtf8();
        if (!bytes.isEmpty() && Plain(bytes)) {
            message += name.toByteArray() + '=' + bytes + '\n';
        }
    }
    // Tokens too large to send become an empty message, which FromMessage() reads as a request
    // without tokens.
    return message.size() <= kMaxSize ? message : QByteArray();
}

std::optional<LaunchTokens> LaunchTokens::FromMessage(const QByteArray& message) {
    if (message.size() > kMaxSize) {
        return std::nullopt;
    }
    LaunchTokens tokens;
    for (const QByteArray& line : message.split('\n')) {
        if (line.isEmpty()) {
            continue;
        }
        const qsizetype equals = line.indexOf('=');
        const QByteArray value = line.mid(equals + 1);
        // A missing "=" gives -1 and an empty name 0; both are refused before equals serves as the
        // length of the name.
        if (equals <= 0 || !Plain(value)) {
            return std::nullopt;
        }
        const QByteArrayView name = QByteArrayView(line).first(equals);
        if (name == kActivationToken) {
            tokens.activationToken = QString::fromLatin1(value);
        } else if (name == kStartupId) {
            tokens.startupId = QString::fromLatin1(value);
        } else {
            return std::nullopt;
        }
    }
    return tokens;
}

std::optional<quint32> LaunchTokens::startupTime() const {
    // For "app-7_TIME4512" this finds 5, and the text from 10 on, "4512", gives the time.
    const qsizetype at = startupId.lastIndexOf(QLatin1String("_TIME"));
    bool number = false;
    const quint32 time = at < 0 ? 0 : startupId.mid(at + 5).toUInt(&number);
    // Zero counts as no time, as does text after "_TIME" that is not a number.
    return number && time != 0 ? std::optional(time) : std::nullopt;
}

}  // namespace zentavo::app
