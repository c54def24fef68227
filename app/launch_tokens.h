#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

namespace zentavo::app {

// What a launcher hands a program it starts so that the program may take the focus: an
// xdg-activation token on Wayland, a startup notification id on X11. A second start passes
// its own to the running calculator, which has the right to come forward by them.
struct LaunchTokens {
    QString activationToken;  // XDG_ACTIVATION_TOKEN
    QString startupId;        // DESKTOP_STARTUP_ID

    // The two as found in this program's environment.
    static LaunchTokens FromEnvironment();

    // As sent from one program to the other, "NAME=value" lines; at most kMaxSize bytes.
    QByteArray toMessage() const;
    // Nothing for a message that is too long or not of that form.
    static std::optional<LaunchTokens> FromMessage(const QByteArray& message);

    static constexpr qsizetype kMaxSize = 4096;

    // The X server time at which the launch was asked for, from the "_TIME<n>" that the
    // startup id ends with; nothing when it has none.
    std::optional<quint32> startupTime() const;
};

}  // namespace zentavo::app
