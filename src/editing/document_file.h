#pragma once

// Which file the document in the window is kept in, and in what form. The window's title, "Save"
// (over that file, in its own form), the name a first save proposes and the questions before the
// document goes all follow it. A page is kept as a page block or as page JSON; a set of pages is
// a form of its own.

#include <QDateTime>
#include <QString>

namespace zel {

enum class DocumentForm {
    PageBlock, // the 4112 bytes of a page file (.dat)
    PageJson,  // the page as the JSON zelpage dump writes
    PageSet,   // a set of pages (.zelset)
};

struct DocumentFile {
    QString path; // empty until the document is opened from or saved to a file
    DocumentForm form = DocumentForm::PageBlock;

    bool IsNamed() const { return !path.isEmpty(); }
    bool IsSet() const { return form == DocumentForm::PageSet; }
    // The file's name without its folder, as the title shows it.
    QString Name() const;
    bool operator==(const DocumentFile&) const = default;
};

// The form a file of this name holds, told by its extension (case ignored): ".zelset" a set,
// ".json" a page in JSON, anything else a page block.
DocumentForm FormOfFile(const QString& path);
inline DocumentFile FileAt(const QString& path) {
    return {path, FormOfFile(path)};
}

// Whether the window opens a file of this name as its document when it is dropped on it: a page
// file (".dat") or a page set (".zelset"), case ignored.
bool IsDocumentFileName(const QString& path);

// The program's name alone while the document has no file; then "NAME[*] — Brevona ZelPages",
// where "[*]" stands for the mark the window shows while the document is unsaved. `part` (a set's
// destination being edited) follows the name: "NAME[*] (part) — Brevona ZelPages".
QString WindowTitleOf(const DocumentFile& file, const QString& part = {});

// The name a first save proposes, without extension: "PG-" for a page, "SET-" for a set, then the
// local date and time as YYYYMMDD-HHNN (24-hour clock), so names sort by date whatever the
// language: "PG-20240307-0905" at five past nine on 7 March 2024.
QString ProposedFileName(DocumentForm form, const QDateTime& now);

// A question about unsaved work as it is asked about this document: the page's question, or for a
// set the same words about "the page set".
QString UnsavedQuestionAbout(DocumentForm form, const QString& pageQuestion);

} // namespace zel
