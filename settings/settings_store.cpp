#include "settings_store.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <algorithm>
#include <memory>
#include <optional>

namespace zentavo::settings {
namespace {

// The current user's store, which QSettings calls the user scope: the registry under
// HKEY_CURRENT_USER on Windows, the XDG config directory elsewhere.
std::unique_ptr<QSettings> OpenStore(const std::string& keyPath) {
    const QStringList parts = QString::fromStdString(keyPath).split(u'\\');
    if (parts.size() != 3 || parts[0].compare(u"Software", Qt::CaseInsensitive) != 0 ||
        parts[1].isEmpty() || parts[2].isEmpty()) {
        return nullptr;
    }
    auto store = std::make_unique<QSettings>(QSettings::NativeFormat, QSettings::UserScope,
                                             parts[1], parts[2]);
    // Only the user's own key: no organisation-wide or system-wide values behind it.
    store->setFallbacksEnabled(false);
    return store;
}

std::size_t CharacterCount(const std::string& utf8) {
    return static_cast<std::size_t>(
        std::ranges::count_if(utf8, [](unsigned char byte) { return (byte & 0xC0) != 0x80; }));
}

#ifndef Q_OS_WIN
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
#endif

}  // namespace

std::string ReadSetting(const std::string& keyPath, const std::string& valueName,
                        const std::string& defaultText) {
    const auto store = OpenStore(keyPath);
    if (!store) {
        return defaultText;
    }
    // Texts written here always come back as QString; a hand-edited value QSettings takes
    // for a list, a byte array or another type counts as unreadable.
    const QVariant value = store->value(QString::fromStdString(valueName));
    if (value.typeId() != QMetaType::QString) {
        return defaultText;
    }
    std::string text = value.toString().toStdString();
    if (CharacterCount(text) > kLongestText) {
        return defaultText;
    }
    return text;
}

void WriteSetting(const std::string& keyPath, const std::string& valueName,
                  const std::string& text) {
    const auto store = OpenStore(keyPath);
    if (!store) {
        return;
    }
#ifndef Q_OS_WIN
    const QString path = store->fileName();
    const auto before = ModifiedMsecs(path);
#endif
    // QSettings writes a new file beside the old one and renames it over the old one, so a
    // write that fails leaves the old file whole.
    store->setValue(QString::fromStdString(valueName), QString::fromStdString(text));
    store->sync();
#ifndef Q_OS_WIN
    if (store->status() == QSettings::NoError && before) {
        MoveModifiedPast(path, *before);
    }
#endif
}

std::string ReadValue(const std::string& valueName) {
    return ReadSetting(kKeyPath, valueName, "");
}

void WriteValue(const std::string& valueName, const std::string& text) {
    WriteSetting(kKeyPath, valueName, text);
}

}  // namespace zentavo::settings
