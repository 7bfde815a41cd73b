/*
 * Looks up one value in a single pass over the lines, with inSection telling whether the wanted
 * section is open.
 */
#include "update/ini_text.h"

#include <QList>

namespace zel {

QString ReadIniValue(const QByteArray& text, const QString& section, const QString& key) {
    QString content = QString::fromUtf8(text);
    if (content.startsWith(QChar(0xFEFF)))
        content.remove(0, 1);

    bool inSection = false;
    // The views point into content, so it must stay unchanged from here on.
    const QList<QStringView> lines = QStringView(content).split(u'\n');
    for (QStringView line : lines) {
        line = line.trimmed();
        if (line.isEmpty() || line.startsWith(u';') || line.startsWith(u'#'))
            continue;
        if (line.startsWith(u'[')) {
            const qsizetype close = line.indexOf(u']');
            // "[Main]" has close = 5 and takes 4 characters; without a ']' the -1 takes the rest
            // of the line.
            const QStringView name = line.mid(1, close < 0 ? -1 : close - 1).trimmed();
            if (inSection)
                return QString(); // the wanted section has ended without the key
            inSection = name.compare(section, Qt::CaseInsensitive) == 0;
            continue;
        }
        if (!inSection)
            continue;
        const qsizetype equals = line.indexOf(u'=');
        if (equals < 0)
            continue;
        // The first '=' splits the line: "a=b=c" gives "b=c" for the key "a".
        if (line.first(equals).trimmed().compare(key, Qt::CaseInsensitive) == 0)
            return line.sliced(equals + 1).trimmed().toString();
    }
    return QString();
}

} // namespace zel
