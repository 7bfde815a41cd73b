#pragma once

// The "Page set" dialog of the uploader tab: the instrument's twelve destination pages, each with
// its page file and a thumbnail of the page. Page files are assigned and cleared here, sets are
// opened and saved as .zelset files or started from the starter set, the assigned pages are
// printed or saved on one sheet for the kneeboard, and "Upload set" hands them to the uploader.

#include "designer/handler_guard.h"
#include "link/upload_session.h"
#include "model/page_set.h"
#include "render/page_sheet.h"

#include <QDialog>
#include <QImage>
#include <QList>
#include <QString>
#include <array>

class QLabel;
class QPushButton;

namespace zel {

class Dialogs;

class PageSetDialog : public QDialog, private GuardedHandlers {
    Q_OBJECT
public:
    PageSetDialog(Dialogs& dialogs, QWidget* parent);

    const PageSet& Set() const { return mSet; }
    // The set file the set was opened from or saved to; "" for a new set or the starter set.
    const QString& SetFile() const { return mSetFile; }
    // Where the file dialogs start while the set has no file.
    void SetFolder(const QString& folder) { mFolder = folder; }
    // "Upload set" is refused while a connection runs.
    void SetUploadAllowed(bool allowed);

    // The buttons. Each reports a refusal in a box and leaves the set as it was.
    void AssignPage(int number); // "Assign…" of destination `number`: an open dialog
    void ClearPage(int number);  // "Clear"
    void OpenSet();              // "Open set…"
    void SaveSet();              // "Save set…"
    void StartFromStarterSet();  // "Starter set"
    void PrintSheet();           // "Print sheet…"
    void SaveSheet();            // "Save sheet…": the sheet as a PDF document or a PNG picture
    void UploadSet();            // "Upload set": reads the page files, UploadRequested

    // Replaces the set with the one in `path`; returns "" or the refusal (also shown).
    QString LoadSet(const QString& path);

signals:
    // The assigned pages as read from their files. A file that is no sound page file still
    // comes, so that the upload names it and sends nothing.
    void UploadRequested(const QList<zel::PageWrite>& pages);

private:
    // A destination's page as the dialog shows it.
    struct Shown {
        QImage picture;  // 240 x 320; null when the file is not a sound page file
        QString problem; // why there is no picture
    };

    void Build();
    void Refresh(int number);
    void RefreshAll();
    QString StartFolder() const;
    // The assigned pages for the sheet; false (after a refusal box) when one cannot be shown.
    bool SheetPages(QList<SheetPage>& pages);
    QString SheetTitle() const;

    Dialogs& mDialogs;
    PageSet mSet;
    QString mSetFile;
    QString mFolder;
    std::array<Shown, PageSet::kDestinations> mShown;
    std::array<QLabel*, PageSet::kDestinations> mThumbnails{};
    std::array<QLabel*, PageSet::kDestinations> mFileNames{};
    std::array<QPushButton*, PageSet::kDestinations> mClearButtons{};
    QLabel* mSetName = nullptr;
    QPushButton* mUploadButton = nullptr;
    QPushButton* mPrintButton = nullptr;
    QPushButton* mSaveSheetButton = nullptr;
};

} // namespace zel
