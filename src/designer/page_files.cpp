#include "designer/page_files.h"

#include "editing/document_file.h"

namespace zel {

QStringList OpenPageFileTypes() {
    return {QString::fromLatin1(kPageFileType)};
}

QStringList SavePageFileTypes() {
    return {QString::fromLatin1(kPageFileType), QString::fromLatin1(kPageBitmapType)};
}

QString ProposedPageFileName(const QDateTime& now) {
    return ProposedFileName(DocumentForm::PageBlock, now);
}

} // namespace zel
