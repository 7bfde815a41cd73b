/*
 * Gives the commands one way to read and write, whether a path names a file or is "-" for a
 * standard stream. Most readers pass through FromFileOrInput, which either calls a reader that
 * takes the path or reads the console within a bound and parses the bytes. Problems come back as a
 * message and an empty string means success, so a caller must test the result before it uses the
 * output argument.
 */
#include "app/cli/cli_files.h"

#include "app/cli/cli_start.h"
#include "app/cli/console.h"
#include "base/whole_file.h"
#include "model/page.h"
#include "model/page_image.h"
#include "model/page_input.h"
#include "model/page_json.h"
#include "model/page_set.h"

#include <QDir>
#include <QFileInfo>
#include <algorithm>
#include <functional>

namespace zel {

namespace {

const QString kStandardInput = QStringLiteral("standard input");

// A page from standard input is a page file or a page in JSON: read within the larger bound.
constexpr qint64 kMaxPageInputSize = std::max<qint64>(kBlockSize, kMaxPageJsonSize);

// A named file is read by `fromFile`; standard input within `limit` bytes, then by `fromBytes`.
QString FromFileOrInput(const QString& path, qint64 limit, Console& console,
                        const std::function<QString()>& fromFile,
                        const std::function<QString(const QByteArray&)>& fromBytes) {
    if (path != QLatin1String("-")) {
        return fromFile();
    }
    QByteArray bytes;
    const QString problem = console.ReadInput(limit, bytes);
    // Parsing starts only after a successful read; otherwise the read's own message goes back and
    // fromBytes never runs.
    return problem.isEmpty() ? fromBytes(bytes) : problem;
}

} // namespace

bool IsStandardStream(const QString& path) {
    return path == QLatin1String("-");
}

QString InputName(const QString& path) {
    return IsStandardStream(path) ? kStandardInput : path;
}

QString LoadInputPage(const QString& path, Page& page, Console& console) {
    return FromFileOrInput(
        path, kMaxPageInputSize, console,
        [&] { return LoadPage(path, page, MeasureStartingGraphics); },
        [&](const QByteArray& bytes) {
            // With no file name to judge by, the kind is taken from the bytes.
            return LoadPageFrom(bytes, InputKindOfBytes(bytes), kStandardInput, page,
                                MeasureStartingGraphics);
        });
}

QString LoadInputBlock(const QString& path, QByteArray& block, Console& console) {
    return FromFileOrInput(
        path, kMaxPageInputSize, console,
        [&] { return LoadPageBlock(path, block, MeasureStartingGraphics); },
        [&](const QByteArray& bytes) {
            if (InputKindOfBytes(bytes) == PageInputKind::PageFile) {
                // A page file goes as it is, as a named one does.
                const QString reason = PageBlockProblem(bytes);
                // The bytes are passed on unchanged instead of being decoded and encoded again, so
                // what the caller gets is exactly what was piped in.
                if (reason.isEmpty()) {
                    block = bytes;
                    return QString();
                }
                return PageFileProblem(kStandardInput, {PageFileRead::Outcome::Corrupted, reason});
            }
            // Whatever was not recognised as a page file is tried as JSON, so unrecognisable input
            // gets the JSON reader's message. The block is assigned only on success.
            Page page;
            const QString problem = LoadPageFrom(bytes, PageInputKind::Json, kStandardInput, page,
                                                 MeasureStartingGraphics);
            if (problem.isEmpty()) {
                block = EncodePage(page);
            }
            return problem;
        });
}

QString ReadInputSet(const QString& path, PageSet& set, Console& console) {
    return FromFileOrInput(
        path, kMaxPageSetSize, console,
        [&] { return ReadPageSet(path, set, MeasureStartingGraphics); },
        [&](const QByteArray& bytes) {
            return PageSetFromJson(bytes, kStandardInput, QDir::currentPath(), set,
                                   MeasureStartingGraphics);
        });
}

QString ReadInputJson(const QString& path, QByteArray& json, Console& console) {
    if (IsStandardStream(path)) {
        return console.ReadInput(kMaxPageJsonSize, json);
    }
    return ReadFileWithin(path, kMaxPageJsonSize, json).message;
}

QString ReadPageFileOrSet(const QString& path, InputForm& form, QByteArray& bytes,
                          Console& console) {
    if (!IsStandardStream(path)) {
        // The ending is compared in lower case, so "A.ZELSET" is a set. Any other ending, even
        // .json, counts as a page file, and `bytes` is left as it was.
        form = QFileInfo(path).suffix().toLower() == QLatin1String("zelset") ? InputForm::Set
                                                                             : InputForm::PageFile;
        return {};
    }
    // The form is unknown until the bytes are in, so the read allows the larger of the two bounds.
    const QString problem = console.ReadInput(std::max(kMaxPageSetSize, kMaxPageInputSize), bytes);
    // JSON means a set here, while LoadInputPage takes it as a single page. The form is assigned
    // even when the read failed, so it counts only if the returned message is empty.
    form = InputKindOfBytes(bytes) == PageInputKind::Json ? InputForm::Set : InputForm::PageFile;
    return problem;
}

QString WriteOutput(const QString& path, const QByteArray& data, Console& console) {
    return IsStandardStream(path) ? console.WriteData(data) : WriteWholeFile(path, data);
}

} // namespace zel
