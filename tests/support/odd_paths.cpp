/*
 * Creates special nodes through POSIX calls and describes a path as one string, so that a test can
 * compare the strings taken before and after an operation.
 */
#include "odd_paths.h"

#include <QFile>
#include <QFileInfo>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

namespace zel::test {

bool MakeNamedPipe(const QString& path) {
    return ::mkfifo(QFile::encodeName(path).constData(), 0600) == 0;
}

bool MakeNullDevice(const QString& path) {
    // Device 1,3 is the null device on Linux. The umask may still take bits away from 0666.
    return ::mknod(QFile::encodeName(path).constData(), S_IFCHR | 0666, makedev(1, 3)) == 0;
}

bool MakeLink(const QString& target, const QString& path) {
    return ::symlink(QFile::encodeName(target).constData(), QFile::encodeName(path).constData()) ==
           0;
}

QString DescribeNode(const QString& path) {
    struct stat info {};
    if (::lstat(QFile::encodeName(path).constData(), &info) != 0)
        return QStringLiteral("missing");
    // The octal mode includes the file type bits: a pipe with permissions 0600 reads as "mode
    // 10600".
    QString text = QStringLiteral("mode %1").arg(info.st_mode, 0, 8);
    if (S_ISCHR(info.st_mode) || S_ISBLK(info.st_mode))
        text += QStringLiteral(" device %1,%2").arg(major(info.st_rdev)).arg(minor(info.st_rdev));
    if (S_ISLNK(info.st_mode))
        text += QStringLiteral(" -> ") + QFile::symLinkTarget(path);
    if (S_ISREG(info.st_mode))
        text += QStringLiteral(" size %1").arg(info.st_size);
    // Above 65536 bytes the text stops at the size, so two such files of equal mode and size get
    // equal descriptions.
    if (S_ISREG(info.st_mode) && info.st_size <= 64 * 1024) {
        QFile file(path);
        if (file.open(QIODevice::ReadOnly))
            text += QStringLiteral(" content ") + QString::fromLatin1(file.readAll().toHex());
    }
    return text;
}

} // namespace zel::test
