/*
 * Looks up and runs the helper programs of a desktop: short ones run to their end and are judged
 * by their exit, while owners keep running in owners_ until endOwners().
 */
#include "desktop.h"

#include <QStandardPaths>

namespace zentavo::journeys {

QString Desktop::MissingProgram(std::initializer_list<const char*> programs) {
    for (const char* program : programs) {
        if (QStandardPaths::findExecutable(program).isEmpty()) {
            return QStringLiteral("%1 is not installed (scripts/install-deps.sh installs it)")
                .arg(program);
        }
    }
    return {};
}

bool Desktop::succeeds(const QString& program, const QStringList& arguments) const {
    QProcess process;
    setUp(process, program, arguments);
    process.start();
    // False too when the program cannot start or overruns the 10 s; the exit code means something
    // only after a normal exit.
    return process.waitForFinished(10000) && process.exitStatus() == QProcess::NormalExit &&
           process.exitCode() == 0;
}

void Desktop::startOwner(const QString& program, const QStringList& arguments,
                         const QByteArray& text) {
    // A list, since a QProcess can be neither copied nor moved.
    QProcess& owner = owners_.emplace_back();
    setUp(owner, program, arguments);
    owner.start();
    owner.write(text);
    // Once the text is written, the program sees the end of its input.
    owner.closeWriteChannel();
}

void Desktop::endOwners() {
    for (QProcess& owner : owners_) {
        owner.kill();
        owner.waitForFinished();
    }
    owners_.clear();
}

}  // namespace zentavo::journeys
