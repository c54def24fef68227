/*
 * Reads and writes the one file that keeps a session between runs. Reading checks the opened
 * file's type and size before it takes the text and hands it to ReadSession. Writing goes to a
 * temporary file beside the target, which replaces the target only after every step has succeeded,
 * so a failure leaves the old session in place.
 */
#include "session_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <string>

#include "store_location.h"

namespace zentavo::ui {
namespace {

// The file is opened without following a link and without waiting on a FIFO or a device,
// and read only when it is a regular file. One that grows while it is read gives nothing.
std::optional<std::string> RegularFileText(const QString& path, std::size_t most) {
    const int fd =
        ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        return std::nullopt;
    }
    std::optional<std::string> text;
    struct stat status {};
    // Checked on the open descriptor, so the answer holds for the very file that is read, even if
    // the path is changed meanwhile.
    if (::fstat(fd, &status) == 0 && S_ISREG(status.st_mode) &&
        static_cast<std::size_t>(status.st_size) <= most) {
        const auto size = static_cast<std::size_t>(status.st_size);
        // The spare byte reveals growth: a file of 100 bytes gets room for 101, and reading all
        // 101 makes got exceed size.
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

}  // namespace

std::optional<QString> SessionFilePath() {
    const auto stateHome = settings::StateHome();
    if (!stateHome) {
        return std::nullopt;
    }
    return *stateHome + QStringLiteral("/Brovane/Zentavo.state");
}

std::optional<Session> ReadKeptSession() {
    const auto path = SessionFilePath();
    if (!path) {
        return std::nullopt;
    }
    const auto text = RegularFileText(*path, kLongestSessionText);
    return text ? ReadSession(*text) : std::nullopt;
}

bool KeepSession(const Session& session) {
    const auto path = SessionFilePath();
    if (!path) {
        return false;
    }
    struct stat status {};
    // lstat looks at a link itself, so a link is refused too; a path that doesn't exist yet
    // passes.
    if (::lstat(QFile::encodeName(*path).constData(), &status) == 0 && !S_ISREG(status.st_mode)) {
        return false;
    }
    const QString folder = QFileInfo(*path).absolutePath();
    if (!QDir(folder).exists() && !QDir().mkpath(folder)) {
        return false;
    }
    // A new file of the user's alone, written whole, then renamed over the old one.
    QByteArray temporary = QFile::encodeName(*path) + ".XXXXXX";
    // mkstemp writes the name it chose into temporary, which the rename and the unlink below then
    // use.
    const int fd = ::mkstemp(temporary.data());
    if (fd < 0) {
        return false;
    }
    const std::string text = SessionText(session);
    bool written = ::fchmod(fd, S_IRUSR | S_IWUSR) == 0;
    // A write may take only part of the text, so each round goes on from done.
    for (std::size_t done = 0; written && done < text.size();) {
        const ssize_t chunk = ::write(fd, text.data() + done, text.size() - done);
        written = chunk > 0;
        done += written ? static_cast<std::size_t>(chunk) : 0;
    }
    // The calls stand before the && so that they run even after a failed write, and the descriptor
    // is closed in every case.
    written = ::fsync(fd) == 0 && written;
    written = ::close(fd) == 0 && written;
    if (!written || ::rename(temporary.constData(), QFile::encodeName(*path).constData()) != 0) {
        ::unlink(temporary.constData());
        return false;
    }
    return true;
}

}  // namespace zentavo::ui
