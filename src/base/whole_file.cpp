#include "base/whole_file.h"

#include "base/shown_input.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace zel {

namespace {

// `what` is "read", "open" or "write"; each is a whole sentence for the languages that order it
// their own way.
QString Failure(const char* what, const QString& path, const QString& reason) {
    const char* sentence = qstrcmp(what, "read") == 0
                               ? QT_TRANSLATE_NOOP("zel::Files", "Unable to read \"%1\": %2")
                           : qstrcmp(what, "open") == 0
                               ? QT_TRANSLATE_NOOP("zel::Files", "Unable to open \"%1\": %2")
                               : QT_TRANSLATE_NOOP("zel::Files", "Unable to write \"%1\": %2");
    return QCoreApplication::translate("zel::Files", sentence)
        .arg(ShownInput(QDir::toNativeSeparators(path)), reason);
}

// Where a write to `path` lands, following its links: the path itself, or the end of its chain of
// links, which then stays a link. `problem` is set when that end is something other than a
// regular file or nothing: replacing a device, a named pipe or a folder with a new file, or a link
// of a loop with a file, would destroy what the path named and report success.
struct WriteTarget {
    QString path;
    QString problem;
};

WriteTarget ResolveWriteTarget(const QString& path) {
    const auto notAFile = [&path](const QString& detail) {
        QString problem = QCoreApplication::translate("zel::Files", "\"%1\" is not a regular file")
                              .arg(ShownInput(QDir::toNativeSeparators(path)));
        if (!detail.isEmpty())
            problem += QStringLiteral(" (%1)").arg(detail);
        return WriteTarget{QString(), problem};
    };
    // As many links as the system itself follows before it calls the chain a loop.
    constexpr int kMostLinks = 40;
    QString current = path;
    for (int links = 0; links <= kMostLinks; ++links) {
        struct stat info {};
        if (::lstat(QFile::encodeName(current).constData(), &info) != 0) {
            if (errno == ELOOP)
                return notAFile(
                    QCoreApplication::translate("zel::Files", "its links go round in a loop"));
            // Missing, or not reachable: the write makes it or says why it cannot.
            return {current, QString()};
        }
        if (S_ISREG(info.st_mode))
            return {current, QString()};
        if (!S_ISLNK(info.st_mode)) {
            const QString what =
                S_ISDIR(info.st_mode)    ? QCoreApplication::translate("zel::Files", "a folder")
                : S_ISFIFO(info.st_mode) ? QCoreApplication::translate("zel::Files", "a named pipe")
                : S_ISSOCK(info.st_mode) ? QCoreApplication::translate("zel::Files", "a socket")
                                         : QCoreApplication::translate("zel::Files", "a device");
            return notAFile(
                current == path
                    ? QCoreApplication::translate("zel::Files", "it is %1").arg(what)
                    : QCoreApplication::translate("zel::Files", "it links to %1, \"%2\"")
                          .arg(what, ShownInput(QDir::toNativeSeparators(current))));
        }
        const QString target = QFileInfo(current).symLinkTarget();
        if (target.isEmpty())
            return {current, QString()};
        current = target;
    }
    return notAFile(QCoreApplication::translate("zel::Files", "its links go round in a loop"));
}

} // namespace

FileRead ReadFileWithin(const QString& path, qint64 limit, QByteArray& bytes) {
    bytes.clear();
    const QByteArray native = QFile::encodeName(path);
    auto refuse = [&path](FileReadFailure failure, const char* what, const QString& reason) {
        return FileRead{failure, reason, Failure(what, path, reason)};
    };
    auto notAFile = [&refuse](mode_t mode) {
        return refuse(FileReadFailure::NotAFile, "read",
                      S_ISDIR(mode)
                          ? QCoreApplication::translate("zel::Files", "it is a folder, not a file")
                          : QCoreApplication::translate(
                                "zel::Files", "it is a device, pipe or socket, not a file"));
    };
    // `size` is 0 when the file grew past the limit while it was read.
    auto tooLarge = [&refuse, limit](qint64 size) {
        QString reason =
            QCoreApplication::translate("zel::Files", "it is larger than %1 bytes").arg(limit);
        if (size > 0)
            reason += QCoreApplication::translate("zel::Files", " (%1 bytes)").arg(size);
        return refuse(FileReadFailure::TooLarge, "read", reason);
    };

    // Looked at before opening: opening a device can act on it (a serial line raises its
    // control lines), and opening a named pipe waits for a writer.
    struct stat info {};
    if (::stat(native.constData(), &info) != 0)
        return refuse(FileReadFailure::Unreadable, "open", qt_error_string(errno));
    if (!S_ISREG(info.st_mode))
        return notAFile(info.st_mode);
    if (info.st_size > limit)
        return tooLarge(info.st_size);

    // Not blocking, and checked again once open, in case the path was replaced in between.
    const int descriptor = ::open(native.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (descriptor < 0)
        return refuse(FileReadFailure::Unreadable, "open", qt_error_string(errno));
    QFile file;
    if (!file.open(descriptor, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(descriptor);
        return refuse(FileReadFailure::Unreadable, "open", file.errorString());
    }
    if (::fstat(descriptor, &info) != 0)
        return refuse(FileReadFailure::Unreadable, "read", qt_error_string(errno));
    if (!S_ISREG(info.st_mode))
        return notAFile(info.st_mode);

    QByteArray content = file.read(limit + 1);
    if (file.error() != QFileDevice::NoError)
        return refuse(FileReadFailure::Unreadable, "read", file.errorString());
    if (content.size() > limit)
        return tooLarge(0);
    bytes = std::move(content);
    return {};
}

QString WriteWholeFile(const QString& path, const QByteArray& bytes) {
    const WriteTarget target = ResolveWriteTarget(path);
    if (!target.problem.isEmpty())
        return target.problem;
    QSaveFile file(target.path);
    // Unbuffered, so that a write the disk takes only in part shows in write()'s count: a
    // buffered file loses that at commit and would put a cut file in place of the earlier one.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return Failure("write", path, file.errorString());
    const qint64 written = file.write(bytes);
    if (written != bytes.size()) {
        const QString reason =
            written < 0
                ? file.errorString()
                : QCoreApplication::translate("zel::Files", "only %1 of %2 bytes could be written")
                      .arg(written)
                      .arg(bytes.size());
        file.cancelWriting();
        return Failure("write", path, reason);
    }
    // Looked at again just before the new file takes the name: what the path names may have
    // been replaced while the content was written.
    const WriteTarget now = ResolveWriteTarget(path);
    if (!now.problem.isEmpty() || now.path != target.path) {
        file.cancelWriting();
        return now.problem.isEmpty() ? Failure("write", path,
                                               QCoreApplication::translate(
                                                   "zel::Files", "it was replaced while written"))
                                     : now.problem;
    }
    if (!file.commit())
        return Failure("write", path, file.errorString());
    return {};
}

QString WriteProblem(const QString& path, const QString& reason) {
    return Failure("write", path, reason);
}

} // namespace zel
