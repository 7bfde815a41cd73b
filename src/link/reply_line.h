#pragma once

#include "link/serial_port.h"

#include <QByteArray>

namespace zel {

// Gathers the characters of the line into reply lines ended by CR LF. It never holds more than
// one line of kMaxReplyLine characters and its terminator, and searches each character for the
// line end once, so a device that floods or never ends its line costs neither memory nor time.
class ReplyLineBuffer {
public:
    enum class Take { Line, Incomplete, TooLong };

    // How many characters Append may take now; never 0 while TakeLine reports Incomplete.
    qsizetype Room() const { return kCapacity - mBuffer.size(); }
    // Adds characters; anything beyond Room() is dropped.
    void Append(const char* data, qsizetype size);

    // Line: line holds the next complete line without its CR LF, and it is removed.
    // Incomplete: no line end yet; the characters stay. TooLong: more than kMaxReplyLine
    // characters came without a line end; they are dropped.
    Take TakeLine(QByteArray& line);

    void Clear();
    qsizetype Size() const { return mBuffer.size(); }

private:
    static constexpr qsizetype kCapacity = kMaxReplyLine + 2;

    QByteArray mBuffer;
    qsizetype mSearched = 0; // leading characters already known to hold no CR LF
};

} // namespace zel
