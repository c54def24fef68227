#include "store_scratch.h"

#include <stdlib.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

namespace zentavo::settings {
namespace {

constexpr auto kMark = QLatin1StringView(".zentavo-write-");

// What a write leaves in its folder: the new file ("new.conf", "new.state"); the temporary
// file QSaveFile fills beside it (for the settings inside QSettings), and QFile::copy's,
// where the file system has no unnamed files; QSettings's lock and the locks QLockFile takes
// to remove a stale one, ".rmlock" after ".rmlock".
bool IsScratchEntryName(const QString& name) {
    static const QRegularExpression written(QRegularExpression::anchoredPattern(QStringLiteral(
        R"(new\.[a-z]+(\.[A-Za-z0-9]{6}|\.lock(\.rmlock)*)?|qt_temp\.[A-Za-z0-9]{6})")));
    return written.match(name).hasMatch();
}

}  // namespace

std::optional<QString> MakeScratchFolder(const QString& file) {
    QByteArray path = QFile::encodeName(file + kMark + QStringLiteral("XXXXXX"));
    if (::mkdtemp(path.data()) == nullptr) {
        return std::nullopt;
    }
    return QFile::decodeName(path);
}

QString ScratchFile(const QString& folder, const QString& file) {
    return folder + QStringLiteral("/new.") + QFileInfo(file).suffix();
}

bool IsScratchFolderName(const QString& fileName, const QString& name) {
    // mkdtemp's six random characters.
    const QRegularExpression scratch(QRegularExpression::anchoredPattern(
        QRegularExpression::escape(fileName + kMark) + QStringLiteral("[A-Za-z0-9]{6}")));
    return scratch.match(name).hasMatch();
}

void RemoveScratchFolder(const QString& folder) {
    const QDir scratch(folder);
    for (const QFileInfo& entry : scratch.entryInfoList(QDir::AllEntries | QDir::Hidden |
                                                        QDir::System | QDir::NoDotAndDotDot)) {
        if (IsScratchEntryName(entry.fileName()) && !entry.isSymLink() && entry.isFile()) {
            QFile::remove(entry.filePath());
        }
    }
    // Fails, and keeps the folder, when anything else is in it.
    QDir().rmdir(folder);
}

}  // namespace zentavo::settings
