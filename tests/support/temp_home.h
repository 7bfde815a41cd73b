#pragma once

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>

namespace zel::test {

// Points HOME and XDG_CONFIG_HOME at a fresh temporary folder for the lifetime of the object, so
// that settings, documents and saved copies never touch the real user's files.
class TempHome {
public:
    TempHome();
    ~TempHome();
    TempHome(const TempHome&) = delete;
    TempHome& operator=(const TempHome&) = delete;

    QString Path() const { return mDir.path(); }
    QString ConfigPath() const { return mDir.path() + "/.config"; }

private:
    QTemporaryDir mDir;
    QByteArray mOldHome;
    QByteArray mOldConfig;
    bool mHadConfig = false;
};

} // namespace zel::test
