#pragma once

// Running the built zelpage executable, and the small files its tests hand it.

#include <QByteArray>
#include <QList>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <functional>

namespace zel::test {

struct ZelPageRun {
    int exitCode = -1;
    bool crashed = false; // ended by a signal or never finished
    QByteArray out;
    QByteArray err;

    QList<QByteArray> OutLines() const; // standard output split at newlines, without them
    // True when standard error is exactly one line that contains every one of `parts`.
    bool OneErrorLineWith(const QStringList& parts) const;
};

// Runs zelpage with `arguments` in the current environment and waits for it to end.
ZelPageRun RunZelPage(const QStringList& arguments);

// Runs zelpage with `input` on its standard input, which then closes.
ZelPageRun RunZelPageWithInput(const QStringList& arguments, const QByteArray& input);

// Starts zelpage and calls `whileRunning` with the process every few milliseconds until it
// ends; the callback may send it signals. Gives up after timeoutMs.
ZelPageRun RunZelPage(const QStringList& arguments,
                      const std::function<void(QProcess&)>& whileRunning, int timeoutMs = 20000);

// Writes `bytes` to `path`; fails the test when it cannot.
void WriteTestFile(const QString& path, const QByteArray& bytes);
QByteArray ReadTestFile(const QString& path);

} // namespace zel::test
