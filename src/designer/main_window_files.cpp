// The page file commands "Open", "Save" and "Clear". A page file holds the page block that the
// instrument reads; the save dialog's second file type writes a picture of the canvas instead.

#include "designer/file_error.h"
#include "designer/main_window.h"
#include "designer/page_files.h"
#include "designer/pictures.h"
#include "model/messages.h"
#include "model/page.h"
#include "model/page_image.h"
#include "model/whole_file.h"
#include "render/page_bitmap.h"

#include <QDateTime>

namespace zel {

void TSMain::pnopenClick() {
    if (mPage->IsUnsaved() && !Ask(QString::fromLatin1(kOpenUnsavedQuestion)))
        return;
    const QString fileName = mDialogs->OpenFileName(this, QString::fromLatin1(kOpenPageTitle),
                                                    mPagesFolder, OpenPageFileTypes());
    if (fileName.isEmpty())
        return;

    mPageBuffer.clear();
    const PageFileRead read = ReadPageFile(fileName, mPageBuffer);
    // A file that cannot be read leaves the page as it was.
    if (read.outcome == PageFileRead::Outcome::Unreadable) {
        ShowException(FileError(read.reason));
        return;
    }

    // The page goes first, so a damaged file leaves an empty page rather than a mix.
    mPage->Clear();
    if (read.outcome == PageFileRead::Outcome::Corrupted) {
        Refuse(QString::fromLatin1(kCorruptedPageFileMessage));
        mPageBuffer.clear();
        return;
    }
    // Each field and label read is selected in turn, so the last one read ends selected.
    DecodePage(mPageBuffer, *mPage, FreeTextMeasure(),
               [this](const QString& message) { ShowLookupMessage(message); });
    mPage->SetUnsaved(false);
}

void TSMain::pnsaveClick() {
    const Dialogs::SaveChoice choice =
        mDialogs->SaveFileName(this, QString::fromLatin1(kSavePageTitle), mPagesFolder,
                               ProposedPageFileName(QDateTime::currentDateTime()),
                               SavePageFileTypes(), QString::fromLatin1(kPageFileSuffix));
    if (choice.fileName.isEmpty())
        return;
    // The chosen file type decides what is written, whatever the name's extension.
    if (choice.filterIndex == kPageBitmapTypeIndex) {
        const BitmapExportResult result = ExportPageBitmap(*mPage, choice.fileName);
        if (!result.ok)
            ShowException(FileError(result.message));
        return;
    }
    SavePageFile(choice.fileName);
}

bool TSMain::SavePageFile(const QString& fileName) {
    mPageBuffer = EncodePage(*mPage);
    const QString failure = WriteWholeFile(fileName, mPageBuffer);
    if (!failure.isEmpty()) {
        ShowException(FileError(failure));
        return false;
    }
    mPage->SetUnsaved(false);
    return true;
}

void TSMain::pnclearClick() {
    if (mPage->IsUnsaved() && !Ask(QString::fromLatin1(kClearUnsavedQuestion)))
        return;
    mPage->Clear();
}

} // namespace zel
