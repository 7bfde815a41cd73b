#include "model/page_image.h"

#include "model/page.h"

namespace zel {

QByteArray HexText(QByteArrayView bytes) { return bytes.toByteArray().toHex().toUpper(); }

QByteArray PageDigest(QByteArrayView) { return {}; }

QByteArray EncodePage(const Page&) { return {}; }

bool CheckPageFile(QByteArrayView) { return false; }

void DecodePage(QByteArrayView, Page&, const TextMeasure&, const Report&) {}

} // namespace zel
