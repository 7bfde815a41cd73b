#include "model/page_input.h"

#include "base/shown_input.h"
#include "base/whole_file.h"
#include "model/messages.h"
#include "model/page.h"
#include "model/page_image.h"
#include "model/page_json.h"

#include <QFileInfo>

namespace zel {

PageInputKind InputKindOf(const QString& path) {
    const QString suffix = QFileInfo(path).suffix().toLower();
    if (suffix == QLatin1String("dat")) {
        return PageInputKind::PageFile;
    }
    if (suffix == QLatin1String("json")) {
        return PageInputKind::Json;
    }
    return PageInputKind::Unknown;
}

QString ReadCheckedPageFile(const QString& path, QByteArray& block) {
    return PageFileProblem(path, ReadPageFile(path, block));
}

PageFileRead OpenPageFile(const QString& path, Page& page, const TextMeasure& measure,
                          const Report& report, const Report& changes) {
    QByteArray block;
    const PageFileRead read = ReadPageFile(path, block);
    if (read.outcome == PageFileRead::Outcome::Sound) {
        DecodePage(QByteArrayView(block).first(kImageSize), page, measure, report, changes);
    }
    return read;
}

QString PageFileProblem(const QString& path, const PageFileRead& read) {
    switch (read.outcome) {
    case PageFileRead::Outcome::Sound:
        return {};
    case PageFileRead::Outcome::Unreadable:
        return read.reason;
    case PageFileRead::Outcome::Corrupted:
        break;
    }
    return QStringLiteral("%1: %2: %3")
        .arg(ShownInput(path), QString::fromUtf8(kCorruptedPageFileMessage), read.reason);
}

QString LoadPage(const QString& path, Page& page, const TextMeasure& measure) {
    switch (InputKindOf(path)) {
    case PageInputKind::PageFile: {
        // A record the catalogue does not know would silently be missing from whatever the
        // command makes of the page; the designer reports it too.
        QString problem;
        const PageFileRead read =
            OpenPageFile(path, page, measure, [&problem](const QString& message) {
                if (problem.isEmpty()) {
                    problem = message;
                }
            });
        if (read.outcome != PageFileRead::Outcome::Sound) {
            return PageFileProblem(path, read);
        }
        return problem.isEmpty() ? QString() : ShownInput(path) + QStringLiteral(": ") + problem;
    }
    case PageInputKind::Json: {
        QByteArray json;
        const FileRead read = ReadFileWithin(path, kMaxPageJsonSize, json);
        if (!read.Ok()) {
            return read.message;
        }
        const QString refusal = BuildPageFromJson(json, page, measure);
        return refusal.isEmpty() ? QString() : ShownInput(path) + QStringLiteral(": ") + refusal;
    }
    case PageInputKind::Unknown:
        break;
    }
    return QStringLiteral("%1: a page must be a page file (.dat) or a page in JSON (.json)")
        .arg(ShownInput(path));
}

QString LoadPageBlock(const QString& path, QByteArray& block, const TextMeasure& measure) {
    if (InputKindOf(path) == PageInputKind::PageFile) {
        return ReadCheckedPageFile(path, block);
    }
    Page page;
    const QString problem = LoadPage(path, page, measure);
    if (problem.isEmpty()) {
        block = EncodePage(page);
    }
    return problem;
}

} // namespace zel
