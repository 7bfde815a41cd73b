#include "model/page_image.h"

#include "base/shown_input.h"
#include "base/whole_file.h"
#include "model/field_geometry.h"
#include "model/page.h"

#include <QCryptographicHash>
#include <QStringList>
#include <algorithm>
#include <optional>
#include <span>
#include <vector>

namespace zel {

namespace {

constexpr int kMapKind = 15;
constexpr int kThermalKind = 60;

int Byte(QByteArrayView bytes, int offset) {
    return static_cast<unsigned char>(bytes[offset]);
}

int Word(QByteArrayView bytes, int offset) {
    return Byte(bytes, offset) | Byte(bytes, offset + 1) << 8;
}

// One of the five attribute bytes of a record; 0xFF marks one the encoder left unwritten.
int AttributeByte(QByteArrayView bytes, int offset) {
    const int value = Byte(bytes, offset);
    return value == 0xFF ? 0 : value;
}

// An attribute byte that becomes a digit of an attribute string. No value above 9 comes from an
// attribute string; reading one as 0 keeps every attribute one digit long.
int DigitByte(QByteArrayView bytes, int offset) {
    const int value = Byte(bytes, offset);
    return value <= 9 ? value : 0;
}

void PutByte(QByteArray& image, int offset, int value) {
    image[offset] = char(value & 0xFF);
}

void PutWord(QByteArray& image, int offset, int value) {
    PutByte(image, offset, value);
    PutByte(image, offset + 1, value >> 8);
}

// A coordinate brought onto the page: a record holds a left of 0..239 (240 and more mark an
// empty record) and the instrument has no row beyond 319. An element that merely passes the
// right or bottom edge keeps its place, so that it reads back where it was on the screen.
int OnPage(int position, int pageSize) {
    return std::clamp(position, 0, pageSize - 1);
}

// The top of the record at `record`: a top below the page's last row (which the encoder never
// writes) is read as that row, so that the element shows where saving would put it.
int StoredTop(QByteArrayView image, int record) {
    return std::min(Word(image, record + kRecordTop), kPageHeight - 1);
}

// Where the decoder read what, kept only when the caller wants to hear what reading changed.
struct Reading {
    struct Found {
        QString name;
        int offset; // of the record the element was read from
    };
    std::vector<Found> found;
    // Records whose bytes the decoder passed over with a report or change line of their own.
    std::vector<std::pair<int, int>> explained; // offset, length
};

int DigitValue(char c) {
    return c >= '0' && c <= '9' ? c - '0' : 0;
}

int NumberAfter(const QString& name, const char* prefix) {
    if (name.size() != 4 || !name.startsWith(QLatin1String(prefix)) || !name.at(2).isDigit() ||
        !name.at(3).isDigit()) {
        return -1;
    }
    return name.mid(2).toInt();
}

void EncodeField(QByteArray& image, const Element& element) {
    if (element.kind < 0 || element.kind >= kKindRecordCount) {
        return;
    }
    const int record = KindRecordOffset(element.kind);
    PutByte(image, record + kRecordLeft, OnPage(element.left, kPageWidth));
    PutWord(image, record + kRecordTop, OnPage(element.top, kPageHeight));
    int offset = record + kRecordAttrs;
    if (element.kind == kMapKind || element.kind == kThermalKind) {
        // The resizable fields keep their size where the others keep their attribute digits;
        // one byte each holds every size the page allows.
        PutByte(image, offset++, 0);
        PutByte(image, offset++, std::clamp(element.height, 0, 255));
        PutByte(image, offset++, std::clamp(element.width, 0, 255));
    } else {
        for (int i = 0; i < std::min<int>(element.attributes.size(), kRecordAttrCount); ++i) {
            PutByte(image, offset++, DigitValue(element.attributes[i]));
        }
    }
    for (int i = int(element.attributes.size()); i < kRecordAttrCount; ++i) {
        PutByte(image, offset++, 0);
    }
}

void EncodeLabel(QByteArray& image, const Element& element, int number) {
    const QByteArray& attributes = element.attributes;
    auto digitAt = [&attributes](int position) {
        return position <= attributes.size() ? DigitValue(attributes[position - 1]) : 0;
    };
    // The two spare digits are always 0, which the instrument expects as 0xFF.
    auto spareAt = [&digitAt](int position) {
        const int digit = digitAt(position);
        return digit == 0 ? 0xFF : digit;
    };
    const int record = LabelRecordOffset(number);
    PutByte(image, record + kRecordLeft, OnPage(element.left, kPageWidth));
    PutWord(image, record + kRecordTop, OnPage(element.top, kPageHeight));
    PutByte(image, record + 3, digitAt(1));
    PutByte(image, record + 4, digitAt(2));
    PutByte(image, record + 5, spareAt(3));
    PutByte(image, record + kLabelTextLength, digitAt(4) * 10 + digitAt(5));
    PutByte(image, record + 7, spareAt(6));
    const QByteArray text = TextOf(element).left(kMaxTextLength);
    for (int i = 0; i < text.size(); ++i) {
        image[record + kLabelText + i] = text[i];
    }
}

// One kind record that is not empty. Adds nothing when the catalogue has no definition.
void DecodeField(QByteArrayView image, int kind, Page& page, const Report& report,
                 Reading* reading) {
    const int record = KindRecordOffset(kind);
    int b[kRecordAttrCount + 1];
    int digit[kRecordAttrCount + 1];
    for (int i = 1; i <= kRecordAttrCount; ++i) {
        b[i] = AttributeByte(image, record + kRecordAttrs + i - 1);
        digit[i] = DigitByte(image, record + kRecordAttrs + i - 1);
    }
    Element element;
    element.name = FieldName(page.NextFreeFieldNumber());
    element.kind = kind;
    int fixedLeft = kFreePosition;
    int fixedTop = kFreePosition;
    bool resizedOutsideLimits = false;
    if (IsGraphicKind(kind)) {
        // Looked up as stored, so that a variant no definition has is reported as it is.
        element.attributes = QByteArray::number(b[1]);
        const std::optional<int> index = FindGraphicDefinition(kind, element.attributes, report);
        if (!index) {
            if (reading) {
                reading->explained.push_back({record, kRecordTail});
            }
            return;
        }
        const GraphicFieldDefinition& definition = kGraphicFields[*index];
        if (definition.defaultWidth == 0) {
            element.width = definition.pictureWidth;
            element.height = definition.pictureHeight;
        } else {
            element.width = b[3];
            element.height = b[2];
            resizedOutsideLimits =
                element.width < definition.minWidth || element.width > definition.maxWidth ||
                element.height < definition.minHeight || element.height > definition.maxHeight;
        }
        fixedLeft = definition.fixedLeft;
        fixedTop = definition.fixedTop;
    } else {
        const std::optional<int> index = FindDataDefinition(kind, report);
        if (!index) {
            if (reading) {
                reading->explained.push_back({record, kRecordTail});
            }
            return;
        }
        element.attributes = DataFieldAttributes(digit[1], digit[2], digit[3], digit[4], digit[5]);
        const FieldGeometry geometry =
            ComputeFieldGeometry(kind, digit[1], digit[2], digit[4], digit[5]);
        element.width = geometry.width;
        element.height = geometry.height;
        fixedLeft = kDataFields[*index].fixedLeft;
        fixedTop = kDataFields[*index].fixedTop;
    }
    element.left = fixedLeft != kFreePosition ? fixedLeft : Byte(image, record + kRecordLeft);
    element.top = fixedTop != kFreePosition ? fixedTop : StoredTop(image, record);
    page.Add(element);
    if (reading) {
        reading->found.push_back({element.name, record});
    }
    if (resizedOutsideLimits) {
        // A size no map or thermal assistant can have (0 x 0 would be an invisible field that
        // still takes its kind's place) ends as a resize on the canvas ends. Any other size stays,
        // also past the right or bottom edge, where a drop may have left the field.
        page.FinishResize(element.name);
    }
}

// A label record at `offset` whose left is below 240. Adds nothing when it is no label: its text
// would be longer than 20 bytes or run past the image, or the page holds 20 labels already. A
// label without text, which nobody could see or click, is reported and left out.
void DecodeLabel(QByteArrayView image, int offset, Page& page, const TextMeasure& measure,
                 const Report& report, const Report& changes, Reading* reading) {
    const int recordEnd = std::min<int>(offset + kRecordSize, int(image.size()));
    auto skipped = [&](const QString& why) {
        if (reading) {
            reading->explained.push_back({offset, recordEnd - offset});
            changes(QStringLiteral("the free text label at byte %1 was skipped: %2")
                        .arg(offset)
                        .arg(why));
        }
    };
    if (offset + kLabelText > image.size()) {
        skipped(QStringLiteral("its record runs past the end of the page"));
        return;
    }
    const int storedLength = Byte(image, offset + kLabelTextLength);
    const int length = storedLength == 0xFF ? 0 : storedLength;
    if (length > kMaxTextLength) {
        skipped(QStringLiteral("its text length %1 is above %2").arg(length).arg(kMaxTextLength));
        return;
    }
    if (offset + kLabelText + length > image.size()) {
        skipped(QStringLiteral("its text runs past the end of the page"));
        return;
    }
    if (length == 0) {
        if (report) {
            report(QStringLiteral("A free text label without text, at byte %1 of the page, was "
                                  "left out.")
                       .arg(offset));
        }
        if (reading) {
            reading->explained.push_back({offset, kLabelText});
        }
        return;
    }
    const int number = page.NextFreeLabelNumber();
    if (number == 0) {
        skipped(QStringLiteral("the page holds %1 labels already").arg(kLabelRecordCount));
        return;
    }
    const QByteArray text = image.sliced(offset + kLabelText, length).toByteArray();
    const int textSize = DigitByte(image, offset + 3);
    const int textColour = DigitByte(image, offset + 4);
    Element element;
    element.name = LabelName(number);
    element.kind = kFreeTextKind;
    element.attributes = QByteArray::number(textSize) + QByteArray::number(textColour) +
                         QByteArray::number(DigitByte(image, offset + 5)) +
                         QByteArray::number(length).rightJustified(2, '0') +
                         QByteArray::number(DigitByte(image, offset + 7)) + text;
    const QSize size = measure ? measure(textSize, text) : QSize(0, 0);
    element.width = size.width();
    element.height = size.height();
    element.left = Byte(image, offset + kRecordLeft);
    element.top = StoredTop(image, offset);
    page.Add(element);
    if (reading) {
        reading->found.push_back({element.name, offset});
    }
}

// One value of a record as the decoder reads it: `size` bytes (1, or 2 for the top) at `at`.
struct RecordSlot {
    int at;
    int size;
    const char* what;
};

constexpr RecordSlot kDataFieldSlots[] = {
    {kRecordLeft, 1, "left"}, {kRecordTop, 2, "top"}, {3, 1, "size"}, {4, 1, "digits"},
    {5, 1, "reverse"},        {6, 1, "border"},       {7, 1, "label"}};
constexpr RecordSlot kResizableSlots[] = {{kRecordLeft, 1, "left"},  {kRecordTop, 2, "top"},
                                          {3, 1, "variant"},         {4, 1, "height"},
                                          {5, 1, "width"},           {6, 1, "attribute byte 4"},
                                          {7, 1, "attribute byte 5"}};
constexpr RecordSlot kGraphicSlots[] = {{kRecordLeft, 1, "left"},   {kRecordTop, 2, "top"},
                                        {3, 1, "variant"},          {4, 1, "attribute byte 2"},
                                        {5, 1, "attribute byte 3"}, {6, 1, "attribute byte 4"},
                                        {7, 1, "attribute byte 5"}};
constexpr RecordSlot kLabelSlots[] = {
    {kRecordLeft, 1, "left"},  {kRecordTop, 2, "top"},     {3, 1, "text size"},
    {4, 1, "colour"},          {5, 1, "attribute byte 3"}, {kLabelTextLength, 1, "text length"},
    {7, 1, "attribute byte 6"}};

int SlotValue(QByteArrayView bytes, int offset, const RecordSlot& slot) {
    return slot.size == 2 ? Word(bytes, offset + slot.at) : Byte(bytes, offset + slot.at);
}

// Where an unused byte lies, for the line that reports it.
QString PlaceOfByte(int offset) {
    if (offset < kLabelAreaOffset) {
        return QStringLiteral("the record of kind %1").arg(offset / kRecordSize);
    }
    return offset < kSpareAreaOffset ? QStringLiteral("the label area")
                                     : QStringLiteral("the spare area");
}

QString HexBytes(QByteArrayView bytes) {
    constexpr int kShown = 12;
    QString hex = QString::fromLatin1(
        bytes.first(std::min<qsizetype>(bytes.size(), kShown)).toByteArray().toHex(' ').toUpper());
    return bytes.size() > kShown ? hex + QStringLiteral(" …") : hex;
}

// Compares every byte the page would be saved with to the byte read, and reports each value
// that reading changed: one line per element naming both values, one per run of bytes no
// element uses, so that no line at all means saving gives back exactly `image`.
void ReportReadingChanges(QByteArrayView image, const Page& page, const Reading& reading,
                          const Report& changes) {
    const QByteArray saved = EncodePage(page).first(kImageSize);
    const int size = int(std::min<qsizetype>(image.size(), kImageSize));
    std::vector<bool> explained(size, false);
    auto explain = [&explained, size](int offset, int length) {
        for (int i = std::max(offset, 0); i < std::min(offset + length, size); ++i) {
            explained[i] = true;
        }
    };
    for (const auto& [offset, length] : reading.explained) {
        explain(offset, length);
    }
    for (const Reading::Found& found : reading.found) {
        const Element* element = page.Find(found.name);
        if (!element) {
            continue;
        }
        const bool label = element->kind == kFreeTextKind;
        std::span<const RecordSlot> recordSlots = kDataFieldSlots;
        if (label) {
            recordSlots = kLabelSlots;
        } else if (element->kind == kMapKind || element->kind == kThermalKind) {
            recordSlots = kResizableSlots;
        } else if (IsGraphicKind(element->kind)) {
            recordSlots = kGraphicSlots;
        }
        const int target = label ? LabelRecordOffset(NumberAfter(found.name, "AT")) : found.offset;
        const int textLength = label ? int(TextOf(*element).size()) : 0;
        explain(found.offset, kRecordTail + textLength);
        explain(target, kRecordTail + textLength);
        QStringList differences;
        for (const RecordSlot& slot : recordSlots) {
            const int read = SlotValue(image, found.offset, slot);
            const int written = SlotValue(saved, target, slot);
            if (read != written) {
                differences << QStringLiteral("%1 %2 read as %3")
                                   .arg(QLatin1String(slot.what))
                                   .arg(read)
                                   .arg(written);
            }
        }
        const QByteArrayView readText = image.sliced(found.offset + kLabelText, textLength);
        const QByteArrayView savedText =
            QByteArrayView(saved).sliced(target + kLabelText, textLength);
        if (readText != savedText) {
            differences << QStringLiteral("text \"%1\" read as \"%2\"")
                               .arg(ShownInput(readText), ShownInput(savedText));
        }
        if (target != found.offset) {
            differences << QStringLiteral("its record at byte %1 moves to byte %2")
                               .arg(found.offset)
                               .arg(target);
        }
        if (!differences.isEmpty()) {
            const QString what = label ? QStringLiteral("free text label")
                                       : QStringLiteral("kind %1").arg(element->kind);
            changes(QStringLiteral("%1 (%2): %3")
                        .arg(found.name, what, differences.join(QStringLiteral(", "))));
        }
    }
    // Bytes no element uses are saved as 0xFF; each run of others is reported where it lies.
    for (int i = 0; i < size;) {
        if (explained[i] || image[i] == saved[i]) {
            ++i;
            continue;
        }
        int end = i + 1;
        while (end < size && !explained[end] && image[end] != saved[end] &&
               PlaceOfByte(end) == PlaceOfByte(i)) {
            ++end;
        }
        changes(QStringLiteral("bytes %1 to %2 in %3, which no element uses, hold %4 where "
                               "saving writes FF")
                    .arg(i)
                    .arg(end - 1)
                    .arg(PlaceOfByte(i), HexBytes(image.sliced(i, end - i))));
        i = end;
    }
}

} // namespace

QByteArray HexText(QByteArrayView bytes) {
    static constexpr char kDigits[] = "0123456789ABCDEF";
    QByteArray text(2 * bytes.size(), Qt::Uninitialized);
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        const auto byte = static_cast<unsigned char>(bytes[i]);
        text[2 * i] = kDigits[byte >> 4];
        text[2 * i + 1] = kDigits[byte & 0x0F];
    }
    return text;
}

