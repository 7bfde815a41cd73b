#pragma once

// The page file commands' own pieces that need no window: the dialogs' titles and file types, the
// proposed file name. Page files are read and written with base/whole_file.h.

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <QStringList>

namespace zel {

inline constexpr char kOpenPageTitle[] = "Open Brevona Zel Page";
inline constexpr char kSavePageTitle[] = "Save Brevona Zel Page";
// The file types, as name filters; the save dialog offers both in this order.
inline constexpr char kPageFileType[] = "Brevona Zel Page (*.dat)";
inline constexpr char kPageBitmapType[] = "Page bitmap (*.bmp)";
inline constexpr char kPageSetFileType[] = "Page set (*.zelset)";
inline constexpr int kPageFileTypeIndex = 0;
inline constexpr int kPageBitmapTypeIndex = 1;
inline constexpr char kPageFileSuffix[] = "dat";

inline constexpr char kOpenUnsavedQuestion[] =
    "The page was not saved. If you continue with page load you will lose any change. Do you "
    "want continue?";
inline constexpr char kClearUnsavedQuestion[] =
    "The page was not saved. If you continue with page clear you will lose any change. Do you "
    "want continue?";

inline constexpr char kCloseUnsavedQuestion[] =
    "The page was not saved. If you continue with application close you will lose any change. "
    "Do you want continue?";

QStringList OpenPageFileTypes();
QStringList SavePageFileTypes();

// "PG-" and the local date and time as YYYYMMDD-HHNN (24-hour clock), without extension:
// "PG-20240307-0905" at five past nine on 7 March 2024.
QString ProposedPageFileName(const QDateTime& now);

} // namespace zel
