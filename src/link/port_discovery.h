#pragma once

#include <QString>
#include <QStringList>

namespace zel {

// File name patterns of USB-serial adapters on this system: ttyUSB* and ttyACM* on Linux,
// tty.usbserial-* on macOS.
QStringList DefaultDevicePatterns();

// Full paths of the entries under folder and its subfolders (symbolic links to folders are not
// followed) whose names match one of patterns, sorted alphabetically without regard to case.
// Device files and links to them count; a missing or unreadable folder gives an empty list.
QStringList FindSerialDevices(const QString& folder,
                              const QStringList& patterns = DefaultDevicePatterns());

} // namespace zel
