#include "store_leftovers.h"

#include <unistd.h>

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <algorithm>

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

// The name mkstemp gave a temporary file beside `fileName`: the name, a point and six letters
// or digits drawn at random. Six small letters are taken for a word the user chose
// ("Zentavo.state.backup"): mkstemp draws those once in two hundred files, which then stay.
bool IsTemporaryName(const QString& fileName, const QString& candidate) {
    constexpr qsizetype kRandomPart = 6;
    const QString prefix = fileName + u'.';
    if (candidate.size() != prefix.size() + kRandomPart || !candidate.startsWith(prefix)) {
        return false;
    }
    const QStringView random = QStringView(candidate).sliced(prefix.size());
    const auto drawn = [](QChar c) { return c.unicode() < 0x80 && c.isLetterOrNumber(); };
    const auto small = [](QChar c) { return c >= u'a' && c <= u'z'; };
    return std::all_of(random.begin(), random.end(), drawn) &&
           !std::all_of(random.begin(), random.end(), small);
}

// A temporary file as the session's earlier writer made it (mkstemp, mode 0600) and began to
// fill it.
bool IsEarlierWritersFile(const QFileInfo& candidate, const QString& fileName,
                          std::string_view start) {
    constexpr auto kOwnerOnly =
        QFile::ReadOwner | QFile::WriteOwner | QFile::ReadUser | QFile::WriteUser;
    if (!IsTemporaryName(fileName, candidate.fileName()) || !candidate.isFile() ||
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
