#include "settings_store.h"

#include <sys/stat.h>
#include <unistd.h>

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QMap>
#include <QSettings>
#include <QStringList>
#include <QVariant>
#include <algorithm>
#include <utility>

#include "replace_file.h"
#include "store_location.h"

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

// Fills `fresh` with the texts of `file` (which may be missing) and `texts` over them. Each
// write copies the file, changes the copy and puts it in place, so that neither program loses
// a value the other stored in between.
std::optional<std::string> FillWithTexts(const QString& fresh, const QString& file,
                                         const QMap<QString, QString>& texts) {
    const auto before = ModifiedMsecs(file);
    // The copy keeps the file's permissions, and QSettings keeps those of the copy.
    if (KindOf(file) != FileKind::Missing && !QFile::copy(file, fresh)) {
        return "it cannot be copied";
    }
    const auto copy = FileIdentity(fresh);
    {
        QSettings store(fresh, QSettings::IniFormat);
        for (auto text = texts.cbegin(); text != texts.cend(); ++text) {
            store.setValue(text.key(), text.value());
        }
        store.sync();
    }
    // A write that succeeded put a new file in place of the copy. QSettings's status cannot
    // say: it keeps a format error of the damaged file it read over a failed write.
    const auto now = FileIdentity(fresh);
    if (!now || now == copy) {
        return "its new text cannot be written";
    }
    if (before) {
        MoveModifiedPast(fresh, *before);
    }
    return std::nullopt;
}

}  // namespace

std::optional<QString> UserStoreFile() {
    return BrovaneFile(ConfigHome(), QStringLiteral("Zentavo.conf"));
}

UserStore& TheUserStore() {
    static UserStore store;
    return store;
}

FileStore::FileStore(std::optional<QString> file) : file_(std::move(file)) {}

std::string FileStore::read(const std::string& valueName) const {
    if (!file_ || KindOf(*file_) == FileKind::Other) {
        return {};
    }
    // Texts written here always come back as QString; a hand-edited value QSettings takes
    // for a list, a byte array or another type counts as unreadable.
    const QVariant value = StoredValue(*file_, QString::fromStdString(valueName));
    if (value.typeId() != QMetaType::QString) {
        return {};
    }
    std::string text = value.toString().toStdString();
    if (CharacterCount(text) > kLongestText) {
        return {};
    }
    return text;
}

WriteResult FileStore::write(const std::string& valueName, const std::string& text) {
    if (file_ && KindOf(*file_) != FileKind::Other) {
        Unstored()[*file_].insert(QString::fromStdString(valueName), QString::fromStdString(text));
    }
    auto problem = ReplaceFile(file_, [this](const QString& fresh, const QString& file) {
        return FillWithTexts(fresh, file, Unstored()[*file_]);
    });
    if (!problem) {
        Unstored().remove(*file_);
    }
    return {std::move(problem)};
}

std::string UserStore::read(const std::string& valueName) const {
    return FileStore(UserStoreFile()).read(valueName);
}

WriteResult UserStore::write(const std::string& valueName, const std::string& text) {
    return FileStore(UserStoreFile()).write(valueName, text);
}

}  // namespace zentavo::settings
