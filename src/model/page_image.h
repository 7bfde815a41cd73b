#pragma once

// The page block: the 4096-byte page image that the instrument reads, followed by a 16-byte MD5
// digest of its upper-case hexadecimal text. Page files hold exactly these 4112 bytes, and the
// upload writes them into the instrument unchanged.

#include "model/catalogue.h"
#include "model/element.h"

#include <QByteArray>
#include <QByteArrayView>

namespace zel {

class Page;

constexpr int kRecordSize = 28;
constexpr int kKindRecordCount = 100; // one record per kind number 0..99
constexpr int kDataAreaOffset = 0;
constexpr int kDataAreaSize = kKindRecordCount * kRecordSize;
constexpr int kLabelAreaOffset = kDataAreaOffset + kDataAreaSize;
constexpr int kLabelRecordCount = 20; // label numbers 1..20
constexpr int kLabelAreaSize = kLabelRecordCount * kRecordSize;
constexpr int kSpareAreaOffset = kLabelAreaOffset + kLabelAreaSize; // 0xFF up to the digest
constexpr int kImageSize = 4096;
constexpr int kSpareAreaSize = kImageSize - kSpareAreaOffset;
constexpr int kDigestOffset = kImageSize;
constexpr int kDigestSize = 16;
constexpr int kBlockSize = kImageSize + kDigestSize;
constexpr int kHexTextSize = 2 * kImageSize;

// A first byte (left) of this value or more marks an empty record.
constexpr int kEmptyLeft = 240;
// Every byte no record writes.
constexpr char kFillByte = char(0xFF);

// Offsets inside a kind record.
constexpr int kRecordLeft = 0;  // 1 byte
constexpr int kRecordTop = 1;   // 2 bytes, little-endian
constexpr int kRecordAttrs = 3; // 5 attribute bytes; kinds 15 and 60: 0, height, width, 0, 0
constexpr int kRecordAttrCount = 5;
constexpr int kRecordTail = kRecordAttrs + kRecordAttrCount;
// Offsets inside a label record.
constexpr int kLabelTextLength = 6; // 1 byte, 1..20
constexpr int kLabelText = 8;       // up to kMaxTextLength bytes, then 0xFF
constexpr int kMaxTextLength = kMaxFreeTextLength;

static_assert(kDataAreaSize == 2800);
static_assert(kLabelAreaOffset == 99 * kRecordSize + kRecordSize);
static_assert(kSpareAreaOffset == 3360 && kSpareAreaSize == 736);
static_assert(kBlockSize == 4112);
static_assert(kLabelText + kMaxTextLength == kRecordSize);

// Where the record of field kind `kind` (0..99) / label number `number` (1..20) starts.
constexpr int KindRecordOffset(int kind) {
    return kDataAreaOffset + kRecordSize * kind;
}
constexpr int LabelRecordOffset(int number) {
    return kLabelAreaOffset + kRecordSize * (number - 1);
}
static_assert(LabelRecordOffset(1) == 2800 && LabelRecordOffset(20) == 3332);

// Two upper-case hexadecimal digits per byte, high digit first, no separators.
QByteArray HexText(QByteArrayView bytes);

// The 16-byte MD5 digest of the hexadecimal text of `image`.
QByteArray PageDigest(QByteArrayView image);

// The 4112-byte page block of the page. Elements whose name is no field or label name are left
// out. A coordinate outside the page (no editor leaves one; placing and moving keep the corner
// on the page) is brought onto it first, left to 0..239 and top to 0..319, so that no record
// reads back as empty or off the page;
// an element that only passes the right or bottom edge keeps its place. The page itself is not
// changed.
QByteArray EncodePage(const Page& page);

// True when `bytes` is a sound page block: exactly 4112 bytes whose last 16 are the page digest
// of the 4096 before them. Anything else (a changed byte, a byte more or less) is refused.
bool CheckPageFile(QByteArrayView bytes);

// Why `bytes` are no sound page block ("it holds 100 bytes, not 4112", "its digest does not
// match its content"); "" when they are one.
QString PageBlockProblem(QByteArrayView bytes);

// A page file read from disk by ReadPageFile.
struct PageFileRead {
    enum class Outcome {
        Sound,      // the block holds the file's 4112 bytes, digest checked
        Unreadable, // missing or not permitted: nothing was read
        Corrupted,  // not a page file: no regular file, another size, or a wrong digest
    };
    Outcome outcome = Outcome::Sound;
    // Unreadable: the message naming the file. Corrupted: why, without the file's name ("it
    // holds 100 bytes, not 4112").
    QString reason;
};

// Reads the page file at `path` into `block`, which stays empty unless the file is sound. A
// folder, a device or a named pipe, and a file of another size than 4112 bytes, are refused
// before anything is read from them; at most 4113 bytes are ever read.
PageFileRead ReadPageFile(const QString& path, QByteArray& block);

// Adds the elements of a page image to `page`, which the caller has cleared: fields named AF01,
// AF02, ... in kind order, then labels AT01, AT02, ... in record order, each on top of those before
// it. Reads at most the first 4096 bytes of `image` and never past its end. A record whose kind or
// variant has no definition adds nothing: the lookup reports its message through `report` and
// the rest is read. A label record whose text would be longer than 20 bytes or run past the
// image is no label and is passed over as a whole; labels beyond the twentieth are dropped. A
// label of length 0 is left out and reported. A map or thermal assistant stored with a size
// outside its definition's limits is brought within them, then cut at the right and bottom page
// edges, as a resize on the canvas ends; a size within the limits stays, as every size the
// designer makes does. A top below the last row (319) reads as 319, where the
// encoder would put it. `measure` sizes the labels.
// `changes`, when given, hears one line for each element whose saved bytes would differ from
// those read (naming it and both values: "AF02 (kind 15): height 0 read as 120"), for each label
// record passed over, and for each run of bytes no element uses that are not 0xFF; when it hears
// nothing, EncodePage(page) gives back exactly `image`.
void DecodePage(QByteArrayView image, Page& page, const TextMeasure& measure,
                const Report& report = {}, const Report& changes = {});

} // namespace zel
