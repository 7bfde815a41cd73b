/*
 * Keeps the recent files and the last folder as two values in the caller's QSettings, with no
 * state here. Both changes start from the list as RecentFiles cleans it.
 */
#include "base/recent_files.h"

#include "base/program_settings.h"

#include <QFileInfo>
#include <QSettings>

namespace zel {

namespace {

void WriteRecentFiles(QSettings& settings, QStringList files) {
    files.removeDuplicates();
    // The oldest are at the end: remembering a new file when eight are listed makes nine, and the
    // ninth goes.
    while (files.size() > kRecentFileCount)
        files.removeLast();
    settings.setValue(QLatin1String(kRecentFilesKey), files);
}

} // namespace

QStringList RecentFiles(const QSettings& settings) {
    QStringList files = settings.value(QLatin1String(kRecentFilesKey)).toStringList();
    // A list edited by hand may hold anything: empty entries and repeats are left out.
    files.removeAll(QString());
    files.removeDuplicates();
    return files.mid(0, kRecentFileCount);
}

void RememberFile(QSettings& settings, const QString& path) {
    const QFileInfo file(path);
    QStringList files = RecentFiles(settings);
    // Taken out before the prepend, so a file opened again moves to the front: a, b, c becomes c,
    // a, b.
    files.removeAll(file.absoluteFilePath());
    files.prepend(file.absoluteFilePath());
    WriteRecentFiles(settings, files);
    settings.setValue(QLatin1String(kLastFolderKey), file.absolutePath());
}

void ForgetFile(QSettings& settings, const QString& path) {
    QStringList files = RecentFiles(settings);
    // Compared as the absolute path RememberFile stores; without a match nothing is written.
    if (files.removeAll(QFileInfo(path).absoluteFilePath()) > 0)
        WriteRecentFiles(settings, files);
}

QString LastUsedFolder(const QSettings& settings, const QString& fallback) {
    const QString folder = settings.value(QLatin1String(kLastFolderKey)).toString();
    return !folder.isEmpty() && QFileInfo(folder).isDir() ? folder : fallback;
}

} // namespace zel
