#pragma once

#include <QString>
#include <QStringList>
#include <QUrl>
#include <functional>

class QPrinter;
class QWidget;

namespace zel {

// Every question, refusal, warning, text prompt and file dialog of the designer window goes through
// this seam, so the window's handlers stay testable: the program installs QtDialogs, widget tests
// install a scripted answerer. Calls are modal and return the user's answer; none of them fails.
class Dialogs {
public:
    virtual ~Dialogs() = default;

    // A question titled "Confirmation" with Yes and No, No being the default. True for Yes.
    virtual bool Ask(QWidget* parent, const QString& question) = 0;
    // A refusal: an error box with one OK button.
    virtual void Refuse(QWidget* parent, const QString& text) = 0;
    // A warning box with one OK button.
    virtual void Warn(QWidget* parent, const QString& text) = 0;
    enum class SaveAnswer { Save, Discard, Cancel };
    // A question about unsaved changes with Save, Discard and Cancel, Save being the default and
    // Escape cancelling; titled "Confirmation".
    virtual SaveAnswer AskToSave(QWidget* parent, const QString& question) = 0;
    enum class UnsavedAnswer { Save, Yes, No };
    // The question before the window's unsaved document goes: titled "Confirmation", with Yes and
    // No (No the default, Escape answering No too) and a third button, Save.
    virtual UnsavedAnswer AskUnsaved(QWidget* parent, const QString& question) = 0;
    // A plain message box; used for "<class> error raised, with message : <text>".
    virtual void ShowError(QWidget* parent, const QString& text) = 0;
    // A one-line input box, at least as wide as its whole title, holding `text` at first.
    // Cancelling yields the empty text.
    virtual QString InputText(QWidget* parent, const QString& title, const QString& prompt,
                              const QString& text = {}) = 0;

    // A file name chosen in an open dialog, or empty when cancelled. filters are Qt name filters
    // such as "Brevona Zel Page (*.dat)"; folder is where the dialog starts.
    virtual QString OpenFileName(QWidget* parent, const QString& title, const QString& folder,
                                 const QStringList& filters) = 0;

    struct SaveChoice {
        QString fileName;    // empty when cancelled
        int filterIndex = 0; // index into the filters passed in
    };
    // A save dialog that starts in folder with proposedName filled in; defaultSuffix (without the
    // dot, may be empty) is added to a typed name without one; once the user picks a file type,
    // that type's extension is added instead. Replacing a file is confirmed there.
    virtual SaveChoice SaveFileName(QWidget* parent, const QString& title, const QString& folder,
                                    const QString& proposedName, const QStringList& filters,
                                    const QString& defaultSuffix) = 0;
    // The print dialog for printer (a printer, or a PDF file when the user picks one). True when
    // the user chose to print.
    virtual bool ChoosePrinter(QWidget* parent, QPrinter& printer) = 0;
};

// The one question before unsaved work would be lost: none when nothing is unsaved; otherwise
// `question` with Yes and No, or, for work that can be saved here, with Save, Discard and Cancel,
// Save running `save`. True when the pilot may go on (Yes, Discard, or Save and it was saved).
bool UnsavedWorkMayGo(Dialogs& dialogs, QWidget* parent, bool unsaved, const QString& question,
                      const std::function<bool()>& save = {});

// The question before the window's document goes: none when nothing is unsaved; otherwise
// `question` with Save, Yes and No. True when the pilot may go on: Yes, or Save and `save` saved
// the document; No, or a save that was cancelled or failed, keeps everything as it was.
bool DocumentMayGo(Dialogs& dialogs, QWidget* parent, bool unsaved, const QString& question,
                   const std::function<bool()>& save);

// The places in the side bar of the open dialog: the usual ones and the folder of the starter
// pages, when there is one.
QList<QUrl> OpenDialogPlaces(QList<QUrl> places, const QString& starterFolder);

// The real dialogs: QMessageBox, QInputDialog, QFileDialog (with the starter pages in the open
// dialog's side bar) and the print module's print dialog. When one closes, the keyboard focus
// goes back to the control that had it before it opened.
class QtDialogs final : public Dialogs {
public:
    bool Ask(QWidget* parent, const QString& question) override;
    void Refuse(QWidget* parent, const QString& text) override;
    void Warn(QWidget* parent, const QString& text) override;
    SaveAnswer AskToSave(QWidget* parent, const QString& question) override;
    UnsavedAnswer AskUnsaved(QWidget* parent, const QString& question) override;
    void ShowError(QWidget* parent, const QString& text) override;
    QString InputText(QWidget* parent, const QString& title, const QString& prompt,
                      const QString& text = {}) override;
    QString OpenFileName(QWidget* parent, const QString& title, const QString& folder,
                         const QStringList& filters) override;
    SaveChoice SaveFileName(QWidget* parent, const QString& title, const QString& folder,
                            const QString& proposedName, const QStringList& filters,
                            const QString& defaultSuffix) override;
    bool ChoosePrinter(QWidget* parent, QPrinter& printer) override;
};

} // namespace zel
