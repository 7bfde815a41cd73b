// Feeds arbitrary bytes to the page file check and the page decoder. Beyond "no crash, no
// sanitizer report", it checks that a decoded page settles after one save: encoding it, decoding
// that block and encoding again gives the same block; and it holds dump's promise: when reading
// reports no change and the page JSON builds every element back unchanged, building the JSON
// gives back the image read, byte for byte.

#include "fuzz_checks.h"
#include "model/page.h"
#include "model/page_image.h"
#include "model/page_json.h"

#include <QByteArray>
#include <QSize>
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>

using zel::fuzz::Measure;
using zel::fuzz::Require;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArrayView bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    const bool sound = zel::CheckPageFile(bytes);
    Require(!sound || size == std::size_t(zel::kBlockSize));

    int reports = 0;
    const zel::Report report = [&reports](const QString&) { ++reports; };
    int changes = 0;
    const zel::Report change = [&changes](const QString&) { ++changes; };
    zel::Page page;
    zel::DecodePage(bytes, page, Measure, report, change);
    Require(page.Elements().size() <= zel::Page::kMaxFields + zel::Page::kMaxLabels);

    const QByteArray first = zel::EncodePage(page);
    const QByteArrayView image = bytes.first(std::min<qsizetype>(bytes.size(), zel::kImageSize));
    if (reports == 0 && changes == 0) {
        Require(QByteArrayView(first).first(image.size()) == image);
        if (zel::RebuildDifferences(page, Measure).isEmpty()) {
            zel::Page built;
            Require(zel::BuildPageFromJson(zel::PageToJson(page), built, Measure).isEmpty());
            Require(zel::EncodePage(built) == first);
        }
    }
    Require(first.size() == zel::kBlockSize && zel::CheckPageFile(first));
    zel::Page again;
    zel::DecodePage(first, again, Measure, report);
    Require(again.Elements().size() == page.Elements().size());
    Require(zel::EncodePage(again) == first);
    return 0;
}
