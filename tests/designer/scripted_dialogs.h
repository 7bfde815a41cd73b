#pragma once

#include "designer/dialogs.h"

#include <QList>
#include <QPrinter>
#include <QString>
#include <QStringList>
#include <deque>

namespace zel::test {

// Answers the window's dialogs from a script and records every one it was shown, so tests can
// check the exact texts and that no unexpected box appeared.
class ScriptedDialogs final : public Dialogs {
public:
    struct Shown {
        QString kind; // "ask", "save?", "refuse", "warn", "error", "input", "open", "save", "print"
        QString text; // the question, message, prompt or dialog title
        QString title;
        QString folder;
        QStringList filters;
    };

    // Answers, used in order; when a queue is empty: No, cancel, empty text.
    std::deque<bool> answers;
    std::deque<QString> inputs;
    std::deque<QString> openNames;
    std::deque<SaveChoice> saveChoices;
    std::deque<SaveAnswer> saveAnswers; // when empty: Cancel
    // The questions before the window's document goes take these first; when empty they take the
    // next of `answers` (Yes or No), and with none of those No.
    std::deque<UnsavedAnswer> unsavedAnswers;
    // A print dialog answered with a name prints to that PDF file; with none it is cancelled.
    std::deque<QString> printFiles;
    // When set, the printer the pilot picks prints at this resolution on paper of this size.
    int printResolution = 0;
    QPageSize::PageSizeId printPaper = QPageSize::A4;

    QList<Shown> shown;

    bool Ask(QWidget*, const QString& question) override {
        shown.append({QStringLiteral("ask"), question, QStringLiteral("Confirmation"), {}, {}});
        if (answers.empty())
            return false;
        const bool answer = answers.front();
        answers.pop_front();
        return answer;
    }
    SaveAnswer AskToSave(QWidget*, const QString& question) override {
        shown.append({QStringLiteral("save?"), question, QStringLiteral("Confirmation"), {}, {}});
        if (saveAnswers.empty())
            return SaveAnswer::Cancel;
        const SaveAnswer answer = saveAnswers.front();
        saveAnswers.pop_front();
        return answer;
    }
    // Shown as "ask", as the two-button question it extends.
    UnsavedAnswer AskUnsaved(QWidget* parent, const QString& question) override {
        if (unsavedAnswers.empty())
            return Ask(parent, question) ? UnsavedAnswer::Yes : UnsavedAnswer::No;
        shown.append({QStringLiteral("ask"), question, QStringLiteral("Confirmation"), {}, {}});
        const UnsavedAnswer answer = unsavedAnswers.front();
        unsavedAnswers.pop_front();
        return answer;
    }
    void Refuse(QWidget*, const QString& text) override {
        shown.append({QStringLiteral("refuse"), text, {}, {}, {}});
    }
    void Warn(QWidget*, const QString& text) override {
        shown.append({QStringLiteral("warn"), text, {}, {}, {}});
    }
    void ShowError(QWidget*, const QString& text) override {
        shown.append({QStringLiteral("error"), text, {}, {}, {}});
    }
    // The text the last input box held at first.
    QString inputHeld;

    QString InputText(QWidget*, const QString& title, const QString& prompt,
                      const QString& held) override {
        shown.append({QStringLiteral("input"), prompt, title, {}, {}});
        inputHeld = held;
        if (inputs.empty())
            return QString();
        const QString text = inputs.front();
        inputs.pop_front();
        return text;
    }
    QString OpenFileName(QWidget*, const QString& title, const QString& folder,
                         const QStringList& filters) override {
        shown.append({QStringLiteral("open"), title, title, folder, filters});
        if (openNames.empty())
            return QString();
        const QString name = openNames.front();
        openNames.pop_front();
        return name;
    }
    SaveChoice SaveFileName(QWidget*, const QString& title, const QString& folder,
                            const QString& proposedName, const QStringList& filters,
                            const QString&) override {
        shown.append({QStringLiteral("save"), proposedName, title, folder, filters});
        if (saveChoices.empty())
            return {};
        const SaveChoice choice = saveChoices.front();
        saveChoices.pop_front();
        return choice;
    }

    // Records the file name the dialog proposes as its text and the document's name as its title.
    bool ChoosePrinter(QWidget*, QPrinter& printer) override {
        shown.append(
            {QStringLiteral("print"), printer.outputFileName(), printer.docName(), {}, {}});
        if (printFiles.empty())
            return false;
        printer.setOutputFormat(QPrinter::PdfFormat);
        if (printResolution != 0)
            printer.setResolution(printResolution);
        printer.setPageSize(QPageSize(printPaper));
        printer.setOutputFileName(printFiles.front());
        printFiles.pop_front();
        return true;
    }

    // Texts of the boxes of one kind, in order.
    QStringList Texts(const QString& kind) const {
        QStringList texts;
        for (const Shown& box : shown)
            if (box.kind == kind)
                texts.append(box.text);
        return texts;
    }
};

} // namespace zel::test
