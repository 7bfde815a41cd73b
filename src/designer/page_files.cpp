#include "designer/page_files.h"

#include <QDir>
#include <QFile>
#include <QSaveFile>

namespace zel {

QStringList OpenPageFileTypes() {
    return {QString::fromLatin1(kPageFileType)};
}

QStringList SavePageFileTypes() {
    return {QString::fromLatin1(kPageFileType), QString::fromLatin1(kPageBitmapType)};
}

QString ProposedPageFileName(const QDateTime& now) {
    // A fixed pattern, not the locale's: the name must sort by date whatever the language.
    return QStringLiteral("PG-") + now.toString(QStringLiteral("yyyyMMdd-HHmm"));
}

QString ReadWholeFile(const QString& path, QByteArray& bytes) {
    bytes.clear();
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        return QStringLiteral("Unable to open \"%1\": %2")
            .arg(QDir::toNativeSeparators(path), file.errorString());
    }
    QByteArray content = file.readAll();
    if (file.error() != QFileDevice::NoError) {
        return QStringLiteral("Unable to read \"%1\": %2")
            .arg(QDir::toNativeSeparators(path), file.errorString());
    }
    bytes = std::move(content);
    return {};
}

QString WriteWholeFile(const QString& path, const QByteArray& bytes) {
    const auto failure = [&path](const QString& reason) {
        return QStringLiteral("Unable to write \"%1\": %2")
            .arg(QDir::toNativeSeparators(path), reason);
    };
    QSaveFile file(path);
    // Unbuffered, so that a write the disk takes only in part shows in write()'s count: a
    // buffered file loses that at commit and would put a cut page in place of the earlier one.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
        return failure(file.errorString());
    }
    const qint64 written = file.write(bytes);
    if (written != bytes.size()) {
        const QString reason = written < 0 ? file.errorString()
                                           : QStringLiteral("only %1 of %2 bytes could be written")
                                                 .arg(written)
                                                 .arg(bytes.size());
        file.cancelWriting();
        return failure(reason);
    }
    if (!file.commit()) {
        return failure(file.errorString());
    }
    return {};
}

} // namespace zel
