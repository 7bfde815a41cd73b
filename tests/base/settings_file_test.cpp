// The settings file: read only when it is a regular file within its limit, otherwise one warning,
// the defaults and no write; written back only by the one writer, soon after a change.
#include "base/program_settings.h"
#include "base/settings_file.h"
#include "odd_paths.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>

namespace zel::test {
namespace {

const QByteArray kSaved = "[Application]\nComPort=/dev/ttyUSB7\n";

void WriteFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    ASSERT_EQ(file.write(bytes), bytes.size());
}

QByteArray ReadAll(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A file of `size` bytes that is a valid settings file with the port at its start.
QByteArray PaddedTo(qint64 size) {
    QByteArray bytes = kSaved + "[Padding]\nText=";
    bytes += QByteArray(size - bytes.size() - 1, 'x') + '\n';
    return bytes;
}

TEST(SettingsFileTest, ARegularFileWithinTheLimitIsReadAndChangesReachItSoon) {
    QTemporaryDir dir;
    ASSERT_TRUE(QDir(dir.path()).mkdir("real"));
    const QString real = dir.filePath("real/ZelPages.cfg");
    ASSERT_TRUE(MakeLink("real/ZelPages.cfg", dir.filePath("linked.cfg")));
    struct Case {
        const char* what;
        QByteArray content; // null: no file
        const char* path;
        const char* port; // read from the file
    };
    const Case cases[] = {
        {"missing, in a folder still to make", {}, "new/ZelPages.cfg", ""},
        {"small", kSaved, "real/ZelPages.cfg", "/dev/ttyUSB7"},
        {"exactly the limit", PaddedTo(kMaxSettingsFileSize), "real/ZelPages.cfg", "/dev/ttyUSB7"},
        {"through a link", kSaved, "linked.cfg", "/dev/ttyUSB7"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QFile::remove(real);
        if (!c.content.isNull())
            WriteFile(real, c.content);
        const QString path = dir.filePath(c.path);
        SettingsFile file(path, SettingsFile::Access::ReadWrite);
        EXPECT_EQ(file.Warning(), "");
        EXPECT_EQ(file.Values().value(kComPortKey).toString(), c.port);

        // Without a change the file is not touched.
        EXPECT_EQ(file.Save(), "");
        EXPECT_EQ(ReadAll(path), c.content);
        // A change reaches the file once the event loop runs; a second change too.
        for (const char* port : {"Autosearch", "/dev/ttyS0"}) {
            file.Values().setValue(kComPortKey, port);
            EXPECT_TRUE(QTest::qWaitFor(
                [&] { return QSettings(path, QSettings::IniFormat).value(kComPortKey) == port; },
                5000));
            EXPECT_EQ(QSettings(path, QSettings::IniFormat).value(kComPortKey), port);
        }
        EXPECT_EQ(DescribeNode(dir.filePath("linked.cfg")).left(8), "mode 120");
    }
}

TEST(SettingsFileTest, WhatIsNotARegularFileWithinTheLimitIsNeitherReadNorWritten) {
    QTemporaryDir dir;
    const bool devices = MakeNullDevice(dir.filePath("null"));
    if (!devices)
        std::printf("[ SKIPPED  ] device nodes: only root may make them here\n");
    ASSERT_TRUE(MakeNamedPipe(dir.filePath("pipe")));
    ASSERT_TRUE(MakeLink("pipe", dir.filePath("to-pipe")));
    ASSERT_TRUE(MakeLink("loop", dir.filePath("loop")));
    ASSERT_TRUE(QDir(dir.path()).mkdir("folder"));
    WriteFile(dir.filePath("over"), PaddedTo(kMaxSettingsFileSize + 1));
    WriteFile(dir.filePath("locked"), kSaved);
    QFile(dir.filePath("locked")).setPermissions(QFileDevice::WriteOwner);
    const bool lockable = !QFile(dir.filePath("locked")).open(QIODevice::ReadOnly); // not as root
    struct Case {
        const char* name;
        const char* reason;
        bool run;
    };
    const Case cases[] = {
        {"pipe", "it is a device, pipe or socket, not a file", true},
        {"to-pipe", "it is a device, pipe or socket, not a file", true},
        {"null", "it is a device, pipe or socket, not a file", devices},
        {"loop", "Too many levels of symbolic links", true},
        {"folder", "it is a folder, not a file", true},
        {"over", "it is larger than 65536 bytes (65537 bytes)", true},
        {"locked", "Permission denied", lockable},
    };
    for (const Case& c : cases) {
        if (!c.run)
            continue;
        SCOPED_TRACE(c.name);
        const QString path = dir.filePath(c.name);
        const QString before = DescribeNode(path);
        {
            SettingsFile file(path, SettingsFile::Access::ReadWrite);
            EXPECT_EQ(file.Warning(), QStringLiteral("The settings file \"%1\" was not read: %2. "
                                                     "The defaults are used and the file is left "
                                                     "as it is.")
                                          .arg(path, c.reason));
            EXPECT_EQ(file.Values().value(kComPortKey).toString(), "");
            // The values still change for this run; the file is not written.
            file.Values().setValue(kComPortKey, "Autosearch");
            QCoreApplication::processEvents();
            EXPECT_EQ(file.Values().value(kComPortKey).toString(), "Autosearch");
            EXPECT_EQ(file.Save(), "");
        }
        EXPECT_EQ(DescribeNode(path), before);
    }
}

TEST(SettingsFileTest, AFileReplacedDuringTheRunIsNotWrittenOver) {
    QTemporaryDir dir;
    const QString path = dir.filePath("ZelPages.cfg");
    WriteFile(path, kSaved);
    SettingsFile file(path, SettingsFile::Access::ReadWrite);
    QString failure;
    QObject::connect(&file, &SettingsFile::SaveFailed, [&](const QString& m) { failure = m; });
    ASSERT_TRUE(QFile::remove(path));
    ASSERT_TRUE(MakeNamedPipe(path));
    file.Values().setValue(kComPortKey, "Autosearch");
    EXPECT_TRUE(QTest::qWaitFor([&] { return !failure.isEmpty(); }, 5000));
    EXPECT_EQ(failure, '"' + path + "\" is not a regular file (it is a named pipe)");
    EXPECT_EQ(file.Save(), failure);
    EXPECT_EQ(DescribeNode(path).left(9), "mode 1060");
}

TEST(SettingsFileTest, ReadOnlySettingsNeverWriteTheFile) {
    QTemporaryDir dir;
    const QString path = dir.filePath("ZelPages.cfg");
    WriteFile(path, kSaved);
    {
        SettingsFile file(path, SettingsFile::Access::ReadOnly);
        file.Values().setValue(kComPortKey, "Autosearch");
        EXPECT_EQ(file.Save(), "");
        EXPECT_EQ(SaveSettings(file.Values()), "");
    }
    EXPECT_EQ(ReadAll(path), kSaved);
}

// Two designers on one settings file: each save writes only the keys its own run changed, into
// the file as it is then, so neither undoes the other's change to another key.
TEST(SettingsFileTest, TwoWritersKeepEachOthersChanges) {
    QTemporaryDir dir;
    const QString path = dir.filePath("ZelPages.cfg");
    WriteFile(path, kSaved + "[Canvas]\nGridShown=false\nGridSpacing=10\n");
    SettingsFile first(path, SettingsFile::Access::ReadWrite);
    SettingsFile second(path, SettingsFile::Access::ReadWrite);

    first.Values().setValue(kGridShownKey, true);
    ASSERT_EQ(first.Save(), "");
    second.Values().setValue(kGridSpacingKey, 20);
    ASSERT_EQ(second.Save(), "");
    // A key one removes goes; the other's later save does not bring it back.
    first.Values().remove(kComPortKey);
    ASSERT_EQ(first.Save(), "");
    second.Values().setValue(kGridSpacingKey, 30);
    ASSERT_EQ(second.Save(), "");

    const QSettings file(path, QSettings::IniFormat);
    EXPECT_EQ(file.value(kGridShownKey).toString(), "true");
    EXPECT_EQ(file.value(kGridSpacingKey).toString(), "30");
    EXPECT_FALSE(file.contains(kComPortKey));
    // Each keeps its own values for the rest of its run.
    EXPECT_EQ(second.Values().value(kGridShownKey).toString(), "false");
}

} // namespace
} // namespace zel::test
