// Feeds arbitrary bytes to the reading of the versions file, and what it yields to the version
// comparisons and the download progress. Beyond "no crash, no sanitizer report", it checks that
// comparing releases is a consistent order (equal to itself, antisymmetric) and that an announced
// size read from header lines is never negative and the progress never shows more than 100%.

#include "link/instrument_identity.h"
#include "update/download_progress.h"
#include "update/ini_text.h"
#include "update/version_compare.h"
#include "update/versions_file.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <cstddef>
#include <cstdint>
#include <cstdlib>

namespace {

void Require(bool condition) {
    if (!condition) {
        std::abort();
    }
}

int Sign(int value) {
    return (value > 0) - (value < 0);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArray text(reinterpret_cast<const char*>(data), qsizetype(size));

    const zel::VersionsFileValues values = zel::ReadVersionsText(text);
    Require(!values.firmware.contains(QLatin1Char('\n')) && !values.program.contains('\n'));
    // Any section and key the text names itself.
    const qsizetype equals = text.indexOf('=');
    if (equals > 0) {
        const QString key = QString::fromUtf8(text.first(equals));
        zel::ReadIniValue(text, key, key);
    }

    const QString current = QStringLiteral("1.2.0");
    for (const QString& a : {values.program, values.firmware, current}) {
        Require(zel::CompareVersions(a, a) == 0);
        for (const QString& b : {values.program, values.firmware, current}) {
            Require(Sign(zel::CompareVersions(a, b)) == -Sign(zel::CompareVersions(b, a)));
        }
    }
    zel::IsNewerVersion(values.program, current);
    zel::NewerFirmwareAvailable(values.firmware.toUtf8(), values.program.toUtf8());

    const QList<QByteArray> headerLines = text.split('\n');
    const qint32 announced = zel::ContentLengthFromHeaders(headerLines);
    Require(announced >= 0);
    const QString progress = zel::DownloadProgressText(qint64(size) * 97, announced);
    Require(announced == 0 ? progress.isEmpty() : progress.endsWith(QLatin1Char('%')));
    if (!progress.isEmpty()) {
        const int percent = progress.mid(21).chopped(1).toInt();
        Require(percent >= 0 && percent <= 100);
    }
    return 0;
}
