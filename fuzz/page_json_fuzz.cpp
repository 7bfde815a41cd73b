// Feeds arbitrary text to the page JSON reader. Beyond "no crash, no sanitizer report", every
// page it accepts must settle after one dump: building the dump is accepted and gives the same
// page, whose dump is the same bytes.

#include "fuzz_checks.h"
#include "model/page.h"
#include "model/page_image.h"
#include "model/page_json.h"

#include <QByteArray>
#include <QSize>
#include <cstddef>
#include <cstdint>
#include <cstdlib>

using zel::fuzz::Measure;
using zel::fuzz::Require;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArray text(reinterpret_cast<const char*>(data), qsizetype(size));
    zel::Page page;
    if (!zel::BuildPageFromJson(text, page, Measure).isEmpty()) {
        return 0;
    }
    Require(page.Elements().size() <= zel::Page::kMaxFields + zel::Page::kMaxLabels);
    const QByteArray dump = zel::PageToJson(page);
    Require(zel::RebuildDifferences(page, Measure).isEmpty());
    zel::Page built;
    Require(zel::BuildPageFromJson(dump, built, Measure).isEmpty());
    Require(zel::PageToJson(built) == dump);
    Require(zel::EncodePage(built) == zel::EncodePage(page));
    return 0;
}
