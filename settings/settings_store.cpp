#include "settings_store.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QMap>
#include <QSettings>
#include <QStringList>
#include <QVariant>
#include <algorithm>
#include <cerrno>
#include <cstdio>

#include "store_location.h"
#include "store_scratch.h"

namespace zentavo::settings {
namespace {

std::size_t CharacterCount(const std::string& utf8) {
    return static_cast<std::size_t>(
        std::ranges::count_if(utf8, [](unsigned char byte) { return (byte & 0xC0) != 0x80; }));
}

// QSettings keeps every file it has parsed for the rest of the process and parses it again
// only when its size or its modification time, in whole milliseconds, has changed. A write
// by the other program (calculator or key player) that keeps the size and lands in the same
// millisecond would go unseen here. So every write leaves the file with a later time than
// the file had before it, even when the clock has not moved on.
std::optional<qint64> ModifiedMsecs(const QString& path) {
    const QFileInfo info(path);
    if (!info.exists()) {
        return std::nullopt;
    }
    return info.lastModified().toMSecsSinceEpoch();
}

void MoveModifiedPast(const QString& path, qint64 earlierMsecs) {
    const auto now = ModifiedMsecs(path);
    if (!now || *now > earlierMsecs) {
        return;
    }
    QFile file(path);
    if (file.open(QIODevice::ReadOnly)) {
        file.setFileTime(QDateTime::fromMSecsSinceEpoch(earlierMsecs + 1),
                         QFileDevice::FileModificationTime);
    }
}

WriteResult NotStored(const std::string& problem) {
    return {false, problem};
}

// Texts that could not be stored, by store path, kept for the rest of the process: reads
// here give them, and the next write of that store stores them too. (The programs are
// single-threaded.)
QHash<QString, QMap<QString, QString>>& Unstored() {
    static QHash<QString, QMap<QString, QString>> texts;
    return texts;
}

QVariant StoredValue(const QString& path, const QString& name) {
    const auto kept = Unstored().constFind(path);
    if (kept != Unstored().cend() && kept->contains(name)) {
        return kept->value(name);
    }
    // QSettings reads the file as it is made, so only once the path has been looked at.
    const QSettings store(path, QSettings::IniFormat);
    return store.value(name);
}

// The inode of the file at path; nothing when there is none.
std::optional<ino_t> FileIdentity(const QString& path) {
    struct stat status {};
    if (::stat(QFile::encodeName(path).constData(), &status) != 0) {
        return std::nullopt;
    }
    return status.st_ino;
}

// Makes the writes of the calculator and the key player in one folder take turns, so that
// neither loses a value the other stored: each copies the file, changes the copy and renames
// it over the file. The lock goes with the process, so a killed write leaves no lock file.
class FolderLock {
  public:
    explicit FolderLock(const QString& folder)
        : descriptor_(
              ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)) {
        while (descriptor_ >= 0 && ::flock(descriptor_, LOCK_EX) != 0 && errno == EINTR) {
        }
    }
    ~FolderLock() {
        if (descriptor_ >= 0) {
            ::close(descriptor_);
        }
    }
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

  private:
    int descriptor_;
};

// Stores texts in the regular file `file` (created when missing) through a scratch folder
// beside it (store_scratch.h). False when any step fails, which leaves the file as it was.
bool WriteThroughScratch(const QString& file, const QMap<QString, QString>& texts) {
    const auto folder = MakeScratchFolder(file);
    if (!folder) {
        return false;
    }
    const QString fresh = ScratchFile(*folder);
    // The copy keeps the file's permissions, and QSettings keeps those of the copy.
    bool written = KindOf(file) == FileKind::Missing || QFile::copy(file, fresh);
    if (written) {
        const auto copy = FileIdentity(fresh);
        QSettings store(fresh, QSettings::IniFormat);
        for (auto text = texts.cbegin(); text != texts.cend(); ++text) {
            store.setValue(text.key(), text.value());
        }
        store.sync();
        // A write that succeeded put a new file in place of the copy. QSettings's status
        // cannot say: it keeps a format error of the damaged file it read over a failed write.
        const auto now = FileIdentity(fresh);
        written = now && now != copy;
    }
    written = written && std::rename(QFile::encodeName(fresh).constData(),
                                     QFile::encodeName(file).constData()) == 0;
    RemoveScratchFolder(*folder);
    return written;
}

}  // namespace

std::optional<QString> UserStoreFile() {
    const auto configHome = ConfigHome();
    if (!configHome) {
        return std::nullopt;
    }
    return *configHome + QStringLiteral("/Brovane/Zentavo.conf");
}

UserStore& TheUserStore() {
    static UserStore store;
    return store;
}

std::string UserStore::read(const std::string& valueName) const {
    const auto path = UserStoreFile();
    if (!path || KindOf(*path) == FileKind::Other) {
        return {};
    }
    // Texts written here always come back as QString; a hand-edited value QSettings takes
    // for a list, a byte array or another type counts as unreadable.
    const QVariant value = StoredValue(*path, QString::fromStdString(valueName));
    if (value.typeId() != QMetaType::QString) {
        return {};
    }
    std::string text = value.toString().toStdString();
    if (CharacterCount(text) > kLongestText) {
        return {};
    }
    return text;
}

WriteResult UserStore::write(const std::string& valueName, const std::string& text) {
    const auto path = UserStoreFile();
    if (!path) {
        return NotStored("there is no home folder to keep it in");
    }
    const std::string shown = QFile::encodeName(*path).toStdString();
    if (KindOf(*path) == FileKind::Other) {
        return NotStored(shown + " is not a regular file");
    }
    QMap<QString, QString>& texts = Unstored()[*path];
    texts.insert(QString::fromStdString(valueName), QString::fromStdString(text));
    const QString file = WrittenFile(*path);
    const QString folder = QFileInfo(file).absolutePath();
    if (!QDir().mkpath(folder)) {
        return NotStored(shown + " cannot be written");
    }
    const FolderLock lock(folder);
    const auto before = ModifiedMsecs(file);
    if (!WriteThroughScratch(file, texts)) {
        return NotStored(shown + " cannot be written");
    }
    Unstored().remove(*path);
    if (before) {
        MoveModifiedPast(file, *before);
    }
    return {true, ""};
}

}  // namespace zentavo::settings
