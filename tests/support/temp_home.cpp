/*
 * Swaps environment variables for an object's lifetime; the old values are read in the initialiser
 * list, before the constructor body overwrites them.
 */
#include "temp_home.h"

#include <QtGlobal>

namespace zel::test {

TempHome::TempHome()
    : mOldHome(qgetenv("HOME")), mOldConfig(qgetenv("XDG_CONFIG_HOME")),
      mHadConfig(qEnvironmentVariableIsSet("XDG_CONFIG_HOME")) {
    qputenv("HOME", mDir.path().toLocal8Bit());
    qunsetenv("XDG_CONFIG_HOME");
}

TempHome::~TempHome() {
    qputenv("HOME", mOldHome);
    // A variable that was unset is removed again, not left behind with an empty value.
    if (mHadConfig)
        qputenv("XDG_CONFIG_HOME", mOldConfig);
    else
        qunsetenv("XDG_CONFIG_HOME");
}

} // namespace zel::test
