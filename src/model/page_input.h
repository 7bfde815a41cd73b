#pragma once

// Reading the pages that commands and page sets name (a page file or a page in JSON); results are
// written with base/whole_file.h.
// Every function returns "" on success or a one-line message for the user, which names the file.

#include "model/element.h"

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

// Fills `page` (empty on entry) from a page file or a page in JSON, by extension. A page file
// record whose kind or variant the catalogue lacks is refused with the lookup's message rather
// than left out. `measure` sizes the free text labels.
QString LoadPage(const QString& path, Page& page, const TextMeasure& measure);

// The 4112-byte page block of a page file (checked, as it is) or of a page in JSON (built and
// encoded).
QString LoadPageBlock(const QString& path, QByteArray& block, const TextMeasure& measure);

} // namespace zel
