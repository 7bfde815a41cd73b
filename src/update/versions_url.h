#pragma once

#include <QString>
#include <QUrl>
#include <QVariant>

namespace zel {

// Where the address of the versions file is kept in the settings file.
inline constexpr char kVersionsUrlSection[] = "Application";
inline constexpr char kVersionsUrlKey[] = "VersionsUrl";

// Whether the versions file is fetched at start-up, kept in the same section.
inline constexpr char kVersionsCheckKey[] = "VersionsCheck";

// Whether the program was built to fetch the versions file when the settings do not say: yes,
// unless a packager built it with the check off.
bool VersionsCheckOnByDefault();

// Whether the versions file is fetched at this start: the VersionsCheck setting ("false", "0",
// "no" or "off" switch it off, "true", "1", "yes" or "on" on, in any case), else as built.
bool VersionsCheckOn(const QVariant& setting);

// The versions file's name, both on the server (path "/brevona.inf") and in the base folder.
inline constexpr char kVersionsFileName[] = "brevona.inf";

// The host asked when the settings name none (fixed when the program is built).
QString DefaultVersionsHost();

// Turns the VersionsUrl setting into the address of the versions file. An empty (or blank)
// setting gives "http://" + DefaultVersionsHost() + "/brevona.inf". Otherwise the setting is an
// http or https URL ("https://updates.example.org:8443") or a bare host with an optional port
// ("updates.example.org", "127.0.0.1:8080", taken as http). The path is always "/brevona.inf":
// a path, query or fragment in the setting is replaced. A setting that is no usable http(s)
// address gives an invalid QUrl, so the download fails and the saved copy is used.
QUrl VersionsFileUrl(const QString& setting);

} // namespace zel
