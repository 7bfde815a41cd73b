#include "link/reply_line.h"

#include <QList>
#include <gtest/gtest.h>

namespace zel {
namespace {

// What the buffer makes of characters that come in pieces, as reads from a device bring them.
TEST(ReplyLineBuffer, LinesFromPieces) {
    const QByteArray long1024(1024, 'L');
    const struct {
        const char* what;
        QList<QByteArray> pieces;
        QList<QByteArray> lines; // taken after all pieces; "<too long>" for a dropped run
        qsizetype left;          // characters still held
    } cases[] = {
        {"two lines and a rest", {"$A*41\r\n$B", "*42\r\n$C"}, {"$A*41", "$B*42"}, 2},
        {"CR and LF in separate reads", {"$A*41\r", "\n"}, {"$A*41"}, 0},
        {"empty line", {"\r\n"}, {""}, 0},
        {"a line of 1024", {long1024.left(600), long1024.mid(600) + "\r", "\n"}, {long1024}, 0},
        {"1025 without an end", {long1024, "L"}, {"<too long>"}, 0},
        {"lone CRs count as characters", {QByteArray(1026, '\r')}, {"<too long>"}, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ReplyLineBuffer buffer;
        QList<QByteArray> lines;
        const auto takeAll = [&] {
            for (;;) {
                QByteArray line;
                const ReplyLineBuffer::Take take = buffer.TakeLine(line);
                if (take == ReplyLineBuffer::Take::Incomplete)
                    return;
                lines.append(take == ReplyLineBuffer::Take::Line ? line : "<too long>");
            }
        };
        for (const QByteArray& piece : c.pieces) {
            // Like the port: only what fits is taken, then lines are looked for.
            for (qsizetype at = 0; at < piece.size();) {
                const qsizetype n = std::min(buffer.Room(), piece.size() - at);
                ASSERT_GT(n, 0);
                buffer.Append(piece.constData() + at, n);
                at += n;
                takeAll();
            }
        }
        EXPECT_EQ(lines, c.lines);
        EXPECT_EQ(buffer.Size(), c.left);
    }
}

TEST(ReplyLineBuffer, NeverHoldsMoreThanOneLine) {
    ReplyLineBuffer buffer;
    const QByteArray flood(100'000, 'F');
    buffer.Append(flood.constData(), flood.size());
    EXPECT_EQ(buffer.Size(), kMaxReplyLine + 2);
    EXPECT_EQ(buffer.Room(), 0);
}

} // namespace
} // namespace zel
