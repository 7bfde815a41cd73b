// Feeds arbitrary bytes to the page file check and the page decoder. Beyond "no crash, no
// sanitizer report", it checks that a decoded page settles after one save: encoding it, decoding
// that block and encoding again gives the same block.

#include "model/page.h"
#include "model/page_image.h"

#include <QByteArray>
#include <QSize>
#include <cstddef>
#include <cstdint>
#include <cstdlib>

namespace {

QSize Measure(int textSize, const QByteArray& text) {
    return QSize(7 * int(text.size()) + textSize, 15 + 4 * textSize);
}

void Require(bool condition) {
    if (!condition) {
        std::abort();
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArrayView bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    const bool sound = zel::CheckPageFile(bytes);
    Require(!sound || size == std::size_t(zel::kBlockSize));

    int reports = 0;
    const zel::Report report = [&reports](const QString&) { ++reports; };
    zel::Page page;
    zel::DecodePage(bytes, page, Measure, report);
    Require(page.Elements().size() <= zel::Page::kMaxFields + zel::Page::kMaxLabels);

    const QByteArray first = zel::EncodePage(page);
    Require(first.size() == zel::kBlockSize && zel::CheckPageFile(first));
    zel::Page again;
    zel::DecodePage(first, again, Measure, report);
    Require(again.Elements().size() == page.Elements().size());
    Require(zel::EncodePage(again) == first);
    return 0;
}
