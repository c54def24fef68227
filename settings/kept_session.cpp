#include "kept_session.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QFile>
#include <QSaveFile>
#include <string>
#include <utility>

#include "replace_file.h"
#include "store_leftovers.h"
#include "store_location.h"

namespace zentavo::settings {
namespace {

// The file is opened without waiting on a FIFO or a device, and read only when it is a
// regular file of the user's own. One that grows while it is read gives nothing.
std::optional<std::string> OwnRegularFileText(const QString& path, std::size_t most) {
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        return std::nullopt;
    }
    std::optional<std::string> text;
    struct stat status {};
    if (::fstat(fd, &status) == 0 && S_ISREG(status.st_mode) && status.st_uid == ::geteuid() &&
        static_cast<std::size_t>(status.st_size) <= most) {
        const auto size = static_cast<std::size_t>(status.st_size);
        std::string read(size + 1, '\0');
        std::size_t got = 0;
        ssize_t chunk = 0;
        while (got < read.size() &&
               (chunk = ::read(fd, read.data() + got, read.size() - got)) > 0) {
            got += static_cast<std::size_t>(chunk);
        }
        if (chunk >= 0 && got <= size) {
            read.resize(got);
            text = std::move(read);
        }
    }
    ::close(fd);
    return text;
}

// The new file, whole and on the disk, for the user alone. Unbuffered, and a short write (the
// last room on a disk) tried again, so that the write that fails says why: "No space left on
// device".
std::optional<std::string> FillWith(const QString& fresh, const std::string& text) {
    QSaveFile file(fresh);
    bool written = file.open(QIODevice::WriteOnly | QIODevice::Unbuffered);
    for (std::size_t done = 0; written && done < text.size();) {
        const qint64 chunk = file.write(text.data() + done, qint64(text.size() - done));
        written = chunk > 0;
        done += written ? static_cast<std::size_t>(chunk) : 0;
    }
    if (!written || !file.commit()) {
        return file.errorString().toStdString();
    }
    if (!QFile::setPermissions(fresh, QFile::ReadOwner | QFile::WriteOwner)) {
        return "its permissions cannot be set";
    }
    return std::nullopt;
}

}  // namespace

std::optional<QString> UserSessionFile() {
    return BrovaneFile(StateHome(), QStringLiteral("Zentavo.state"));
}

SessionFile::SessionFile(std::optional<QString> path) : path_(std::move(path)) {}

std::optional<Session> SessionFile::read() const {
    if (!path_ || KindOf(*path_) != FileKind::Regular) {
        return std::nullopt;
    }
    const auto text = OwnRegularFileText(*path_, kLongestSessionText);
    return text ? ReadSession(*text) : std::nullopt;
}

std::optional<StoreProblem> SessionFile::keep(const Session& session) const {
    const std::string text = SessionText(session);
    return ReplaceFile(
        path_, [&text](const QString& fresh, const QString&) { return FillWith(fresh, text); });
}

void SessionFile::removeLeftovers() const {
    RemoveLeftovers(path_, kSessionTextStart);
}

}  // namespace zentavo::settings
