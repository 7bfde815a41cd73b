#pragma once

// The page file commands' own pieces that need no window: the dialogs' titles and file types, the
// proposed file name. Page files are read and written with base/whole_file.h.

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <QStringList>

namespace zel {

inline constexpr char kOpenPageTitle[] =
    QT_TRANSLATE_NOOP("zel::PageFiles", "Open Brevona Zel Page");
inline constexpr char kSavePageTitle[] =
    QT_TRANSLATE_NOOP("zel::PageFiles", "Save Brevona Zel Page");
// The file types, as name filters; the save dialog offers both in this order.
inline constexpr char kPageFileType[] =
    QT_TRANSLATE_NOOP("zel::PageFiles", "Brevona Zel Page (*.dat)");
inline constexpr char kPageBitmapType[] =
    QT_TRANSLATE_NOOP("zel::PageFiles", "Page bitmap (*.bmp)");
inline constexpr char kPageSetFileType[] =
    QT_TRANSLATE_NOOP("zel::PageFiles", "Page set (*.zelset)");
inline constexpr int kPageFileTypeIndex = 0;
inline constexpr int kPageBitmapTypeIndex = 1;
inline constexpr char kPageFileSuffix[] = "dat";

inline constexpr char kOpenUnsavedQuestion[] = QT_TRANSLATE_NOOP(
    "zel::PageFiles",
    "The page was not saved. If you continue with page load you will lose any change. Do you "
    "want continue?");
inline constexpr char kClearUnsavedQuestion[] = QT_TRANSLATE_NOOP(
    "zel::PageFiles",
    "The page was not saved. If you continue with page clear you will lose any change. Do you "
    "want continue?");

inline constexpr char kCloseUnsavedQuestion[] = QT_TRANSLATE_NOOP(
    "zel::PageFiles",
    "The page was not saved. If you continue with application close you will lose any change. "
    "Do you want continue?");

// One of the texts above in the window's language.
QString PageFilesText(const char* text);

QStringList OpenPageFileTypes();
QStringList SavePageFileTypes();

// "PG-" and the local date and time as YYYYMMDD-HHNN (24-hour clock), without extension:
// "PG-20240307-0905" at five past nine on 7 March 2024.
QString ProposedPageFileName(const QDateTime& now);

} // namespace zel
