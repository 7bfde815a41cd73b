#pragma once

// What zelpage takes over from the designer: the serial port and device folder saved in its
// settings file, and the newest firmware named by the versions file it keeps. zelpage only reads
// them; it never writes the designer's files.

#include <QString>

namespace zel {

class Console;

struct CliSettings {
    QString comPort;         // key ComPort: "Autosearch", a device path, or "" when never saved
    QString deviceFolder;    // key DeviceFolder: where the devices are searched, "/dev" when unset
    QString firmwareVersion; // "ZelFirmware" of the kept versions file, "" when there is none
};

// Reads section "Application" of the settings file and the versions file kept in
// ~/Documents/Brevona. Missing files and keys give the defaults; nothing fails. A settings file
// that is not a regular file within its size limit is not read: a warning goes to `console`'s
// standard error and the defaults are used.
CliSettings ReadCliSettings(Console& console);

} // namespace zel
