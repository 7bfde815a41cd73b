// Feeds arbitrary bytes to the set reader as a set file. Beyond "no crash, no sanitizer report",
// a set it accepts holds one page for each member of its "pages" object and survives writing
// and reading back unchanged; a refused set leaves the set given as it was. Page files a set of
// the earlier form names are looked for in an empty folder, so only sets that keep their pages
// inside (or name none) are accepted.

#include "fuzz_checks.h"
#include "model/page_set.h"

#include <QByteArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSize>
#include <QTemporaryDir>
#include <cstddef>
#include <cstdint>

namespace {

using zel::fuzz::Require;

// Labels measured without fonts: the reader's rules only need a size.
QSize Measure(int textSize, const QByteArray& text) {
    return QSize(7 * int(text.size()) + textSize, 15 + 4 * textSize);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static QTemporaryDir folder;
    Require(folder.isValid());
    const QByteArray text(reinterpret_cast<const char*>(data), qsizetype(size));

    zel::PageSet set;
    set.SetPage(3, {});
    const zel::PageSet before = set;
    if (!zel::PageSetFromJson(text, QStringLiteral("fuzz"), folder.path(), set, Measure)
             .isEmpty()) {
        Require(set == before);
        return 0;
    }
    const QJsonObject pages = QJsonDocument::fromJson(text).object().value("pages").toObject();
    Require(set.AssignedPages().size() == pages.size());
    zel::PageSet again;
    Require(zel::PageSetFromJson(zel::PageSetToJson(set), QStringLiteral("written"), folder.path(),
                                 again, Measure)
                .isEmpty());
    Require(again == set);
    return 0;
}
