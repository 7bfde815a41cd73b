#include "base/settings_file.h"

#include "base/shown_input.h"
#include "base/whole_file.h"

#include <QCoreApplication>
#include <QDebug>
#include <QDir>
#include <QEvent>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <cerrno>
#include <sys/stat.h>

namespace zel {

namespace {

// Every key and value of an INI file, read by a QSettings of its own.
SettingsFile::KeyValues ValuesOf(const QSettings& settings) {
    SettingsFile::KeyValues values;
    for (const QString& key : settings.allKeys())
        values.insert(key, settings.value(key));
    return values;
}

// A value set during the run has its own type; the same value read from the file is text.
bool SameValue(const QVariant& a, const QVariant& b) {
    return a.metaType() == b.metaType() ? a == b : a.toString() == b.toString();
}

QString TooLargeMessage(const QString& path) {
    return QCoreApplication::translate(
               "zel::Files", "Unable to write \"%1\": the settings would be larger than %2 bytes")
        .arg(ShownInput(QDir::toNativeSeparators(path)))
        .arg(kMaxSettingsFileSize);
}

} // namespace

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
            reason = QCoreApplication::translate("zel::Files", "its copy could not be made (%1)")
                         .arg(copy.errorString());
            copy.remove();
        }
    } else if (reason.isEmpty()) {
        reason = QCoreApplication::translate("zel::Files", "its copy could not be made (%1)")
                     .arg(mCopyFolder.errorString());
    }
    if (!reason.isEmpty())
        mWarning = QCoreApplication::translate(
                       "zel::Files", "The settings file \"%1\" was not read: %2. The defaults are "
                                     "used and the file is left as it is.")
                       .arg(ShownInput(QDir::toNativeSeparators(path)), reason);
    mSaved = bytes;
    mWritable = access == Access::ReadWrite && mWarning.isEmpty();
    mValues = std::make_unique<QSettings>(mCopyPath, QSettings::IniFormat, this);
    mValues->installEventFilter(this);
    mSavedValues = ValuesOf(*mValues);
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
        return TooLargeMessage(mPath);
    if (!copy.Ok() || bytes == mSaved)
        return QString();

    // Another designer may have changed other keys of the file meanwhile: only the keys this run
    // changed are written, into the file as it is now.
    const KeyValues values = ValuesOf(*mValues);
    QStringList changed;
    for (auto it = values.begin(); it != values.end(); ++it) {
        if (!mSavedValues.contains(it.key()) || !SameValue(mSavedValues[it.key()], it.value()))
            changed.append(it.key());
    }
    for (auto it = mSavedValues.begin(); it != mSavedValues.end(); ++it) {
        if (!values.contains(it.key()))
            changed.append(it.key());
    }
    QByteArray current;
    const FileRead file = ReadFileWithin(mPath, kMaxSettingsFileSize, current);
    const bool missing = file.failure == FileReadFailure::Unreadable && !QFileInfo::exists(mPath);
    if (file.failure == FileReadFailure::TooLarge)
        return TooLargeMessage(mPath);
    // What is no regular file is refused by the writer, with its own message.
    if (!file.Ok() && !missing && file.failure != FileReadFailure::NotAFile)
        return file.message;
    // A file of its own for each merge: QSettings keeps what it read of a file by its name.
    const QString mergePath = mCopyFolder.filePath(QStringLiteral("merge-%1.cfg").arg(++mMerges));
    QByteArray merged;
    {
        QFile mergeFile(mergePath);
        if (!mergeFile.open(QIODevice::WriteOnly) || mergeFile.write(current) != current.size())
            return QCoreApplication::translate("zel::Files", "Unable to write \"%1\": %2")
                .arg(ShownInput(QDir::toNativeSeparators(mPath)), mergeFile.errorString());
        mergeFile.close();
        QSettings merge(mergePath, QSettings::IniFormat);
        for (const QString& key : std::as_const(changed)) {
            if (values.contains(key))
                merge.setValue(key, values[key]);
            else
                merge.remove(key);
        }
        merge.sync();
        const FileRead read = ReadFileWithin(mergePath, kMaxSettingsFileSize, merged);
        QFile::remove(mergePath);
        if (read.failure == FileReadFailure::TooLarge)
            return TooLargeMessage(mPath);
        if (!read.Ok())
            return read.message;
    }
    const QString folder = QFileInfo(mPath).absolutePath();
    if (!QDir().mkpath(folder))
        return QCoreApplication::translate("zel::Files", "Unable to create directory \"%1\"")
            .arg(ShownInput(QDir::toNativeSeparators(folder)));
    const QString problem =
        merged == current && !missing ? QString() : WriteWholeFile(mPath, merged);
    if (problem.isEmpty()) {
        mSaved = bytes;
        mSavedValues = values;
    }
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
               : QCoreApplication::translate("zel::Files", "Unable to write \"%1\"")
                     .arg(QDir::toNativeSeparators(settings.fileName()));
}

} // namespace zel
