#pragma once

// The two values of the versions file, from its text or from the copy saved in the base folder.
// The file is INI text; section "Brevona" holds "ZelFirmware" (the newest instrument firmware)
// and "ZelPages" (the newest release of this program).

#include <QByteArray>
#include <QString>

namespace zel {

// The largest versions file taken, downloaded or saved: the real one is a few lines.
inline constexpr qint64 kMaxVersionsFileSize = 64 * 1024;

struct VersionsFileValues {
    QString firmware; // "ZelFirmware", "" when missing
    QString program;  // "ZelPages", "" when missing
};

VersionsFileValues ReadVersionsText(const QByteArray& text);

// The values of the saved copy at `path`. A copy that is missing, no regular file or larger than
// kMaxVersionsFileSize reads as holding no values; it is never read past that size.
VersionsFileValues ReadVersionsCopy(const QString& path);

} // namespace zel
