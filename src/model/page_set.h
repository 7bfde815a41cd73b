#pragma once

// A page set: page files assigned to the instrument's destination pages, kept as a small JSON
// file (.zelset) that a pilot can read and diff:
//
//   {"pages": {"1": "thermal.dat", "4": "glide/start.dat"}}
//
// Paths are relative to the set file. Keys other than "pages" are kept as they are, so a set
// written by a later release survives a round trip through this one.

#include <QJsonObject>
#include <QList>
#include <QString>
#include <array>

namespace zel {

class PageSet {
public:
    static constexpr int kDestinations = 12; // destination pages 1 to 12

    // The page file of destination `number` (1..12), an absolute path; "" when none is assigned
    // or the number is out of range.
    QString PageFile(int number) const;
    // Assigns an absolute page file path to destination `number`; an empty path clears it.
    // Out of range: ignored.
    void Assign(int number, const QString& path);
    void Clear(int number) { Assign(number, QString()); }
    // The assigned destinations in ascending order.
    QList<int> AssignedPages() const;
    bool IsEmpty() const { return AssignedPages().isEmpty(); }

    // Keys of the set file other than "pages", kept for writing back.
    const QJsonObject& OtherKeys() const { return mOtherKeys; }
    void SetOtherKeys(const QJsonObject& keys) { mOtherKeys = keys; }

    // Equal files and equal other keys, compared as their JSON text: QJsonObject's own comparison
    // can tell a text read from a file from the same text read back after writing.
    bool operator==(const PageSet& other) const;

private:
    std::array<QString, kDestinations> mFiles;
    QJsonObject mOtherKeys;
};

// The destination page a text names as the set file writes it, "1" to "12" and nothing else (no
// sign, leading zero or space); 0 for any other text.
int DestinationNumberOf(const QString& text);

// Reads a set file into `set` (replaced), resolving its paths against the set file's folder.
// Returns "" or a one-line message that names the file: it cannot be read, is no JSON object,
// has no "pages" object, names a destination outside 1 to 12 or twice, or gives a page file
// that is no text or is empty. The page files themselves are not opened here.
QString ReadPageSet(const QString& path, PageSet& set);

// Writes `set` atomically, its paths relative to the set file's folder (with "/" between
// folders), pages in destination order. Returns "" or why the file could not be written.
QString WritePageSet(const QString& path, const PageSet& set);

} // namespace zel
