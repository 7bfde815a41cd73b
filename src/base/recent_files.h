#pragma once

// The files a pilot worked on, kept in the settings so the next run starts where this one ended:
// the last eight opened or saved, newest first, and the folder the file dialogs last went to.

#include <QString>
#include <QStringList>

class QSettings;

namespace zel {

inline constexpr int kRecentFileCount = 8;

// The recent files, newest first, each listed once, at most eight.
QStringList RecentFiles(const QSettings& settings);

// `path` was opened or saved: it becomes the newest recent file (listed once, by its absolute
// path; the oldest beyond eight go) and its folder the one the dialogs start in.
void RememberFile(QSettings& settings, const QString& path);

// Takes `path` off the recent files (it could not be opened any more).
void ForgetFile(QSettings& settings, const QString& path);

// The folder the file dialogs start in: the one last used while it is still a folder, else
// `fallback` (the pages folder, the first time).
QString LastUsedFolder(const QSettings& settings, const QString& fallback);

} // namespace zel
