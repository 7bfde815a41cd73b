#include "update/versions_url.h"

#ifndef ZEL_VERSIONS_HOST
#error "ZEL_VERSIONS_HOST must name the default host of the versions file"
#endif

namespace zel {

QString DefaultVersionsHost() {
    return QStringLiteral(ZEL_VERSIONS_HOST);
}

QUrl VersionsFileUrl(const QString& setting) {
    QString text = setting.trimmed();
    if (text.isEmpty())
        text = DefaultVersionsHost();
    if (!text.contains(QLatin1String("://")))
        text.prepend(QLatin1String("http://"));

    QUrl url(text, QUrl::StrictMode);
    const QString scheme = url.scheme().toLower();
    if (!url.isValid() || url.host().isEmpty() || (scheme != "http" && scheme != "https"))
        return QUrl();
    url.setScheme(scheme);
    url.setPath(QLatin1Char('/') + QLatin1String(kVersionsFileName));
    url.setQuery(QString());
    url.setFragment(QString());
    return url;
}

} // namespace zel
