#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

namespace zel {

// The size a server announced, from its response header lines ("Name: value", without line
// ends). A line counts when its upper-case form contains "CONTENT-LENGTH:"; its value is the text
// after the first ':' read as a decimal number, blanks before it allowed. When several lines
// count, the last one wins. A value that is not a number, is negative or does not fit in 32
// bits gives 0, which means "announced nothing".
qint32 ContentLengthFromHeaders(const QList<QByteArray>& headerLines);

// The progress line while the versions file arrives: "Download in progress " + percent + "%",
// percent = bytesReceived × (100 / contentLength) rounded to the nearest integer (ties to even)
// and never above 100. bytesReceived counts body bytes only. Empty when contentLength is 0 or
// less: without an announced size there is no percentage.
QString DownloadProgressText(qint64 bytesReceived, qint32 contentLength);

} // namespace zel
