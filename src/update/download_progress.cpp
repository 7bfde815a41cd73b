/*
 * Finds the announced size in response header lines and turns a received byte count into the
 * progress text; a size of 0 from the first function makes the second return an empty text.
 */
#include "update/download_progress.h"

#include <QCoreApplication>
#include <algorithm>
#include <cmath>
#include <limits>

namespace zel {

namespace {

qint32 ParseDecimal(QByteArrayView text) {
    while (!text.isEmpty() && (text.front() == ' ' || text.front() == '\t'))
        text = text.sliced(1);
    bool ok = false;
    // Parsed as 64 bits first, so that 2147483648 is seen as too large and gives 0 instead of
    // wrapping.
    const qlonglong value = text.toLongLong(&ok, 10);
    if (!ok || value < 0 || value > std::numeric_limits<qint32>::max())
        return 0;
    return static_cast<qint32>(value);
}

} // namespace

qint32 ContentLengthFromHeaders(const QList<QByteArray>& headerLines) {
    qint32 length = 0;
    for (const QByteArray& line : headerLines) {
        if (!line.toUpper().contains("CONTENT-LENGTH:"))
            continue;
        length = ParseDecimal(QByteArrayView(line).sliced(line.indexOf(':') + 1));
    }
    return length;
}

QString DownloadProgressText(qint64 bytesReceived, qint32 contentLength) {
    if (contentLength <= 0)
        return QString();
    const double exact = static_cast<double>(bytesReceived) * (100.0 / contentLength);
    // Capped while still a double, before the cast. With 1 of 8 bytes, 12.5 becomes 12.
    const auto percent = static_cast<qint64>(std::min(std::nearbyint(exact), 100.0));
    return QCoreApplication::translate("zel::VersionsCheck", "Download in progress %1%")
        .arg(percent);
}

} // namespace zel
