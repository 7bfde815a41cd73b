#pragma once

#include <QByteArray>

namespace zel {

// True when the model text of an identification reply (13 characters, blank-filled) names an
// instrument this program writes pages to: "ZEL BT       " or "ZEL SE       ", exactly.
bool IsKnownModel(const QByteArray& model);

// True when the first four characters of the instrument's version compare lower than the
// firmware version of the versions file, byte by byte (a proper beginning of a text is lower).
// An empty versions-file value never gives a notice.
bool NewerFirmwareAvailable(const QByteArray& instrumentVersion, const QByteArray& newestFirmware);

} // namespace zel
