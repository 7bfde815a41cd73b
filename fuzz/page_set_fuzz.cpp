// Feeds arbitrary bytes to the set reader as a set file. Beyond "no crash, no sanitizer report",
// a set it accepts holds one page for each member of its "pages" object, each an absolute file
// path (never a resource), and survives writing and reading back unchanged; a refused set leaves
// the set given as it was.

#include "fuzz_checks.h"
#include "model/page_set.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <cstddef>
#include <cstdint>
#include <cstdlib>

namespace {

using zel::fuzz::Require;

void Write(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    Require(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    Require(file.write(bytes) == bytes.size());
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static QTemporaryDir folder;
    Require(folder.isValid());
    const QString path = folder.filePath(QStringLiteral("fuzz.zelset"));
    const QByteArray text(reinterpret_cast<const char*>(data), qsizetype(size));
    Write(path, text);

    zel::PageSet set;
    set.Assign(3, QStringLiteral("/kept.dat"));
    const zel::PageSet before = set;
    if (!zel::ReadPageSet(path, set).isEmpty()) {
        Require(set == before);
        return 0;
    }
    const QJsonObject pages = QJsonDocument::fromJson(text).object().value("pages").toObject();
    Require(set.AssignedPages().size() == pages.size());
    for (int number : set.AssignedPages()) {
        Require(set.PageFile(number).startsWith(QLatin1Char('/')));
    }
    const QString written = folder.filePath(QStringLiteral("written.zelset"));
    Require(zel::WritePageSet(written, set).isEmpty());
    zel::PageSet again;
    Require(zel::ReadPageSet(written, again).isEmpty());
    Require(again == set);
    return 0;
}
