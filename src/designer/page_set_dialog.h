#pragma once

// The "Page set" dialog of the uploader tab: the instrument's twelve destination pages, each with
// its page and a thumbnail of it. Pages are assigned from page files and cleared here, sets are
// opened and saved as .zelset files (which keep the pages inside) or started from the starter
// set, the assigned pages are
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
class LinkWorker;

class PageSetDialog : public QDialog, private GuardedHandlers {
    Q_OBJECT
public:
    // While `link` is busy, "Upload set" and every control that changes the set are disabled,
    // and the dialog says what is being sent.
    PageSetDialog(Dialogs& dialogs, const LinkWorker& link, QWidget* parent);

    const PageSet& Set() const { return mSet; }
    // The set file the set was opened from or saved to; "" for a new set or the starter set.
    const QString& SetFile() const { return mSetFile; }
    // Where the file dialogs start while the set has no file.
    void SetFolder(const QString& folder) { mFolder = folder; }
    // Every upload has ended, also one refused before it connected: what "Upload set" asked for
    // is no longer on its way.
    void UploadEnded() { mSending.clear(); }
    // Whether the set differs from the one last opened, saved or started from.
    bool IsUnsaved() const { return mSet != mSavedSet; }

    // The buttons. Each reports a refusal in a box and leaves the set as it was.
    void AssignPage(int number); // "Assign…" of destination `number`: an open dialog
    void ClearPage(int number);  // "Clear"
    void OpenSet();              // "Open set…"
    bool SaveSet();              // "Save set…"; true when the set was saved
    void StartFromStarterSet();  // "Starter set"
    void PrintSheet();           // "Print sheet…"
    void SaveSheet();            // "Save sheet…": the sheet as a PDF document or a PNG picture
    void UploadSet();            // "Upload set": reads the page files, UploadRequested

    // Replaces the set with the one in `path`; returns "" or the refusal (also shown).
    QString LoadSet(const QString& path);

    // Closes the dialog after the question about unsaved changes: Save, Discard or Cancel.
    // Returns false, with the dialog and its set as they were, when the pilot cancelled or the
    // save did not happen.
    bool CloseAsking();

protected:
    // Closing (Close, Escape, the window's close box) with changes asks first.
    void reject() override;

signals:
    // The page blocks of the assigned pages.
    void UploadRequested(const QList<zel::PageWrite>& pages);

private:
    void Build();
    void OnLinkBusy(bool busy);
    void Refresh(int number);
    void RefreshAll();
    QString StartFolder() const;
    // The assigned pages for the sheet; false when there is none.
    bool SheetPages(QList<SheetPage>& pages);
    // How a destination's page is named: the file it came from, else the set.
    QString PageName(int number) const;
    QString SheetTitle() const;
    QString SetName() const;
    // Asks about unsaved changes before they would be lost; true when the pilot may go on.
    bool ChangesMayGo();

    Dialogs& mDialogs;
    const LinkWorker& mLink;
    PageSet mSet;
    PageSet mSavedSet;
    QString mSetFile;
    bool mFromStarter = false;
    QString mSending; // the pages of the last "Upload set", until its connection starts
    QString mFolder;
    std::array<QImage, PageSet::kDestinations> mPictures; // 240 x 320; null without a page
    std::array<QLabel*, PageSet::kDestinations> mThumbnails{};
    std::array<QLabel*, PageSet::kDestinations> mFileNames{};
    std::array<QPushButton*, PageSet::kDestinations> mClearButtons{};
    QLabel* mSetName = nullptr;
    QLabel* mSendingLabel = nullptr;
    QList<QWidget*> mEditors; // disabled while a connection runs
    QPushButton* mUploadButton = nullptr;
    QPushButton* mPrintButton = nullptr;
    QPushButton* mSaveSheetButton = nullptr;
};

} // namespace zel