QByteArray PageDigest(QByteArrayView image) {
    return QCryptographicHash::hash(HexText(image), QCryptographicHash::Md5);
}

QByteArray EncodePage(const Page& page) {
    QByteArray image(kImageSize, kFillByte);
    for (const Element& element : page.Elements()) {
        const int fieldNumber = NumberAfter(element.name, "AF");
        const int labelNumber = NumberAfter(element.name, "AT");
        if (fieldNumber >= 1 && fieldNumber <= Page::kMaxFields) {
            EncodeField(image, element);
        } else if (labelNumber >= 1 && labelNumber <= kLabelRecordCount) {
            EncodeLabel(image, element, labelNumber);
        }
    }
    return image + PageDigest(image);
}

bool CheckPageFile(QByteArrayView bytes) {
    return bytes.size() == kBlockSize &&
           PageDigest(bytes.first(kImageSize)) == bytes.sliced(kDigestOffset, kDigestSize);
}

PageFileRead ReadPageFile(const QString& path, QByteArray& block) {
    using Outcome = PageFileRead::Outcome;
    const FileRead read = ReadFileWithin(path, kBlockSize, block);
    switch (read.failure) {
    case FileReadFailure::None:
        break;
    case FileReadFailure::Unreadable:
        return {Outcome::Unreadable, read.message};
    case FileReadFailure::NotAFile:
    case FileReadFailure::TooLarge:
        return {Outcome::Corrupted, read.reason};
    }
    const QString reason = PageBlockProblem(block);
    if (!reason.isEmpty()) {
        block.clear();
        return {Outcome::Corrupted, reason};
    }
    return {};
}

