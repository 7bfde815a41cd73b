#include "link/port_choice.h"

#include "link/destination_pages.h"

namespace zel {

QString ChoosePort(const QString& saved, const QStringList& devices) {
    return !saved.isEmpty() && devices.contains(saved) ? saved : QString::fromLatin1(kAutosearch);
}

QString SelectedPortLine(const QString& port) {
    return QStringLiteral("Selected com port: ") + port;
}

QString SelectedPageLine(int number) {
    return QStringLiteral("Selected page: ") + DestinationCaption(number);
}

} // namespace zel
