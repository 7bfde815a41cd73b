/*
 * Plain byte comparisons on an identification reply: the model must match padding included, and
 * versions compare as text.
 */
#include "link/instrument_identity.h"

namespace zel {

bool IsKnownModel(const QByteArray& model) {
    return model == "ZEL BT       " || model == "ZEL SE       ";
}

bool NewerFirmwareAvailable(const QByteArray& instrumentVersion, const QByteArray& newestFirmware) {
    return instrumentVersion.left(4) < newestFirmware;
}

} // namespace zel
