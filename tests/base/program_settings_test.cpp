// Where the designer and zelpage find their settings and folders: one answer for both.

#include "base/program_settings.h"
#include "temp_home.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <gtest/gtest.h>

namespace zel::test {
namespace {

TEST(ProgramSettings, FoldersLieInTheHomeAndSettingsFollowXdgConfigHome) {
    TempHome home;
    EXPECT_EQ(BaseFolderPath(), home.Path() + "/Documents/Brevona");
    EXPECT_EQ(PagesFolderPath(), home.Path() + "/Documents/Brevona/Pages");
    EXPECT_EQ(SettingsFilePath(), home.ConfigPath() + "/ZelPages.cfg");
    EXPECT_EQ(CreateWorkingFolders(), "");
    EXPECT_TRUE(QFileInfo(PagesFolderPath()).isDir());
}

// The desktop names its documents folder in user-dirs.dirs; a base folder made in ~/Documents by
// an earlier version wins over it.
TEST(ProgramSettings, BaseFolderFollowsTheDocumentsFolderUnlessAnEarlierOneExists) {
    struct Case {
        const char* userDirs; // nullptr: no user-dirs.dirs
        bool earlierFolder;   // ~/Documents/Brevona exists before the start
        const char* base;     // under the home
    };
    const Case cases[] = {
        {nullptr, false, "/Documents/Brevona"},
        {"XDG_DOCUMENTS_DIR=\"$HOME/Dokumente\"\n", false, "/Dokumente/Brevona"},
        {"XDG_DOCUMENTS_DIR=\"$HOME/Dokumente\"\n", true, "/Documents/Brevona"},
        {"XDG_DESKTOP_DIR=\"$HOME/Desk\"\n", false, "/Documents/Brevona"},
    };
    for (const Case& c : cases) {
        TempHome home;
        QDir().mkpath(home.ConfigPath());
        if (c.userDirs) {
            QFile dirs(home.ConfigPath() + "/user-dirs.dirs");
            ASSERT_TRUE(dirs.open(QIODevice::WriteOnly));
            dirs.write(c.userDirs);
        }
        if (c.earlierFolder) {
            ASSERT_TRUE(QDir().mkpath(home.Path() + "/Documents/Brevona"));
        }
        const QString expected = home.Path() + c.base;
        const std::string what = std::string(c.userDirs ? c.userDirs : "(none)") +
                                 (c.earlierFolder ? " with ~/Documents/Brevona" : "");
        EXPECT_EQ(BaseFolderPath(), expected) << what;
        EXPECT_EQ(PagesFolderPath(), expected + "/Pages") << what;
        EXPECT_EQ(CreateWorkingFolders(), "") << what;
        EXPECT_TRUE(QFileInfo(expected + "/Pages").isDir()) << what;
        // Made where it belongs and nowhere else: the earlier folder is not made anew.
        if (!c.earlierFolder && expected != home.Path() + "/Documents/Brevona") {
            EXPECT_FALSE(QFileInfo::exists(home.Path() + "/Documents/Brevona")) << what;
        }
    }
}

TEST(ProgramSettings, AnEmptyOrMissingDeviceFolderMeansDev) {
    TempHome home;
    struct Case {
        const char* content;
        const char* folder;
    };
    const Case cases[] = {
        {"", "/dev"},
        {"[Application]\nDeviceFolder=\n", "/dev"},
        {"[Application]\nDeviceFolder=/tmp/devices\n", "/tmp/devices"},
    };
    for (const Case& c : cases) {
        QFile file(home.Path() + "/settings.cfg");
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(c.content);
        file.close();
        const QSettings settings(file.fileName(), QSettings::IniFormat);
        EXPECT_EQ(DeviceFolderSetting(settings), c.folder) << c.content;
    }
}

} // namespace
} // namespace zel::test
