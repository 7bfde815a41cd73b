#include "app/cli/console.h"

#include "base/shown_input.h"

#include <unistd.h>

namespace zel {

namespace {

constexpr int kBarWidth = 40; // characters between the brackets

} // namespace

Console::Console(std::FILE* out, std::FILE* err, bool errIsTerminal)
    : mOut(out), mErr(err), mErrIsTerminal(errIsTerminal) {}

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
    const int percent = static_cast<int>(qMin<qint64>(100, qint64(value) * 100 / maximum));
    if (percent == mPercent) {
        return;
    }
    mPercent = percent;
    DrawBar();
}

void Console::EraseBar() {
    WriteError('\r' + QByteArray(kBarWidth + 8, ' ') + '\r');
}

void Console::DrawBar() {
    const int filled = mPercent * kBarWidth / 100;
    WriteError('\r' + ('[' + QByteArray(filled, '#') + QByteArray(kBarWidth - filled, '-') + "] ") +
               QByteArray::number(mPercent).rightJustified(3, ' ') + '%');
}

} // namespace zel
