/*
 * Runs the designer's modal boxes and dialogs and turns their results into plain answers.
 * UnsavedWorkMayGo and DocumentMayGo work on the Dialogs interface alone: they skip the question
 * when nothing is unsaved, and otherwise turn the answer, or the result of the save callback, into
 * whether the caller may go on. In QtDialogs the questions share Confirm, while notices, the text
 * prompt and the file and print dialogs are run directly. Each of these paths makes a FocusReturn
 * before anything else, so the focus goes back last. Closing or cancelling comes back as the
 * negative or empty answer.
 */
#include "designer/dialogs.h"

#include "base/data_folder.h"
#include "base/private_module.h"
#include "designer/print_module.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QInputDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpression>

namespace zel {

namespace {

const QString kAppTitle = QStringLiteral("Brevona ZelPages");

// Gives the keyboard back, when a modal box or dialog closes, to the control that had it: the
// toolkit hands it to whatever its window thinks is next, which is not the canvas a pilot was
// nudging on.
class FocusReturn {
public:
    // Records the focus at this moment, so it must be made before the dialog. As the first local
    // it is also destroyed last, after the box has gone.
    FocusReturn() : mWidget(QApplication::focusWidget()) {}
    ~FocusReturn() {
        // The control may have been hidden or disabled while the dialog was open; then the
        // toolkit's own choice stands.
        if (mWidget && mWidget->isVisible() && mWidget->isEnabled()) {
            // The window comes first, since a widget receives keys only in the active window.
            mWidget->activateWindow();
            mWidget->setFocus(Qt::OtherFocusReason);
        }
    }
    // A copy would move the focus a second time when it is destroyed.
    FocusReturn(const FocusReturn&) = delete;
    FocusReturn& operator=(const FocusReturn&) = delete;

private:
    // Turns null if the widget is deleted while the dialog's event loop runs, which the destructor
    // tests for.
    QPointer<QWidget> mWidget;
};

// A question titled "Confirmation" with these buttons; the one the pilot chose (Escape and the
// close box choose `escape`).
QMessageBox::StandardButton Confirm(QWidget* parent, const QString& question,
                                    QMessageBox::StandardButtons buttons,
                                    QMessageBox::StandardButton byDefault,
                                    QMessageBox::StandardButton escape) {
    const FocusReturn focus;
    QMessageBox box(QMessageBox::Question,
                    QCoreApplication::translate("zel::Dialogs", "Confirmation"), question, buttons,
                    parent);
    box.setDefaultButton(byDefault);
    box.setEscapeButton(escape);
    box.exec();
    // A box that ended without a clicked button gives NoButton here, and the escape answer is
    // returned for it.
    const QMessageBox::StandardButton chosen = box.standardButton(box.clickedButton());
    return chosen == QMessageBox::NoButton ? escape : chosen;
}

} // namespace

bool UnsavedWorkMayGo(Dialogs& dialogs, QWidget* parent, bool unsaved, const QString& question,
                      const std::function<bool()>& save) {
    if (!unsaved)
        return true;
    // The default argument is an empty function, which tests false. Calling it would throw, so a
    // question that offers Save is asked only beyond this point.
    if (!save)
        return dialogs.Ask(parent, question);
    switch (dialogs.AskToSave(parent, question)) {
    case Dialogs::SaveAnswer::Save:
        // A save that failed or was cancelled returns false and so has the same effect as Cancel.
        return save();
    case Dialogs::SaveAnswer::Discard:
        return true;
    case Dialogs::SaveAnswer::Cancel:
        break;
    }
    return false;
}

// `save` must hold a function, since it is called without a test. Yes gives up the changes here,
// as Discard does in UnsavedWorkMayGo.
bool DocumentMayGo(Dialogs& dialogs, QWidget* parent, bool unsaved, const QString& question,
                   const std::function<bool()>& save) {
    if (!unsaved)
        return true;
    const Dialogs::UnsavedAnswer answer = dialogs.AskUnsaved(parent, question);
    if (answer == Dialogs::UnsavedAnswer::Save)
        return save();
    return answer == Dialogs::UnsavedAnswer::Yes;
}

// Works on its own copy of the list. A starter folder that is already among the places is not
// added again, and an empty one leaves the list as it was.
QList<QUrl> OpenDialogPlaces(QList<QUrl> places, const QString& starterFolder) {
    if (!starterFolder.isEmpty()) {
        const QUrl starter = QUrl::fromLocalFile(starterFolder);
        if (!places.contains(starter))
            places.append(starter);
    }
    return places;
}

bool QtDialogs::Ask(QWidget* parent, const QString& question) {
    // No is both the default and the escape answer, so neither a hasty Enter nor the close box can
    // agree.
    return Confirm(parent, question, QMessageBox::Yes | QMessageBox::No, QMessageBox::No,
                   QMessageBox::No) == QMessageBox::Yes;
}

void QtDialogs::Refuse(QWidget* parent, const QString& text) {
    const FocusReturn focus;
    QMessageBox box(QMessageBox::Critical, QCoreApplication::translate("zel::Dialogs", "Error"),
                    text, QMessageBox::Ok, parent);
    box.exec();
}

void QtDialogs::Warn(QWidget* parent, const QString& text) {
    const FocusReturn focus;
    QMessageBox box(QMessageBox::Warning, QCoreApplication::translate("zel::Dialogs", "Warning"),
                    text, QMessageBox::Ok, parent);
    box.exec();
}

Dialogs::SaveAnswer QtDialogs::AskToSave(QWidget* parent, const QString& question) {
    switch (Confirm(parent, question,
                    QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel,
                    QMessageBox::Save, QMessageBox::Cancel)) {
    case QMessageBox::Save:
        return SaveAnswer::Save;
    case QMessageBox::Discard:
        return SaveAnswer::Discard;
    // Cancel arrives here, and so would any other value, so that unsaved work is given up only on
    // an explicit Discard.
    default:
        return SaveAnswer::Cancel;
    }
}

Dialogs::UnsavedAnswer QtDialogs::AskUnsaved(QWidget* parent, const QString& question) {
    // Unlike in AskToSave the default is No, so Enter alone neither saves nor drops the document.
    const QMessageBox::StandardButton chosen =
        Confirm(parent, question, QMessageBox::Save | QMessageBox::Yes | QMessageBox::No,
                QMessageBox::No, QMessageBox::No);
    return chosen == QMessageBox::Save  ? UnsavedAnswer::Save
           : chosen == QMessageBox::Yes ? UnsavedAnswer::Yes
                                        : UnsavedAnswer::No;
}

void QtDialogs::ShowError(QWidget* parent, const QString& text) {
    const FocusReturn focus;
    QMessageBox box(QMessageBox::NoIcon, kAppTitle, text, QMessageBox::Ok, parent);
    box.exec();
}

QString QtDialogs::InputText(QWidget* parent, const QString& title, const QString& prompt,
                             const QString& text) {
    const FocusReturn focus;
    QInputDialog dialog(parent);
    dialog.setWindowTitle(title);
    dialog.setLabelText(prompt);
    dialog.setTextValue(text);
    // The window manager cuts a title wider than the box: the box leaves room for the whole title
    // beside the title bar's icon and buttons.
    // The box's own layout sets its least size, so the room goes to its text field.
    constexpr int kTitleBarRoom = 200;
    // A title 150 pixels wide gives the field a least width of 350. The width is measured with the
    // dialog's own font, which only approximates the title bar's.
    const int titleWidth = dialog.fontMetrics().horizontalAdvance(title) + kTitleBarRoom;
    if (auto* field = dialog.findChild<QLineEdit*>())
        field->setMinimumWidth(titleWidth);
    // An accepted but empty field is empty text too, so a caller that tests isEmpty treats it like
    // a cancelled prompt.
    if (dialog.exec() != QDialog::Accepted)
        return QString();
    return dialog.textValue();
}

QString QtDialogs::OpenFileName(QWidget* parent, const QString& title, const QString& folder,
                                const QStringList& filters) {
    const FocusReturn focus;
    QFileDialog dialog(parent, title, folder);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setNameFilters(filters);
    // setSidebarUrls replaces the whole list, so the dialog's present places are read and passed
    // back with the addition.
    dialog.setSidebarUrls(OpenDialogPlaces(dialog.sidebarUrls(), StarterFolder()));
    // The second test keeps first() from running on an empty list.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return QString();
    return dialog.selectedFiles().first();
}

Dialogs::SaveChoice QtDialogs::SaveFileName(QWidget* parent, const QString& title,
                                            const QString& folder, const QString& proposedName,
                                            const QStringList& filters,
                                            const QString& defaultSuffix) {
    const FocusReturn focus;
    QFileDialog dialog(parent, title, folder);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setNameFilters(filters);
    dialog.setDefaultSuffix(defaultSuffix);
    // A name typed without extension takes the extension of the file type the user chose, so a
    // page bitmap is not saved under a page file's name.
    if (!defaultSuffix.isEmpty()) {
        // The signal comes when a file type is picked, so until then the caller's suffix holds.
        // The dialog is also the connection's context, so the captured reference is not used after
        // it is gone.
        QObject::connect(
            &dialog, &QFileDialog::filterSelected, &dialog, [&dialog](const QString& filter) {
                // Takes the first extension of the filter: "Brevona Zel Page (*.dat)" gives "dat".
                // A filter such as "All files (*)" does not match and leaves the suffix as it was.
                static const QRegularExpression pattern(QStringLiteral("\\*\\.(\\w+)"));
                const QRegularExpressionMatch match = pattern.match(filter);
                if (match.hasMatch())
                    dialog.setDefaultSuffix(match.captured(1));
            });
    }
    // filePath puts the folder before a plain name, but returns an absolute name unchanged.
    if (!proposedName.isEmpty())
        dialog.selectFile(QDir(folder).filePath(proposedName));
    SaveChoice choice;
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return choice;
    choice.fileName = dialog.selectedFiles().first();
    // indexOf gives -1 for a filter that is not in the list, and max turns that into 0. With no
    // filters passed in, 0 is therefore not a usable index.
    choice.filterIndex =
        std::max(0, static_cast<int>(filters.indexOf(dialog.selectedNameFilter())));
    return choice;
}

bool QtDialogs::ChoosePrinter(QWidget* parent, QPrinter& printer) {
    const FocusReturn focus;
    // Asked while printing, when the print module is loaded already.
    QString problem;
    // The cast is unchecked: the module's function must have exactly the signature of
    // ChoosePrinterEntry.
    const auto choose = reinterpret_cast<ChoosePrinterEntry>(
        PrivateModuleEntry(QLatin1String(kPrintModuleName), kChoosePrinterEntry, &problem));
    // Without an entry the call is skipped and the result is false, which the caller cannot tell
    // from a cancelled dialog.
    return choose && choose(parent, printer);
}

} // namespace zel
