#pragma once

// Where the program keeps its settings and files, the same for the designer and zelpage. Paths
// are absolute and end without a separator.

#include <QString>

class QSettings;

namespace zel {

// Keys of the settings file.
inline constexpr char kComPortKey[] = "Application/ComPort";
inline constexpr char kDeviceFolderKey[] = "Application/DeviceFolder";
// How the designer's canvas was last looked at: zoom, grid shown, grid spacing.
inline constexpr char kZoomKey[] = "Canvas/Zoom";
inline constexpr char kGridShownKey[] = "Canvas/GridShown";
inline constexpr char kGridSpacingKey[] = "Canvas/GridSpacing";
// The designer's files: the last ones opened or saved, newest first, and the folder its file
// dialogs last went to.
inline constexpr char kRecentFilesKey[] = "Files/Recent";
inline constexpr char kLastFolderKey[] = "Files/LastFolder";
// How the designer's window was left: maximised or not, and its size when not maximised.
inline constexpr char kWindowMaximisedKey[] = "Window/Maximised";
inline constexpr char kWindowSizeKey[] = "Window/Size";

// Where the serial devices are searched when the settings name no folder.
inline constexpr char kDefaultDeviceFolderPath[] = "/dev";

// The settings file: "ZelPages.cfg" in $XDG_CONFIG_HOME when that is set and not empty, else in
// ~/.config.
QString SettingsFilePath();

// The base folder, where the versions file lives: "Brevona" in the desktop's documents folder
// (XDG_DOCUMENTS_DIR of user-dirs.dirs, else ~/Documents); but ~/Documents/Brevona while that
// folder exists, so a pilot's pages stay where they were.
QString BaseFolderPath();

// "Pages" in the base folder, where the file dialogs start.
QString PagesFolderPath();

// Creates the base folder and then the pages folder where missing. Returns an empty text on
// success, else a message naming the folder that could not be created.
QString CreateWorkingFolders();

// The device folder named in the settings; "/dev" when the key is missing or empty.
QString DeviceFolderSetting(const QSettings& settings);

} // namespace zel
