#pragma once

// A page set: the pages of the instrument's destination pages, kept inside one JSON file
// (.zelset) that a pilot can read, diff and move alone:
//
//   {
//       "format": 2,
//       "pages": {
//           "1": {"elements": [...]},
//           "9": {"elements": [...]}
//       }
//   }
//
// Each page is the page JSON that `zelpage dump` prints. Sets of the earlier form, without
// "format", named page files instead (`.dat` or page JSON), relative to the set file:
//
//   {"pages": {"1": "thermal.dat", "4": "glide/start.json"}}
//
// They are still read, each page loaded from its file; a set is always written in the form
// above, and the page files are left as they are. Keys the reader does not know, beside "format"
// and "pages" and beside a page's "elements", are kept as they are, so a set written by a later
// release survives a round trip through this one.

#include "model/element.h"

#include <QByteArray>
#include <QJsonObject>
#include <QList>
#include <QString>
#include <array>
#include <optional>

namespace zel {

class Page;

class PageSet {
public:
    static constexpr int kDestinations = 12; // destination pages 1 to 12
    static constexpr int kFormat = 2;        // the "format" a set is written with

    // Whether destination `number` (1..12) holds a page; a page without elements counts.
    bool HasPage(int number) const;
    // The elements of destination `number`'s page in stacking order; none when it holds no page
    // or the number is out of range.
    const QList<Element>& Elements(int number) const;
    // Puts a page on destination `number`, replacing the one there (its kept keys go too).
    // `source` is where the page was read from, for showing it. Out of range: ignored.
    void SetPage(int number, const QList<Element>& elements, const QString& source = {});
    // Empties destination `number`.
    void Clear(int number);
    // The destinations holding a page, in ascending order.
    QList<int> AssignedPages() const;
    bool IsEmpty() const { return AssignedPages().isEmpty(); }

    // The file destination `number`'s page was read from: the page file an earlier set named or
    // a page was assigned from, or the set file itself for a page kept in it; "" when unknown.
    // Never written, and not compared.
    QString Source(int number) const;

    // Keys of a page's object other than "elements", kept for writing back.
    QJsonObject PageKeys(int number) const;
    void SetPageKeys(int number, const QJsonObject& keys);
    // Keys of the set file other than "format" and "pages", kept for writing back.
    const QJsonObject& OtherKeys() const { return mOtherKeys; }
    void SetOtherKeys(const QJsonObject& keys) { mOtherKeys = keys; }

    // Equal pages (elements and kept keys) and equal other keys; the sources do not count.
    bool operator==(const PageSet& other) const;

private:
    struct Destination {
        QList<Element> elements;
        QJsonObject keys;
        QString source;
    };
    std::array<std::optional<Destination>, kDestinations> mPages;
    QJsonObject mOtherKeys;
};

// A set file holds at most twelve pages in JSON, each far below this (a page with every field
// kind and twenty labels is some 30 KiB); a set of the earlier form only names files.
inline constexpr qint64 kMaxPageSetSize = 1024 * 1024;

// The destination page a text names as the set file writes it, "1" to "12" and nothing else (no
// sign, leading zero or space); 0 for any other text.
int DestinationNumberOf(const QString& text);

// Reads the set in `text` into `set` (replaced only on success). `name` is how messages name the
// set (its file, or "standard input"); the page files a set of the earlier form names are looked
// for from `folder`. Every page is built as `zelpage build` builds it (a page file is decoded as
// the designer opens it), with `measure` sizing the labels. Returns "" or a one-line message
// naming the set: it is larger than kMaxPageSetSize, no JSON object, of a "format" other than 2,
// has no "pages" object, names a destination outside 1 to 12 or twice, or a page is refused
// (named by its destination, with the page's own message).
QString PageSetFromJson(const QByteArray& text, const QString& name, const QString& folder,
                        PageSet& set, const TextMeasure& measure);

// Reads the set file at `path` (a regular file of at most kMaxPageSetSize bytes) as
// PageSetFromJson does, with the page files of an earlier set beside it.
QString ReadPageSet(const QString& path, PageSet& set, const TextMeasure& measure);

// Whether a set can keep `page`: "" or, naming it as `name`, the first element that `zelpage
// build` would refuse or make differently (only a damaged page file decodes into one), which
// the set could not give back once written.
QString CheckPageForSet(const Page& page, const QString& name, const TextMeasure& measure);

// Loads the page file or page in JSON at `path` into `page` (empty on entry) as a set keeps it:
// LoadPage, then CheckPageForSet. Returns "" or a one-line message naming the file.
QString LoadPageForSet(const QString& path, Page& page, const TextMeasure& measure);

// The set as its file holds it: "format", the pages in destination order, each as page JSON with
// its kept keys, then the other keys; indented UTF-8 ending in a newline. A page that `zelpage
// build` would refuse (only a damaged page file decodes into one) cannot be read back.
QByteArray PageSetToJson(const PageSet& set);

// Writes PageSetToJson(set) atomically. Returns "" or why the file could not be written.
QString WritePageSet(const QString& path, const PageSet& set);

} // namespace zel
