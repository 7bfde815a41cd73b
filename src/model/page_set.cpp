#include "model/page_set.h"

#include "base/shown_input.h"
#include "base/whole_file.h"
#include "model/page.h"
#include "model/page_input.h"
#include "model/page_json.h"

#include <QDir>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonValue>
#include <QStringList>
#include <algorithm>

namespace zel {

namespace {

const QString kPagesKey = QStringLiteral("pages");
const QString kFormatKey = QStringLiteral("format");

// The member names of the top-level "pages" object, in the order the text gives them, duplicates
// included (a JSON parser keeps only the last of equal names). `text` must be valid JSON.
class PagesKeyScanner {
public:
    explicit PagesKeyScanner(const QByteArray& text) : mText(text) {}

    QStringList Keys() {
        // The parser reads a text that starts with a UTF-8 byte order mark as if it had none.
        if (mText.startsWith("\xEF\xBB\xBF"))
            mPos = 3;
        Value(0, false);
        return mKeys;
    }

private:
    char Peek() const { return mPos < mText.size() ? mText[mPos] : '\0'; }

    void Space() {
        while (mPos < mText.size() && QByteArrayView(" \t\r\n").contains(mText[mPos]))
            ++mPos;
    }

    QString String() {
        const qsizetype start = mPos++;
        while (mPos < mText.size() && mText[mPos] != '"')
            mPos += mText[mPos] == '\\' ? 2 : 1;
        ++mPos;
        // Escapes are undone by the parser itself.
        const QByteArray quoted = '[' + mText.mid(start, mPos - start) + ']';
        return QJsonDocument::fromJson(quoted).array().at(0).toString();
    }

    void Value(int depth, bool collect) {
        Space();
        switch (Peek()) {
        case '{':
            ++mPos;
            for (Space(); Peek() != '}' && mPos < mText.size(); Space()) {
                if (Peek() == ',') {
                    ++mPos;
                    continue;
                }
                const QString name = String();
                if (collect)
                    mKeys.append(name);
                Space();
                ++mPos; // ':'
                Value(depth + 1, depth == 0 && name == kPagesKey);
            }
            ++mPos;
            break;
        case '[':
            ++mPos;
            for (Space(); Peek() != ']' && mPos < mText.size(); Space()) {
                if (Peek() == ',')
                    ++mPos;
                else
                    Value(depth + 1, false);
            }
            ++mPos;
            break;
        case '"':
            String();
            break;
        default:
            while (mPos < mText.size() && !QByteArrayView(",}] \t\r\n").contains(mText[mPos]))
                ++mPos;
        }
    }

