#pragma once

// Reading the pages that commands and page sets name (a page file or a page in JSON); results are
// written with base/whole_file.h.
// Every function returns "" on success or a one-line message for the user, which names the file.

#include "model/element.h"
#include "model/page_image.h"

#include <QByteArray>
#include <QString>

namespace zel {

class Page;

// What a command's input file holds, told by its extension (case ignored).
enum class PageInputKind { PageFile, Json, Unknown };
PageInputKind InputKindOf(const QString& path);

// Reads a page file into `block` and checks its digest; a file that is not a sound 4112-byte
// page block gives a message containing "Error on page file load. Page file corrupted" and why.
// Nothing but a regular file of that size is read.
QString ReadCheckedPageFile(const QString& path, QByteArray& block);

// Opens a page file: reads it as ReadPageFile does and, when it is sound, fills `page` (empty on
// entry) from it as DecodePage does, with its `report` and `changes`. Every reader of a page file
// (the designer, the set's pictures, the command line) opens it this way and words the outcome
// for its own user; PageFileProblem words it for a command.
PageFileRead OpenPageFile(const QString& path, Page& page, const TextMeasure& measure,
                          const Report& report = {}, const Report& changes = {});
// OpenPageFile of the bytes of a page file already read (from standard input): checked as
// ReadPageFile checks a file's content, then decoded.
PageFileRead OpenPageBytes(QByteArrayView bytes, Page& page, const TextMeasure& measure,
                           const Report& report = {}, const Report& changes = {});
// The one-line message for a page file that did not read as sound, naming the file.
QString PageFileProblem(const QString& path, const PageFileRead& read);

// What bytes read from a stream hold: a sound page block is a page file; text that starts (after
// blanks or a byte order mark) with "{" is a page in JSON; anything else is taken for a damaged
// page file.
PageInputKind InputKindOfBytes(QByteArrayView bytes);

// Fills `page` (empty on entry) from the bytes of a page file or a page in JSON, as LoadPage
// does; `name` names them in messages.
QString LoadPageFrom(const QByteArray& bytes, PageInputKind kind, const QString& name, Page& page,
                     const TextMeasure& measure);

// Fills `page` (empty on entry) from a page file or a page in JSON, by extension. A page file
// record whose kind or variant the catalogue lacks is refused with the lookup's message rather
// than left out. `measure` sizes the free text labels.
QString LoadPage(const QString& path, Page& page, const TextMeasure& measure);

// The 4112-byte page block of a page file (checked, as it is) or of a page in JSON (built and
// encoded).
QString LoadPageBlock(const QString& path, QByteArray& block, const TextMeasure& measure);

} // namespace zel
