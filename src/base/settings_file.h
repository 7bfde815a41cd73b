#pragma once

// The settings file as the designer and zelpage use it. Its values are held in a QSettings that
// works on a private copy, so that the settings file itself is only ever read within a size
// limit and only ever written by WriteWholeFile, under the same rule as every other file.

#include <QMap>
#include <QObject>
#include <QString>
#include <QTemporaryDir>
#include <QVariant>
#include <memory>

class QSettings;

namespace zel {

// A settings file holds a few short keys; anything larger is not one.
inline constexpr qint64 kMaxSettingsFileSize = 64 * 1024;

class SettingsFile : public QObject {
    Q_OBJECT

public:
    enum class Access { ReadOnly, ReadWrite };

    // Reads the file at `path` when it is missing (the defaults) or a regular file of at most
    // kMaxSettingsFileSize bytes. Anything else — a named pipe, a device, a folder, a larger
    // file, one that cannot be read — is not opened or read at all: Warning() says why, the
    // values start as the defaults, and the file is not written while this object lives.
    SettingsFile(const QString& path, Access access, QObject* parent = nullptr);
    ~SettingsFile() override; // saves, as Save() does; a failure then goes to standard error

    SettingsFile(const SettingsFile&) = delete;
    SettingsFile& operator=(const SettingsFile&) = delete;

    // The values; changes made here are saved soon after (when the event loop next runs), by
    // Save(), and when this object goes.
    QSettings& Values() { return *mValues; }

    // One line saying why the file was not read, or empty.
    QString Warning() const { return mWarning; }

    // Writes the keys changed since the last save (or the start) into the settings file as it
    // is now, making its folder where missing, so that another program's changes to other keys
    // stay. Returns an empty text, or the message naming what could not be written. Does
    // nothing when the file is read-only or was not read.
    QString Save();

    using KeyValues = QMap<QString, QVariant>;

signals:
    // A save made without a caller to tell (soon after a change, or at the end) failed.
    void SaveFailed(const QString& message);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QString mPath;
    bool mWritable = false;
    QString mWarning;
    QTemporaryDir mCopyFolder;
    QString mCopyPath;
    QByteArray mSaved;      // the copy as last saved (or read)
    KeyValues mSavedValues; // its values
    int mMerges = 0;
    std::unique_ptr<QSettings> mValues;
};

// Saves `settings` now: through the SettingsFile that holds them, otherwise by QSettings::sync.
// Returns an empty text, or the message naming what could not be written.
QString SaveSettings(QSettings& settings);

} // namespace zel
