/*
 * Writes zelpage's output and error text through C streams, flushing after each write, and keeps a
 * progress bar on the error stream. The shared state is mPercent: Progress sets it, and Write and
 * Error consult it to get the bar out of the way first. Write puts the bar back afterwards, while
 * Error drops it until a later Progress call. ReadInput and WriteData carry raw bytes and leave
 * the bar alone.
 */
#include "app/cli/console.h"

#include "base/shown_input.h"

#include <algorithm>
#include <unistd.h>

namespace zel {

namespace {

constexpr int kBarWidth = 40; // characters between the brackets

} // namespace

Console::Console(std::FILE* out, std::FILE* err, bool errIsTerminal, std::FILE* in)
    : mIn(in), mOut(out), mErr(err), mErrIsTerminal(errIsTerminal) {}

Console Console::Standard() {
    return Console(stdout, stderr, isatty(STDERR_FILENO) == 1);
}

void Console::Write(const QByteArray& text) {
    const bool barShown = mPercent >= 0;
    if (barShown) {
        EraseBar();
    }
    std::fwrite(text.constData(), 1, static_cast<std::size_t>(text.size()), mOut);
    std::fflush(mOut);
    if (barShown) {
        DrawBar();
    }
}

QString Console::ReadInput(qint64 limit, QByteArray& bytes) {
    bytes.clear();
    QByteArray content;
    char buffer[65536];
    // Reads up to limit + 1 bytes: with a limit of 10, an eleventh byte proves the input too large
    // without reading the rest. A short read means end of input or an error.
    while (content.size() <= limit) {
        const std::size_t wanted = std::min<std::size_t>(
            sizeof buffer, static_cast<std::size_t>(limit + 1 - content.size()));
        const std::size_t got = std::fread(buffer, 1, wanted, mIn);
        content.append(buffer, static_cast<qsizetype>(got));
        if (got < wanted) {
            break;
        }
    }
    if (std::ferror(mIn)) {
        std::clearerr(mIn);
        return QStringLiteral("Unable to read standard input");
    }
    if (content.size() > limit) {
        return QStringLiteral("Unable to read standard input: it is larger than %1 bytes")
            .arg(limit);
    }
    bytes = content;
    return {};
}

QString Console::WriteData(const QByteArray& data) {
    std::fwrite(data.constData(), 1, static_cast<std::size_t>(data.size()), mOut);
    if (std::fflush(mOut) != 0 || std::ferror(mOut)) {
        return QStringLiteral("Unable to write standard output");
    }
    return {};
}

void Console::Line(const QString& line) {
    Write(line.toUtf8() + '\n');
}

void Console::WriteError(const QByteArray& text) {
    std::fwrite(text.constData(), 1, static_cast<std::size_t>(text.size()), mErr);
    std::fflush(mErr);
}

void Console::Error(const QString& message) {
    if (mPercent >= 0) {
        EraseBar();
        // With mPercent at -1 the next Progress call draws afresh, even at the same percentage.
        mPercent = -1;
    }
    // Whatever a message echoes stays on its one line and cannot steer the terminal; the parts
    // that came from outside were already cut where the message was made.
    WriteError(QByteArrayLiteral("zelpage: ") + ShownInput(message, -1).toUtf8() + '\n');
}

void Console::Progress(int value, int maximum) {
    if (!mErrIsTerminal) {
        return;
    }
    if (value <= 0 || maximum <= 0) {
        if (mPercent >= 0) {
            EraseBar();
        }
        mPercent = -1;
        return;
    }
    // Widened to 64 bits so that value * 100 cannot overflow; a value past maximum is held at 100.
    const int percent = static_cast<int>(qMin<qint64>(100, qint64(value) * 100 / maximum));
    if (percent == mPercent) {
        return;
    }
    mPercent = percent;
    DrawBar();
}

void Console::EraseBar() {
    // The bar takes 1 + 40 + 2 + 3 + 1 = 47 columns, so 48 blanks cover it.
    WriteError('\r' + QByteArray(kBarWidth + 8, ' ') + '\r');
}

void Console::DrawBar() {
    // Rounds down: 99 percent fills 39 of 40 characters.
    const int filled = mPercent * kBarWidth / 100;
    WriteError('\r' + ('[' + QByteArray(filled, '#') + QByteArray(kBarWidth - filled, '-') + "] ") +
               QByteArray::number(mPercent).rightJustified(3, ' ') + '%');
}

} // namespace zel
