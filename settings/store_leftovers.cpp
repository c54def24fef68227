#include "store_leftovers.h"

#include <unistd.h>

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include "settings_store.h"
#include "store_location.h"
#include "store_scratch.h"

namespace zentavo::settings {
namespace {

// Older than this, a leftover belongs to no write under way.
constexpr qint64 kLeftoverAgeSecs = 60;

bool IsOldAndOwn(const QFileInfo& candidate, const QDateTime& oldest) {
    return !candidate.isSymLink() && candidate.ownerId() == ::geteuid() &&
           candidate.lastModified() < oldest;
}

// A temporary file as the session's earlier writer made it (mkstemp, mode 0600) and began to
// fill it.
bool IsEarlierWritersFile(const QFileInfo& candidate, const QString& fileName,
                          std::string_view start) {
    const QRegularExpression name(QRegularExpression::anchoredPattern(
        QRegularExpression::escape(fileName) + QStringLiteral(R"(\.[A-Za-z0-9]{6})")));
    constexpr auto kOwnerOnly =
        QFile::ReadOwner | QFile::WriteOwner | QFile::ReadUser | QFile::WriteUser;
    if (!name.match(candidate.fileName()).hasMatch() || !candidate.isFile() ||
        candidate.permissions() != kOwnerOnly) {
        return false;
    }
    QFile file(candidate.filePath());
    if (!file.open(QIODevice::ReadOnly)) {
        return false;
    }
    const QByteArray head = file.read(qint64(start.size()));
    return head.isEmpty() || head == QByteArray(start.data(), qsizetype(start.size()));
}

}  // namespace

void RemoveLeftovers(const std::optional<QString>& path, std::string_view earlierWriterStart) {
    if (!path || KindOf(*path) == FileKind::Other) {
        return;  // no write goes anywhere
    }
    const QFileInfo file(WrittenFile(*path));
    const QDateTime oldest = QDateTime::currentDateTime().addSecs(-kLeftoverAgeSecs);
    const QFileInfoList candidates = file.dir().entryInfoList(
        QDir::Dirs | QDir::Files | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    for (const QFileInfo& candidate : candidates) {
        if (!IsOldAndOwn(candidate, oldest)) {
            continue;
        }
        if (candidate.isDir() && IsScratchFolderName(file.fileName(), candidate.fileName())) {
            RemoveScratchFolder(candidate.filePath());
        } else if (!earlierWriterStart.empty() &&
                   IsEarlierWritersFile(candidate, file.fileName(), earlierWriterStart)) {
            QFile::remove(candidate.filePath());
        }
    }
}

void RemoveStoreLeftovers() {
    RemoveLeftovers(UserStoreFile());
}

}  // namespace zentavo::settings
