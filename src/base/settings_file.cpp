#include "base/settings_file.h"

#include "base/shown_input.h"
#include "base/whole_file.h"

#include <QDebug>
#include <QDir>
#include <QEvent>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <cerrno>
#include <sys/stat.h>

namespace zel {

SettingsFile::SettingsFile(const QString& path, Access access, QObject* parent)
    : QObject(parent), mPath(path) {
    QByteArray bytes;
    const FileRead read = ReadFileWithin(path, kMaxSettingsFileSize, bytes);
    // A missing file (or a link to one) is the first run: the defaults, and written when changed.
    struct stat info {};
    const bool missing = ::stat(QFile::encodeName(path).constData(), &info) != 0 && errno == ENOENT;
    QString reason = read.Ok() || missing ? QString() : read.reason;

    // QSettings reads and writes its file by itself, blocking on a named pipe and reading any
    // size; it only ever sees this copy of the file's checked content.
    if (mCopyFolder.isValid()) {
        mCopyPath = mCopyFolder.filePath(QStringLiteral("settings.cfg"));
        QFile copy(mCopyPath);
        if (reason.isEmpty() && (!copy.open(QIODevice::WriteOnly) ||
                                 copy.write(bytes) != bytes.size() || !copy.flush())) {
            reason = QStringLiteral("its copy could not be made (%1)").arg(copy.errorString());
            copy.remove();
        }
    } else if (reason.isEmpty()) {
        reason = QStringLiteral("its copy could not be made (%1)").arg(mCopyFolder.errorString());
    }
    if (!reason.isEmpty())
        mWarning = QStringLiteral("The settings file \"%1\" was not read: %2. The defaults are "
                                  "used and the file is left as it is.")
                       .arg(ShownInput(QDir::toNativeSeparators(path)), reason);
    mSaved = bytes;
    mWritable = access == Access::ReadWrite && mWarning.isEmpty();
    mValues = std::make_unique<QSettings>(mCopyPath, QSettings::IniFormat, this);
    mValues->installEventFilter(this);
}

SettingsFile::~SettingsFile() {
    // Whoever listens may be going too: the last word goes to standard error.
    const QString problem = Save();
    if (!problem.isEmpty())
        qWarning().noquote() << problem;
    mValues.reset();
}

QString SettingsFile::Save() {
    mValues->sync();
    if (!mWritable)
        return QString();
    QByteArray bytes;
    const FileRead copy = ReadFileWithin(mCopyPath, kMaxSettingsFileSize, bytes);
    // Settings that the next run would refuse to read are not written either.
    if (copy.failure == FileReadFailure::TooLarge)
        return QStringLiteral("Unable to write \"%1\": the settings would be larger than %2 bytes")
            .arg(ShownInput(QDir::toNativeSeparators(mPath)))
            .arg(kMaxSettingsFileSize);
    if (!copy.Ok() || bytes == mSaved)
        return QString();
    const QString folder = QFileInfo(mPath).absolutePath();
    if (!QDir().mkpath(folder))
        return QStringLiteral("Unable to create directory \"%1\"")
            .arg(ShownInput(QDir::toNativeSeparators(folder)));
    const QString problem = WriteWholeFile(mPath, bytes);
    if (problem.isEmpty())
        mSaved = bytes;
    return problem;
}

bool SettingsFile::eventFilter(QObject* watched, QEvent* event) {
    // QSettings asks itself for this once after a change; the copy and the file are brought up
    // to date together.
    if (watched == mValues.get() && event->type() == QEvent::UpdateRequest) {
        const QString problem = Save();
        if (!problem.isEmpty())
            emit SaveFailed(problem);
        return true;
    }
    return QObject::eventFilter(watched, event);
}

QString SaveSettings(QSettings& settings) {
    if (auto* file = qobject_cast<SettingsFile*>(settings.parent()))
        return file->Save();
    settings.sync();
    return settings.status() == QSettings::NoError
               ? QString()
               : QStringLiteral("Unable to write \"%1\"")
                     .arg(QDir::toNativeSeparators(settings.fileName()));
}

} // namespace zel
