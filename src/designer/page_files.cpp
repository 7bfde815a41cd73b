#include "designer/page_files.h"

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

} // namespace zel
