/*
 * Translates the file dialogs' type filters in the zel::PageFiles context and proposes names for
 * new page files.
 */
#include "designer/page_files.h"

#include "editing/document_file.h"

#include <QCoreApplication>

namespace zel {

QString PageFilesText(const char* text) {
    return QCoreApplication::translate("zel::PageFiles", text);
}

QStringList OpenPageFileTypes() {
    return {PageFilesText(kPageFileType)};
}

// The order must match kPageFileTypeIndex and kPageBitmapTypeIndex: PageFileCommands::SaveAs
// compares the chosen filter index.
QStringList SavePageFileTypes() {
    return {PageFilesText(kPageFileType), PageFilesText(kPageBitmapType)};
}

QString ProposedPageFileName(const QDateTime& now) {
    return ProposedFileName(DocumentForm::PageBlock, now);
}

} // namespace zel