    const QByteArray& mText;
    qsizetype mPos = 0;
    QStringList mKeys;
};

// A page file named in a set of the earlier form, as an absolute path: a relative name is beside
// the set file, also one starting with ":" (which Qt would take for a resource).
QString PathBeside(const QString& folder, const QString& name) {
    if (name.startsWith(QLatin1Char('/')))
        return QDir::cleanPath(name);
    return QDir::cleanPath(folder + QLatin1Char('/') + name);
}

// A JSON value on one line, as the set file writes the keys it keeps.
QByteArray CompactValue(const QJsonValue& value) {
    const QByteArray text = QJsonDocument(QJsonArray{value}).toJson(QJsonDocument::Compact);
    return text.mid(1, text.size() - 2);
}

// A page of a set in the current form: its object is the page JSON, and its other keys are kept.
QString ReadKeptPage(const QJsonValue& value, Page& page, QJsonObject& keys,
                     const TextMeasure& measure) {
    if (!value.isObject())
        return QStringLiteral("must be a page: an object with \"elements\"");
    keys = value.toObject();
    QJsonObject elements;
    if (keys.contains(QLatin1String(json_key::kElements)))
        elements.insert(QLatin1String(json_key::kElements),
                        keys.take(QLatin1String(json_key::kElements)));
    return BuildPageFromObject(elements, page, measure);
}

// A page of a set of the earlier form: the path of a page file or a page in JSON.
QString ReadNamedPage(const QJsonValue& value, const QString& folder, Page& page, QString& source,
                      const TextMeasure& measure) {
    if (!value.isString() || value.toString().isEmpty()) {
        return value.isObject() ? QStringLiteral("a page kept in the set needs \"format\": %1")
                                      .arg(PageSet::kFormat)
                                : QStringLiteral("needs the path of a page file");
    }
    source = PathBeside(folder, value.toString());
    return LoadPageForSet(source, page, measure);
}

} // namespace

int DestinationNumberOf(const QString& text) {
    bool isNumber = false;
    const int number = text.toInt(&isNumber);
    if (!isNumber || text != QString::number(number) || number < 1 ||
        number > PageSet::kDestinations)
        return 0;
    return number;
}

bool PageSet::operator==(const PageSet& other) const {
    const auto text = [](const QJsonObject& object) {
        return QJsonDocument(object).toJson(QJsonDocument::Compact);
    };
    for (int i = 0; i < kDestinations; ++i) {
        const std::optional<Destination>& mine = mPages[i];
        const std::optional<Destination>& theirs = other.mPages[i];
        if (mine.has_value() != theirs.has_value())
            return false;
        if (mine && (mine->elements != theirs->elements || text(mine->keys) != text(theirs->keys)))
            return false;
    }
    // QJsonObject's own comparison can tell a text read from a file from the same text read back
    // after writing.
    return text(mOtherKeys) == text(other.mOtherKeys);
}

bool PageSet::HasPage(int number) const {
    return number >= 1 && number <= kDestinations && mPages[number - 1].has_value();
}

const QList<Element>& PageSet::Elements(int number) const {
    static const QList<Element> kNone;
    return HasPage(number) ? mPages[number - 1]->elements : kNone;
}

void PageSet::SetPage(int number, const QList<Element>& elements, const QString& source) {
    if (number >= 1 && number <= kDestinations)
        mPages[number - 1] = Destination{elements, {}, source};
}

void PageSet::Clear(int number) {
    if (number >= 1 && number <= kDestinations)
        mPages[number - 1].reset();
}

QList<int> PageSet::AssignedPages() const {
    QList<int> numbers;
    for (int number = 1; number <= kDestinations; ++number) {
        if (mPages[number - 1])
            numbers.append(number);
    }
    return numbers;
}

QString PageSet::Source(int number) const {
    return HasPage(number) ? mPages[number - 1]->source : QString();
}

QJsonObject PageSet::PageKeys(int number) const {
    return HasPage(number) ? mPages[number - 1]->keys : QJsonObject();
}

void PageSet::SetPageKeys(int number, const QJsonObject& keys) {
    if (HasPage(number))
        mPages[number - 1]->keys = keys;
}

QString PageSetFromJson(const QByteArray& text, const QString& name, const QString& folder,
                        PageSet& set, const TextMeasure& measure) {
    auto refuse = [&name](const QString& why) {
        return QStringLiteral("%1: not a page set: %2").arg(ShownInput(name), why);
    };
    if (text.size() > kMaxPageSetSize)
        return refuse(QStringLiteral("it is larger than %1 bytes").arg(kMaxPageSetSize));

    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(text, &error);
    if (error.error != QJsonParseError::NoError)
        return refuse(QStringLiteral("%1 at byte %2").arg(error.errorString()).arg(error.offset));
    if (!document.isObject())
        return refuse(QStringLiteral("the file must hold a JSON object"));
    QJsonObject root = document.object();
    const QJsonValue format = root.take(kFormatKey);
    const bool keptInside = !format.isUndefined();
    if (keptInside && !(format.isDouble() && format.toDouble() == PageSet::kFormat)) {
        const double number = format.toDouble();
        return refuse(format.isDouble() && number > PageSet::kFormat && number == int(number)
                          ? QStringLiteral("it is of format %1, written by a later release; "
                                           "this one reads format %2")
                                .arg(int(number))
                                .arg(PageSet::kFormat)
                          : QStringLiteral("\"format\" must be %1").arg(PageSet::kFormat));
    }
    if (!root.value(kPagesKey).isObject())
        return refuse(QStringLiteral("\"pages\" must be an object of destination pages"));

    PageSet result;
    const QJsonObject pages = root.take(kPagesKey).toObject();
    const QStringList keys = PagesKeyScanner(text).Keys();
    QList<int> seen;
    for (const QString& key : keys) {
        const int number = DestinationNumberOf(key);
        if (number == 0) {
            return refuse(QStringLiteral("destination page \"%1\" is not 1 to %2")
                              .arg(ShownInput(key))
                              .arg(PageSet::kDestinations));
        }
        if (seen.contains(number))
            return refuse(QStringLiteral("destination page %1 is given twice").arg(number));
        seen.append(number);
        Page page;
        QJsonObject pageKeys;
        QString source = name;
        const QString problem =
            keptInside ? ReadKeptPage(pages.value(key), page, pageKeys, measure)
                       : ReadNamedPage(pages.value(key), folder, page, source, measure);
        if (!problem.isEmpty())
            return refuse(QStringLiteral("destination page %1: %2").arg(number).arg(problem));
        result.SetPage(number, page.Elements(), source);
        result.SetPageKeys(number, pageKeys);
    }
    // Each key names a page, so a set is never read with fewer pages than its file gives.
    if (keys.size() != pages.size()) {
        return refuse(QStringLiteral("%1 destination pages were read of the %2 the file gives")
                          .arg(keys.size())
                          .arg(pages.size()));
    }
    result.SetOtherKeys(root);
    set = result;
    return {};
}

QString CheckPageForSet(const Page& page, const QString& name, const TextMeasure& measure) {
    // A set keeps the page as build reads it back: what build refuses or makes differently
    // would be lost, or refuse the whole set, when the set is read again.
    const QStringList differences = RebuildDifferences(page, measure);
    return differences.isEmpty()
               ? QString()
               : ShownInput(name) + QStringLiteral(": ") + differences.constFirst();
}

QString LoadPageForSet(const QString& path, Page& page, const TextMeasure& measure) {
    const QString problem = LoadPage(path, page, measure);
    return problem.isEmpty() ? CheckPageForSet(page, path, measure) : problem;
}

QString ReadPageSet(const QString& path, PageSet& set, const TextMeasure& measure) {
    QByteArray text;
    const FileRead read = ReadFileWithin(path, kMaxPageSetSize, text);
    if (!read.Ok())
        return read.message;
    return PageSetFromJson(text, path, QFileInfo(path).absolutePath(), set, measure);
}

QByteArray PageSetToJson(const PageSet& set) {
    // Written by hand so the pages keep destination order (QJsonObject sorts "10" before "2").
    QByteArray pages;
    for (int number : set.AssignedPages()) {
        QJsonArray elements;
        for (const Element& element : set.Elements(number))
            elements.append(ElementToJson(element));
        QJsonObject page = set.PageKeys(number);
        page.insert(QLatin1String(json_key::kElements), elements);
        QByteArray text = QJsonDocument(page).toJson(QJsonDocument::Indented).trimmed();
        text.replace('\n', "\n        ");
        pages += (pages.isEmpty() ? "\n        \"" : ",\n        \"") + QByteArray::number(number) +
                 "\": " + text;
    }
    QByteArray text = "{\n    \"format\": " + QByteArray::number(PageSet::kFormat) +
                      ",\n    \"pages\": {" + pages + (pages.isEmpty() ? "}" : "\n    }");
    const QJsonObject& others = set.OtherKeys();
    for (auto it = others.begin(); it != others.end(); ++it)
        text += ",\n    " + CompactValue(it.key()) + ": " + CompactValue(it.value());
    return text + "\n}\n";
}

QString WritePageSet(const QString& path, const PageSet& set) {
    return WriteWholeFile(path, PageSetToJson(set));
}

} // namespace zel
