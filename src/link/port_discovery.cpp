#include "link/port_discovery.h"

#include <QDir>
#include <QDirIterator>
#include <algorithm>

namespace zel {

QStringList DefaultDevicePatterns() {
#ifdef Q_OS_MACOS
    return {QStringLiteral("tty.usbserial-*")};
#else
    return {QStringLiteral("ttyUSB*"), QStringLiteral("ttyACM*")};
#endif
}

QStringList FindSerialDevices(const QString& folder, const QStringList& patterns) {
    QStringList paths;
    // System covers device files (and links whose device is gone); Files covers anything else a
    // test folder may hold under those names.
    QDirIterator it(folder, patterns, QDir::Files | QDir::System | QDir::Hidden,
                    QDirIterator::Subdirectories);
    while (it.hasNext())
        paths.append(it.next());
    std::stable_sort(paths.begin(), paths.end(), [](const QString& a, const QString& b) {
        return QString::compare(a, b, Qt::CaseInsensitive) < 0;
    });
    return paths;
}

} // namespace zel