QString PageBlockProblem(QByteArrayView bytes) {
    if (bytes.size() != kBlockSize) {
        return QStringLiteral("it holds %1 bytes, not %2").arg(bytes.size()).arg(kBlockSize);
    }
    if (!CheckPageFile(bytes)) {
        return QStringLiteral("its digest does not match its content");
    }
    return {};
}

void DecodePage(QByteArrayView image, Page& page, const TextMeasure& measure, const Report& report,
                const Report& changes) {
    std::optional<Reading> reading;
    if (changes) {
        reading.emplace();
    }
    image = image.first(std::min<qsizetype>(image.size(), kImageSize));
    for (int kind = 0; kind < kKindRecordCount; ++kind) {
        const int record = KindRecordOffset(kind);
        if (record + kRecordTail > image.size()) {
            break;
        }
        if (Byte(image, record + kRecordLeft) < kEmptyLeft) {
            DecodeField(image, kind, page, report, reading ? &*reading : nullptr);
        }
    }
    // Labels are found by scanning: empty space is passed one byte at a time, a record (a label
    // or not) as a whole, so that nothing inside a damaged record is taken for a label.
    int offset = kLabelAreaOffset;
    while (offset < image.size()) {
        if (Byte(image, offset) < kEmptyLeft) {
            DecodeLabel(image, offset, page, measure, report, changes,
                        reading ? &*reading : nullptr);
            offset += kRecordSize;
        } else {
            ++offset;
        }
    }
    if (reading) {
        ReportReadingChanges(image, page, *reading, changes);
    }
}

} // namespace zel
