#include "link/reply_line.h"

#include <algorithm>

namespace zel {

void ReplyLineBuffer::Append(const char* data, qsizetype size) {
    mBuffer.append(data, std::clamp<qsizetype>(size, 0, Room()));
}

ReplyLineBuffer::Take ReplyLineBuffer::TakeLine(QByteArray& line) {
    // A CR at the end of the part already searched may start the line end.
    const qsizetype end = mBuffer.indexOf("\r\n", std::max<qsizetype>(0, mSearched - 1));
    if (end >= 0) {
        line = mBuffer.left(end);
        mBuffer.remove(0, end + 2);
        mSearched = 0;
        return Take::Line;
    }
    mSearched = mBuffer.size();
    const qsizetype length = mBuffer.size() - (mBuffer.endsWith('\r') ? 1 : 0);
    if (length > kMaxReplyLine) {
        Clear();
        return Take::TooLong;
    }
    return Take::Incomplete;
}

void ReplyLineBuffer::Clear() {
    mBuffer.clear();
    mSearched = 0;
}

} // namespace zel
