#pragma once

// What the uploader tab and `zelpage upload` share about the chosen port and page, so that both
// choose and log alike.

#include <QString>
#include <QStringList>

namespace zel {

// The chosen port when the program should search the USB-serial devices itself.
inline constexpr char kAutosearch[] = "Autosearch";

// The port to use and mark: the saved one while it is among the listed devices, otherwise (gone,
// or none saved) "Autosearch". The settings file keeps the saved value.
QString ChoosePort(const QString& saved, const QStringList& devices);

// "Selected com port: " + port, logged when the user picks a port and when a connection starts.
QString SelectedPortLine(const QString& port);
// "Selected page: " + the caption of destination page number (1 to 12).
QString SelectedPageLine(int number);

} // namespace zel
