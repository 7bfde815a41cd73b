#pragma once

#include <QString>

namespace zel {

// Where the designer keeps its files. Paths are absolute and end without a separator.

// The settings file: "ZelPages.cfg" in $XDG_CONFIG_HOME when that is set and not empty, else in
// ~/.config.
QString SettingsFilePath();

// ~/Documents/Brevona, where the versions file lives.
QString BaseFolderPath();

// ~/Documents/Brevona/Pages, where the file dialogs start.
QString PagesFolderPath();

// Creates the base folder and then the pages folder where missing. Returns an empty text on
// success, else a message naming the folder that could not be created.
QString CreateWorkingFolders();

} // namespace zel
