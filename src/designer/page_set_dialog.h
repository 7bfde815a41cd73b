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
    void OnLinkBusy(bool busy);
    void Refresh(int number);
    void RefreshAll();
    QString StartFolder() const;
    // The assigned pages for the sheet; false (after a refusal box) when one cannot be shown.
    bool SheetPages(QList<SheetPage>& pages);
    QString SheetTitle() const;
    QString SetName() const;
    // Asks about unsaved changes before they would be lost; true when the pilot may go on.
    bool ChangesMayGo();
    // Page files in the program's own data folder are copied beside `setPath` after one question
    // naming them; false when the pilot said no or a copy failed (after a refusal box).
    bool CopyInstalledPages(const QString& setPath);

    Dialogs& mDialogs;
    const LinkWorker& mLink;
    PageSet mSet;
    PageSet mSavedSet;
    QString mSetFile;
    bool mFromStarter = false;
    QString mSending; // the pages of the last "Upload set", until its connection starts
    QString mFolder;
    std::array<Shown, PageSet::kDestinations> mShown;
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
