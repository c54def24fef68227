#include "store_leftovers.h"

#include <unistd.h>

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include "settings_store.h"

namespace zentavo::settings {
namespace {

// Older than this, a temporary file beside the store belongs to no write under way.
constexpr qint64 kLeftoverAgeSecs = 60;

}  // namespace

void RemoveStoreLeftovers() {
    const auto path = StoreFilePath(kKeyPath);
    if (!path) {
        return;
    }
    const QFileInfo store(*path);
    // QTemporaryFile's six random characters after the store's own name.
    const QRegularExpression leftover(QRegularExpression::anchoredPattern(
        QRegularExpression::escape(store.fileName()) + QStringLiteral("\\.[A-Za-z0-9]{6}")));
    const QDateTime oldest = QDateTime::currentDateTime().addSecs(-kLeftoverAgeSecs);
    const QDir folder = store.dir();
    const QFileInfoList candidates = folder.entryInfoList(
        {store.fileName() + QStringLiteral(".??????")}, QDir::Files | QDir::Hidden);
    for (const QFileInfo& candidate : candidates) {
        if (leftover.match(candidate.fileName()).hasMatch() && !candidate.isSymLink() &&
            candidate.isFile() && candidate.ownerId() == ::geteuid() &&
            candidate.lastModified() < oldest) {
            QFile::remove(candidate.filePath());
        }
    }
}

}  // namespace zentavo::settings
