// Outside text as messages and log lines echo it.
#include "base/shown_input.h"
#include "model_test_support.h"

#include <gtest/gtest.h>

namespace zel {
namespace {

// Runs ShownInput over tables of input and expected echo, as UTF-16 text here and as raw bytes in
// the second test. Printable text passes unchanged, while control characters, direction overrides
// and broken encoding come out as escapes. Long text is cut at a default limit unless the caller
// lifts it.
TEST(ShownInput, EscapesWhatATerminalWouldActOnAndCutsLongText) {
    // Eighty characters still fit; the 81st is replaced by an ellipsis. The limit counts
    // characters, not UTF-16 units: 79 letters and one emoji take 81 units but stay whole.
    const QString eighty(80, QLatin1Char('k'));
    const struct {
        QString text;
        QString shown;
    } cases[] = {
        {QStringLiteral("page.dat"), QStringLiteral("page.dat")},
        {QStringLiteral("C:\\pages\\é ü"), QStringLiteral("C:\\pages\\é ü")},
        {QStringLiteral("a\x1b[2Jb\tc\nd"), QStringLiteral("a\\x1b[2Jb\\x09c\\x0ad")},
        {QStringLiteral("del\x7f c1\u0085"), QStringLiteral("del\\x7f c1\\x85")},
        {QStringLiteral("\u202Etxt.exe"), QStringLiteral("\\u202etxt.exe")},
        {QString(QChar(0xD800)) + QStringLiteral("abc"), QStringLiteral("\\ud800abc")},
        {eighty, eighty},
        {eighty + QStringLiteral("k"), eighty + QStringLiteral("…")},
        // A character outside the first plane is one character, never cut in half.
        {QString(79, QLatin1Char('k')) + QStringLiteral("\U0001F600\U0001F600"),
         QString(79, QLatin1Char('k')) + QStringLiteral("\U0001F600…")},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ShownInput(c.text), c.shown);
        // A lone surrogate has no UTF-8 form, so toUtf8() would put a replacement in its place and
        // the byte overload would see other text.
        if (c.text.isValidUtf16()) { // the same text as UTF-8 bytes
            EXPECT_EQ(ShownInput(QByteArrayView(c.text.toUtf8())), c.shown);
        }
    }
    // A limit of -1 means no cut.
    EXPECT_EQ(ShownInput(QString(100000, QLatin1Char('k')), -1).size(), 100000);
}

// Each undecodable byte is escaped by itself while valid sequences around it still decode: in the
// second case c3 a9 gives é, but the last c3 has no continuation byte.
TEST(ShownInput, BytesThatAreNoUtf8AreShownAsTheirValue) {
    const struct {
        QByteArray bytes;
        QString shown;
    } cases[] = {
        {"Zel\xff", QStringLiteral("Zel\\xff")},
        {"\xc3\xa9t\xc3", QStringLiteral("ét\\xc3")},        // cut sequence
        {"\xc0\xaf", QStringLiteral("\\xc0\\xaf")},          // overlong "/"
        {"\xed\xa0\x80", QStringLiteral("\\xed\\xa0\\x80")}, // an encoded surrogate
        {"V1.2\r", QStringLiteral("V1.2\\x0d")},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ShownInput(QByteArrayView(c.bytes)), c.shown);
    }
}

} // namespace
} // namespace zel
