/*
 * Clears away scratch folders that interrupted store writes left behind, choosing them by name,
 * owner and age.
 */
#include "store_leftovers.h"

#include <unistd.h>

#include <QDateTime>
#include <QDir>
#include <QFileInfo>

#include "settings_store.h"
#include "store_location.h"
#include "store_scratch.h"

namespace zentavo::settings {
namespace {

// Older than this, a scratch folder belongs to no write under way.
constexpr qint64 kLeftoverAgeSecs = 60;

}  // namespace

void RemoveStoreLeftovers() {
    const auto path = UserStoreFile();
    if (!path || KindOf(*path) == FileKind::Other) {
        return;  // no write goes anywhere
    }
    // Follows a link first, since scratch folders lie beside the file it ends at and carry a name
    // built on that file's.
    const QFileInfo file(WrittenFile(*path));
    const QDateTime oldest = QDateTime::currentDateTime().addSecs(-kLeftoverAgeSecs);
    const QFileInfoList candidates =
        file.dir().entryInfoList(QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot);
    for (const QFileInfo& candidate : candidates) {
        // The folder listing also includes links to folders, so these are ruled out here before
        // anything is removed.
        if (IsScratchFolderName(file.fileName(), candidate.fileName()) && !candidate.isSymLink() &&
            candidate.ownerId() == ::geteuid() && candidate.lastModified() < oldest) {
            RemoveScratchFolder(candidate.filePath());
        }
    }
}

}  // namespace zentavo::settings
