#include "model/whole_file.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QSaveFile>

namespace zel {

namespace {

QString Failure(const char* what, const QString& path, const QString& reason) {
    return QStringLiteral("Unable to %1 \"%2\": %3")
        .arg(QLatin1String(what), QDir::toNativeSeparators(path), reason);
}

} // namespace

QString ReadWholeFile(const QString& path, QByteArray& bytes) {
    bytes.clear();
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return Failure("open", path, file.errorString());
    QByteArray content = file.readAll();
    if (file.error() != QFileDevice::NoError)
        return Failure("read", path, file.errorString());
    bytes = std::move(content);
    return {};
}

QString WriteWholeFile(const QString& path, const QByteArray& bytes) {
    QSaveFile file(path);
    // Unbuffered, so that a write the disk takes only in part shows in write()'s count: a
    // buffered file loses that at commit and would put a cut file in place of the earlier one.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return Failure("write", path, file.errorString());
    const qint64 written = file.write(bytes);
    if (written != bytes.size()) {
        const QString reason = written < 0 ? file.errorString()
                                           : QStringLiteral("only %1 of %2 bytes could be written")
                                                 .arg(written)
                                                 .arg(bytes.size());
        file.cancelWriting();
        return Failure("write", path, reason);
    }
    if (!file.commit())
        return Failure("write", path, file.errorString());
    return {};
}

QString WriteWholeImage(const QString& path, const QImage& image, const char* format) {
    QByteArray encoded;
    QBuffer buffer(&encoded);
    buffer.open(QIODevice::WriteOnly);
    if (!image.save(&buffer, format))
        return Failure("write", path, QStringLiteral("the picture could not be encoded"));
    return WriteWholeFile(path, encoded);
}

} // namespace zel
