/*
 * Settles which port to use from the saved choice and the listed devices, and builds the
 * translated log lines for port and page.
 */
#include "link/port_choice.h"

#include "link/destination_pages.h"

namespace zel {

QString ChoosePort(const QString& saved, const QStringList& devices) {
    return !saved.isEmpty() && devices.contains(saved) ? saved : QString::fromLatin1(kAutosearch);
}

QString SelectedPortLine(const QString& port) {
    // Only the search marker is translated; a device path is shown as it stands.
    const QString shown = port == QLatin1String(kAutosearch)
                              ? QCoreApplication::translate("zel::UploaderTab", "Autosearch")
                              : port;
    return QCoreApplication::translate("zel::UploadSession", "Selected com port: %1").arg(shown);
}

QString SelectedPageLine(int number) {
    return QCoreApplication::translate("zel::UploadSession", "Selected page: %1")
        .arg(DestinationCaption(number));
}

} // namespace zel
