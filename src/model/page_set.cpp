#include "model/page_set.h"

#include "base/shown_input.h"
#include "base/whole_file.h"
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

// A page file named in a set, as an absolute path: a relative name is beside the set file, also
// one starting with ":" (which Qt would take for a resource).
QString PathBeside(const QString& folder, const QString& name) {
    if (name.startsWith(QLatin1Char('/')))
        return QDir::cleanPath(name);
    return QDir::cleanPath(folder + QLatin1Char('/') + name);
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
    return mFiles == other.mFiles &&
           QJsonDocument(mOtherKeys).toJson(QJsonDocument::Compact) ==
               QJsonDocument(other.mOtherKeys).toJson(QJsonDocument::Compact);
}

QString PageSet::PageFile(int number) const {
    if (number < 1 || number > kDestinations)
        return {};
    return mFiles[number - 1];
}

void PageSet::Assign(int number, const QString& path) {
    if (number >= 1 && number <= kDestinations)
        mFiles[number - 1] = path;
}

QList<int> PageSet::AssignedPages() const {
    QList<int> numbers;
    for (int number = 1; number <= kDestinations; ++number) {
        if (!mFiles[number - 1].isEmpty())
            numbers.append(number);
    }
    return numbers;
}

QString ReadPageSet(const QString& path, PageSet& set) {
    // A set names twelve files at most: a page in JSON's limit is far more than it needs.
    QByteArray text;
    const FileRead read = ReadFileWithin(path, kMaxPageJsonSize, text);
    if (!read.Ok())
        return read.message;
    auto refuse = [&path](const QString& why) {
        return QStringLiteral("%1: not a page set: %2").arg(ShownInput(path), why);
    };

    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(text, &error);
    if (error.error != QJsonParseError::NoError)
        return refuse(QStringLiteral("%1 at byte %2").arg(error.errorString()).arg(error.offset));
    if (!document.isObject())
        return refuse(QStringLiteral("the file must hold a JSON object"));
    QJsonObject root = document.object();
    if (!root.value(kPagesKey).isObject())
        return refuse(QStringLiteral("\"pages\" must be an object of destination pages"));

    PageSet result;
    const QJsonObject pages = root.value(kPagesKey).toObject();
    const QString folder = QFileInfo(path).absolutePath();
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
        const QJsonValue file = pages.value(key);
        if (!file.isString() || file.toString().isEmpty()) {
            return refuse(
                QStringLiteral("destination page %1 needs the path of a page file").arg(number));
        }
        result.Assign(number, PathBeside(folder, file.toString()));
    }
    // Each key names a page, so a set is never read with fewer pages than its file gives.
    if (keys.size() != pages.size()) {
        return refuse(QStringLiteral("%1 destination pages were read of the %2 the file gives")
                          .arg(keys.size())
                          .arg(pages.size()));
    }
    root.remove(kPagesKey);
    result.SetOtherKeys(root);
    set = result;
    return {};
}

QString WritePageSet(const QString& path, const PageSet& set) {
    const QDir folder = QFileInfo(path).absoluteDir();
    // Written by hand so the pages keep destination order (QJsonObject sorts "10" before "2").
    QByteArray pages;
    for (int number : set.AssignedPages()) {
        const QString relative = folder.relativeFilePath(set.PageFile(number));
        const QByteArray file = QJsonDocument(QJsonArray{relative}).toJson(QJsonDocument::Compact);
        pages += (pages.isEmpty() ? "\n    \"" : ",\n    \"") + QByteArray::number(number) +
                 "\": " + file.mid(1, file.size() - 2);
    }
    QByteArray text = "{\n  \"pages\": {" + pages + (pages.isEmpty() ? "}" : "\n  }");
    const QJsonObject& others = set.OtherKeys();
    for (auto it = others.begin(); it != others.end(); ++it) {
        const QByteArray value =
            QJsonDocument(QJsonArray{it.value()}).toJson(QJsonDocument::Compact);
        const QByteArray key = QJsonDocument(QJsonArray{it.key()}).toJson(QJsonDocument::Compact);
        text += ",\n  " + key.mid(1, key.size() - 2) + ": " + value.mid(1, value.size() - 2);
    }
    text += "\n}\n";
    return WriteWholeFile(path, text);
}

} // namespace zel
