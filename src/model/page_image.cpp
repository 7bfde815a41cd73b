#include "model/page_image.h"

#include "model/field_geometry.h"
#include "model/page.h"
#include "model/whole_file.h"

#include <QCryptographicHash>
#include <algorithm>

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
void DecodeField(QByteArrayView image, int kind, Page& page, const Report& report) {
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
                 const Report& report) {
    if (offset + kLabelText > image.size()) {
        return;
    }
    const int storedLength = Byte(image, offset + kLabelTextLength);
    const int length = storedLength == 0xFF ? 0 : storedLength;
    if (length > kMaxTextLength || offset + kLabelText + length > image.size()) {
        return;
    }
    if (length == 0) {
        if (report) {
            report(QStringLiteral("A free text label without text, at byte %1 of the page, was "
                                  "left out.")
                       .arg(offset));
        }
        return;
    }
    const int number = page.NextFreeLabelNumber();
    if (number == 0) {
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
    if (block.size() != kBlockSize) {
        const QString reason =
            QStringLiteral("it holds %1 bytes, not %2").arg(block.size()).arg(kBlockSize);
        block.clear();
        return {Outcome::Corrupted, reason};
    }
    if (!CheckPageFile(block)) {
        block.clear();
        return {Outcome::Corrupted, QStringLiteral("its digest does not match its content")};
    }
    return {};
}

void DecodePage(QByteArrayView image, Page& page, const TextMeasure& measure,
                const Report& report) {
    image = image.first(std::min<qsizetype>(image.size(), kImageSize));
    for (int kind = 0; kind < kKindRecordCount; ++kind) {
        const int record = KindRecordOffset(kind);
        if (record + kRecordTail > image.size()) {
            return;
        }
        if (Byte(image, record + kRecordLeft) < kEmptyLeft) {
            DecodeField(image, kind, page, report);
        }
    }
    // Labels are found by scanning: empty space is passed one byte at a time, a record (a label
    // or not) as a whole, so that nothing inside a damaged record is taken for a label.
    int offset = kLabelAreaOffset;
    while (offset < image.size()) {
        if (Byte(image, offset) < kEmptyLeft) {
            DecodeLabel(image, offset, page, measure, report);
            offset += kRecordSize;
        } else {
            ++offset;
        }
    }
}

} // namespace zel
