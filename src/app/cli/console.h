#pragma once

// Standard output and standard error of zelpage: whole lines, flushed at once so that a script
// or a test reading the output sees each line as it happens, and the progress bar of an upload,
// drawn only when standard error is a terminal.

#include <QByteArray>
#include <QString>
#include <cstdio>

namespace zel {

class Console {
public:
    // The streams are not owned. errIsTerminal decides whether a progress bar is drawn.
    Console(std::FILE* out, std::FILE* err, bool errIsTerminal, std::FILE* in = stdin);
    // stdin, stdout and stderr, with the progress bar when stderr is a terminal.
    static Console Standard();

    // Reads all of standard input into `bytes` when it holds at most `limit` bytes; more is
    // refused after reading one byte past the limit. Returns "" or the message naming
    // "standard input".
    QString ReadInput(qint64 limit, QByteArray& bytes);
    // Data (a page file, a picture, a set) as it is on standard output. Returns "" or the message
    // naming "standard output".
    QString WriteData(const QByteArray& data);

    // One line (UTF-8, a newline added) on standard output.
    void Line(const QString& line);
    // Text as it is on standard output.
    void Write(const QByteArray& text);
    // One error line on standard error: "zelpage: " + message, its control characters escaped.
    void Error(const QString& message);
    // Text as it is on standard error (help after a usage error).
    void WriteError(const QByteArray& text);

    // The progress bar at value of maximum; value 0 takes the bar away. Lines written meanwhile
    // appear above the bar. Does nothing unless standard error is a terminal.
    void Progress(int value, int maximum);

private:
    void EraseBar();
    void DrawBar();

    std::FILE* mIn;
    std::FILE* mOut;
    std::FILE* mErr;
    bool mErrIsTerminal;
    int mPercent = -1; // shown on the bar, -1 when no bar is shown
};

} // namespace zel
