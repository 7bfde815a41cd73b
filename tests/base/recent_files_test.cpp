// The recent files and the folder last used, kept in the settings from one run to the next.

#include "base/recent_files.h"

#include <QDir>
#include <QSettings>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace zel::test {
namespace {

// Checks the list of recent files and the last used folder through real settings files in a
// temporary folder. Each test gets its own fixture, so nothing remembered in one reaches the next.
// RememberFile feeds both results: RecentFiles reads back the list, and LastUsedFolder gives the
// folder of the file remembered last, or the caller's fallback.
class RecentFilesTest : public ::testing::Test {
protected:
    QString Settings() const { return folder.filePath(QStringLiteral("settings.cfg")); }
    QString File(const QString& name) const { return folder.filePath(name); }

    QTemporaryDir folder;
};

TEST_F(RecentFilesTest, TheLastEightNewestFirstEachOnceAcrossRuns) {
    {
        QSettings settings(Settings(), QSettings::IniFormat);
        // Ten names overfill the list of eight. With page5 moved up and the odd name put first,
        // the list ends at page4, and page1 to page3 have dropped out.
        for (int i = 1; i <= 10; ++i)
            RememberFile(settings, File(QStringLiteral("page%1.dat").arg(i)));
        // Opened again: it comes first, and is not listed twice.
        RememberFile(settings, File(QStringLiteral("page5.dat")));
        // Names that a list in the settings file must keep whole.
        RememberFile(settings, File(QStringLiteral("a, b; \"c\" \u00e9t\u00e9.zelset")));
    }
    // The block above has ended, so the first object's destructor has written its pending changes
    // before this one reads.
    const QSettings settings(Settings(), QSettings::IniFormat);
    const QStringList expected = {
        File(QStringLiteral("a, b; \"c\" \u00e9t\u00e9.zelset")),
        File(QStringLiteral("page5.dat")),
        File(QStringLiteral("page10.dat")),
        File(QStringLiteral("page9.dat")),
        File(QStringLiteral("page8.dat")),
        File(QStringLiteral("page7.dat")),
        File(QStringLiteral("page6.dat")),
        File(QStringLiteral("page4.dat")),
    };
    EXPECT_EQ(RecentFiles(settings), expected);
}

TEST_F(RecentFilesTest, ARelativeNameIsKeptByItsAbsolutePathAndCanBeForgotten) {
    QSettings settings(Settings(), QSettings::IniFormat);
    const QString previous = QDir::currentPath();
    // A relative name resolves against the current folder, so both RememberFile and ForgetFile
    // must run before the old one is restored. It is process-wide, hence the restoring.
    ASSERT_TRUE(QDir::setCurrent(folder.path()));
    RememberFile(settings, QStringLiteral("thermal.dat"));
    RememberFile(settings, File(QStringLiteral("glide.dat")));
    ForgetFile(settings, QStringLiteral("thermal.dat"));
    QDir::setCurrent(previous);
    EXPECT_EQ(RecentFiles(settings), QStringList{File(QStringLiteral("glide.dat"))});
}

TEST_F(RecentFilesTest, DialogsStartInTheLastFolderWhileItIsThere) {
    QSettings settings(Settings(), QSettings::IniFormat);
    EXPECT_EQ(LastUsedFolder(settings, QStringLiteral("/pages")), "/pages") << "the first time";
    ASSERT_TRUE(QDir(folder.path()).mkdir(QStringLiteral("club")));
    // The file itself is never made; only its folder has to exist.
    RememberFile(settings, File(QStringLiteral("club/alps.zelset")));
    EXPECT_EQ(LastUsedFolder(settings, QStringLiteral("/pages")), File(QStringLiteral("club")));
    // The folder is looked for when asked, not when remembered, so removing it brings the fallback
    // back.
    ASSERT_TRUE(QDir(File(QStringLiteral("club"))).removeRecursively());
    EXPECT_EQ(LastUsedFolder(settings, QStringLiteral("/pages")), "/pages");
}

} // namespace
} // namespace zel::test
