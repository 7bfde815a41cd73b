/*
 * Turns the two settings into whether to fetch and from where, falling back on values compiled in.
 */
#include "update/versions_url.h"

#ifndef ZEL_VERSIONS_HOST
#error "ZEL_VERSIONS_HOST must name the default host of the versions file"
#endif
#ifndef ZEL_VERSIONS_CHECK_ON
#error "ZEL_VERSIONS_CHECK_ON must say whether the versions check runs when the settings are silent"
#endif

namespace zel {

QString DefaultVersionsHost() {
    return QStringLiteral(ZEL_VERSIONS_HOST);
}

bool VersionsCheckOnByDefault() {
    return ZEL_VERSIONS_CHECK_ON != 0;
}

bool VersionsCheckOn(const QVariant& setting) {
    // An unset QVariant gives empty text, which matches neither list and so reaches the built-in
    // default; " YES " becomes "yes".
    const QString text = setting.toString().trimmed().toLower();
    for (const char* on : {"true", "1", "yes", "on"})
        if (text == QLatin1String(on))
            return true;
    for (const char* off : {"false", "0", "no", "off"})
        if (text == QLatin1String(off))
            return false;
    return VersionsCheckOnByDefault();
}

QUrl VersionsFileUrl(const QString& setting) {
    QString text = setting.trimmed();
    if (text.isEmpty())
        text = DefaultVersionsHost();
    // The scheme must be there before parsing: "localhost:8080" alone would be read as a URL with
    // the scheme "localhost".
    if (!text.contains(QLatin1String("://")))
        text.prepend(QLatin1String("http://"));

    QUrl url(text, QUrl::StrictMode);
    const QString scheme = url.scheme().toLower();
    if (!url.isValid() || url.host().isEmpty() || (scheme != "http" && scheme != "https"))
        return QUrl();
    url.setScheme(scheme);
    // Only path, query and fragment are replaced, so a port in the setting survives.
    url.setPath(QLatin1Char('/') + QLatin1String(kVersionsFileName));
    url.setQuery(QString());
    url.setFragment(QString());
    return url;
}

} // namespace zel
