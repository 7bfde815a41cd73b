// Where the designer and zelpage find their settings and folders: one answer for both.

#include "base/program_settings.h"
#include "temp_home.h"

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
