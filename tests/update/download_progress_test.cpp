#include "qstring_printer.h"
#include "update/download_progress.h"

#include <gtest/gtest.h>

namespace zel {
namespace {

TEST(ContentLength, ReadFromHeaderLines) {
    struct Case {
        QList<QByteArray> lines;
        qint32 length;
    };
    const Case cases[] = {
        {{"Content-Type: text/plain", "Content-Length: 2048"}, 2048},
        {{"content-length: 2048"}, 2048}, // any case
        {{"CONTENT-LENGTH:2048"}, 2048},
        {{"Content-Length:    77"}, 77},                    // blanks before the number
        {{"Content-Length: 10", "Content-Length: 20"}, 20}, // the last one wins
        {{"Content-Length: 10", "Content-Length: many"}, 0},
        {{"Content-Length: many"}, 0},
        {{"Content-Length: "}, 0},
        {{"Content-Length: -5"}, 0},         // no size
        {{"Content-Length: 4294967296"}, 0}, // does not fit in 32 bits
        {{"Content-Type: text/plain"}, 0},
        {{}, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ContentLengthFromHeaders(c.lines), c.length) << c.lines.join(" | ").constData();
}

TEST(DownloadProgress, PercentOfAnnouncedBody) {
    struct Case {
        qint64 bytes;
        qint32 length;
        const char* text;
    };
    const Case cases[] = {
        {1024, 2048, "Download in progress 50%"},
        {0, 2048, "Download in progress 0%"},
        {2048, 2048, "Download in progress 100%"},
        {5000, 2048, "Download in progress 100%"}, // never above 100
        {1, 200, "Download in progress 0%"},       // 0.5 rounds to even
        {3, 200, "Download in progress 2%"},       // 1.5 rounds to even
        {5, 200, "Download in progress 2%"},       // 2.5 rounds to even
        {1, 3, "Download in progress 33%"},
        {2, 3, "Download in progress 67%"},
        {1024, 0, ""}, // no announced size, no percentage
    };
    for (const Case& c : cases) {
        EXPECT_EQ(DownloadProgressText(c.bytes, c.length), QString::fromLatin1(c.text))
            << c.bytes << " of " << c.length;
    }
}

} // namespace
} // namespace zel
