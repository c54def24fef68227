#include "settings_store.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QStringList>
#include <QVariant>
#include <algorithm>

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

WriteResult NotStored(const std::string& problem) {
    return {false, problem};
}

}  // namespace

std::optional<QString> StoreFilePath(const std::string& keyPath) {
    const QStringList parts = QString::fromStdString(keyPath).split(u'\\');
    if (parts.size() != 3 || parts[0].compare(u"Software", Qt::CaseInsensitive) != 0 ||
        parts[1].isEmpty() || parts[2].isEmpty()) {
        return std::nullopt;
    }
    const auto configHome = ConfigHome();
    if (!configHome) {
        return std::nullopt;
    }
    return *configHome + u'/' + parts[1] + u'/' + parts[2] + QStringLiteral(".conf");
}

std::string ReadSetting(const std::string& keyPath, const std::string& valueName,
                        const std::string& defaultText) {
    const auto path = StoreFilePath(keyPath);
    if (!path || KindOf(*path) == FileKind::Other) {
        return defaultText;
    }
    // QSettings reads the file as it is made, so only once the path has been looked at.
    const QSettings store(*path, QSettings::IniFormat);
    // Texts written here always come back as QString; a hand-edited value QSettings takes
    // for a list, a byte array or another type counts as unreadable.
    const QVariant value = store.value(QString::fromStdString(valueName));
    if (value.typeId() != QMetaType::QString) {
        return defaultText;
    }
    std::string text = value.toString().toStdString();
    if (CharacterCount(text) > kLongestText) {
        return defaultText;
    }
    return text;
}

WriteResult WriteSetting(const std::string& keyPath, const std::string& valueName,
                         const std::string& text) {
    const auto path = StoreFilePath(keyPath);
    if (!path) {
        return NotStored("there is no home folder to keep it in");
    }
    const std::string shown = QFile::encodeName(*path).toStdString();
    if (KindOf(*path) == FileKind::Other) {
        return NotStored(shown + " is not a regular file");
    }
    const auto before = ModifiedMsecs(*path);
    // QSettings writes a new file beside the old one (beside the file a link ends at) and
    // renames it over the old one, so a write that fails leaves the old file whole.
    QSettings store(*path, QSettings::IniFormat);
    store.setValue(QString::fromStdString(valueName), QString::fromStdString(text));
    store.sync();
    if (store.status() != QSettings::NoError) {
        return NotStored(shown + " cannot be written");
    }
    if (before) {
        MoveModifiedPast(*path, *before);
    }
    return {true, ""};
}

std::string ReadValue(const std::string& valueName) {
    return ReadSetting(kKeyPath, valueName, "");
}

WriteResult WriteValue(const std::string& valueName, const std::string& text) {
    return WriteSetting(kKeyPath, valueName, text);
}

}  // namespace zentavo::settings
