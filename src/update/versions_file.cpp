/*
 * Reads both values from one INI section; the saved copy is loaded under the size limit and then
 * goes through the same parsing as text in memory.
 */
#include "update/versions_file.h"

#include "base/whole_file.h"
#include "update/ini_text.h"

namespace zel {

VersionsFileValues ReadVersionsText(const QByteArray& text) {
    const QString section = QStringLiteral("Brevona");
    return {ReadIniValue(text, section, QStringLiteral("ZelFirmware")),
            ReadIniValue(text, section, QStringLiteral("ZelPages"))};
}

VersionsFileValues ReadVersionsCopy(const QString& path) {
    QByteArray text;
    ReadFileWithin(path, kMaxVersionsFileSize, text);
    return ReadVersionsText(text);
}

} // namespace zel
