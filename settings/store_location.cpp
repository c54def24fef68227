#include "store_location.h"

#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QtGlobal>
#include <cerrno>
#include <vector>

namespace zentavo::settings {
namespace {

// The home folder in the user's account entry; "" when there is none.
QString AccountHome() {
    const long suggested = sysconf(_SC_GETPW_R_SIZE_MAX);
    std::vector<char> buffer(suggested > 0 ? static_cast<std::size_t>(suggested) : 16384);
    passwd entry{};
    passwd* found = nullptr;
    while (getpwuid_r(getuid(), &entry, buffer.data(), buffer.size(), &found) == ERANGE) {
        buffer.resize(buffer.size() * 2);
    }
    return found != nullptr && found->pw_dir != nullptr ? QFile::decodeName(found->pw_dir)
                                                        : QString();
}

// $variable when it holds an absolute path, else `underHome` in the home folder. A relative
// path counts as unset, as the XDG base-directory rules say: it would name a folder under
// whatever folder the program runs in.
std::optional<QString> XdgFolder(const char* variable, const QString& underHome) {
    if (const QString folder = qEnvironmentVariable(variable); QDir::isAbsolutePath(folder)) {
        return folder;
    }
    QString home = qEnvironmentVariable("HOME");
    if (home.isEmpty()) {
        home = AccountHome();
    }
    if (home.isEmpty()) {
        return std::nullopt;
    }
    return home + u'/' + underHome;
}

}  // namespace

std::optional<QString> ConfigHome() {
    return XdgFolder("XDG_CONFIG_HOME", QStringLiteral(".config"));
}

std::optional<QString> StateHome() {
    return XdgFolder("XDG_STATE_HOME", QStringLiteral(".local/state"));
}

std::optional<QString> CacheHome() {
    return XdgFolder("XDG_CACHE_HOME", QStringLiteral(".cache"));
}

std::optional<QString> BrovaneFile(const std::optional<QString>& home, const QString& name) {
    if (!home) {
        return std::nullopt;
    }
    return *home + QStringLiteral("/Brovane/") + name;
}

FileKind KindOf(const QString& path) {
    const QByteArray native = QFile::encodeName(path);
    struct stat status {};
    if (::lstat(native.constData(), &status) != 0) {
        // A folder on the way that is a file holds nothing either; a write says why it cannot
        // make the folder.
        return errno == ENOENT || errno == ENOTDIR ? FileKind::Missing : FileKind::Other;
    }
    // A link counts for what it ends at; stat() follows the whole chain, and a link that
    // ends nowhere is no store to write through.
    if (S_ISLNK(status.st_mode) && ::stat(native.constData(), &status) != 0) {
        return FileKind::Other;
    }
    return S_ISREG(status.st_mode) ? FileKind::Regular : FileKind::Other;
}

QString WrittenFile(const QString& path) {
    const QFileInfo info(path);
    return info.isSymLink() ? info.canonicalFilePath() : path;
}

}  // namespace zentavo::settings
