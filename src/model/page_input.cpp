/*
 * Turns a path or raw bytes into a filled Page or a 4112-byte page block, and hands back "" or a
 * message for the user. Page file content has its size and digest checked before it is decoded,
 * while JSON is held to a size limit and then built by the JSON reader. LoadPage and LoadPageFrom
 * also turn the first report heard while decoding into a failure. By then the page already holds
 * whatever could be read, so a caller must not use the page when a message comes back.
 */
#include "model/page_input.h"

#include "base/shown_input.h"
#include "base/whole_file.h"
#include "model/messages.h"
#include "model/page.h"
#include "model/page_image.h"
#include "model/page_json.h"

#include <QFileInfo>

namespace zel {

// The last suffix decides: "plan.json.dat" is a page file, and a name without a suffix is Unknown.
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

namespace {

// Keeps the first message reading a page reports: a record the catalogue does not know would
// silently be missing from whatever the command makes of the page; the designer reports it too.
struct FirstMessage {
    QString text;
    Report Hear() {
        // The returned function holds `this`, so the FirstMessage must stay in place until
        // decoding ends. An empty `text` stands for "nothing heard yet".
        return [this](const QString& message) {
            if (text.isEmpty()) {
                text = message;
            }
        };
    }
    QString NamedBy(const QString& name) const {
        return text.isEmpty() ? QString() : ShownInput(name) + QStringLiteral(": ") + text;
    }
};

} // namespace

PageInputKind InputKindOfBytes(QByteArrayView bytes) {
    // The digest is tested before the first byte, since a sound block may itself begin with "{":
    // that is byte 123, a valid left of 123 in the record of kind 0.
    if (CheckPageFile(bytes)) {
        return PageInputKind::PageFile;
    }
    // JSON text starts with its object, perhaps after blanks or a byte order mark.
    for (const char byte : bytes) {
        if (byte == '{' || byte == '\xEF') {
            return PageInputKind::Json;
        }
        if (!QByteArrayView(" \t\r\n").contains(byte)) {
            break;
        }
    }
    // Empty or all-blank input ends here too, and so gets the message for a corrupted page file.
    return PageInputKind::PageFile;
}

QString LoadPageFrom(const QByteArray& bytes, PageInputKind kind, const QString& name, Page& page,
                     const TextMeasure& measure) {
    switch (kind) {
    case PageInputKind::PageFile: {
        FirstMessage report;
        const PageFileRead read = OpenPageBytes(bytes, page, measure, report.Hear());
        if (read.outcome != PageFileRead::Outcome::Sound) {
            return PageFileProblem(name, read);
        }
        return report.NamedBy(name);
    }
    case PageInputKind::Json: {
        // LoadPage limits a JSON file while reading it; this test covers bytes that came another
        // way. Exactly kMaxPageJsonSize bytes are still accepted.
        if (bytes.size() > kMaxPageJsonSize) {
            return QStringLiteral("%1: it is larger than %2 bytes")
                .arg(ShownInput(name))
                .arg(kMaxPageJsonSize);
        }
        const QString refusal = BuildPageFromJson(bytes, page, measure);
        return refusal.isEmpty() ? QString() : ShownInput(name) + QStringLiteral(": ") + refusal;
    }
    case PageInputKind::Unknown:
        break;
    }
    return QStringLiteral("%1: a page must be a page file (.dat) or a page in JSON (.json)")
        .arg(ShownInput(name));
}

QString ReadCheckedPageFile(const QString& path, QByteArray& block) {
    return PageFileProblem(path, ReadPageFile(path, block));
}

PageFileRead OpenPageFile(const QString& path, Page& page, const TextMeasure& measure,
                          const Report& report, const Report& changes) {
    QByteArray block;
    const PageFileRead read = ReadPageFile(path, block);
    if (read.outcome == PageFileRead::Outcome::Sound) {
        // The digest is cut off here; a sound block has 4112 bytes, so taking the first 4096 stays
        // in range.
        DecodePage(QByteArrayView(block).first(kImageSize), page, measure, report, changes);
    }
    return read;
}

PageFileRead OpenPageBytes(QByteArrayView bytes, Page& page, const TextMeasure& measure,
                           const Report& report, const Report& changes) {
    const QString reason = PageBlockProblem(bytes);
    if (!reason.isEmpty()) {
        return {PageFileRead::Outcome::Corrupted, reason};
    }
    DecodePage(bytes.first(kImageSize), page, measure, report, changes);
    return {};
}

QString PageFileProblem(const QString& path, const PageFileRead& read) {
    switch (read.outcome) {
    case PageFileRead::Outcome::Sound:
        return {};
    case PageFileRead::Outcome::Unreadable:
        // This reason already names the file, while the reason for a corrupted one does not and
        // gets the path put in front below.
        return read.reason;
    case PageFileRead::Outcome::Corrupted:
        break;
    }
    return QStringLiteral("%1: %2: %3")
        .arg(ShownInput(path), MessageText(kCorruptedPageFileMessage), read.reason);
}

QString LoadPage(const QString& path, Page& page, const TextMeasure& measure) {
    const PageInputKind kind = InputKindOf(path);
    if (kind == PageInputKind::PageFile) {
        FirstMessage report;
        const PageFileRead read = OpenPageFile(path, page, measure, report.Hear());
        if (read.outcome != PageFileRead::Outcome::Sound) {
            return PageFileProblem(path, read);
        }
        return report.NamedBy(path);
    }
    // For an unknown extension the file is not opened: `json` stays empty and LoadPageFrom answers
    // with the message about extensions.
    QByteArray json;
    if (kind == PageInputKind::Json) {
        const FileRead read = ReadFileWithin(path, kMaxPageJsonSize, json);
        if (!read.Ok()) {
            return read.message;
        }
    }
    return LoadPageFrom(json, kind, path, page, measure);
}

QString LoadPageBlock(const QString& path, QByteArray& block, const TextMeasure& measure) {
    if (InputKindOf(path) == PageInputKind::PageFile) {
        // The bytes are passed on without decoding, so the catalogue is not consulted here as it
        // is in LoadPage.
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
