// The window shell: layout, start-up, settings, folders, guards, the log pane and error boxes.

#include "designer/file_error.h"
#include "designer/page_canvas.h"
#include "model/placement.h"
#include "window_fixture.h"

#include <QCheckBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QSettings>
#include <QStyle>
#include <QSpinBox>
#include <QTabBar>
#include <QTabWidget>

#include <set>

namespace zel::test {
namespace {

using ShellTest = WindowTest;

TEST_F(ShellTest, WindowIsFixedWithTitleAndVersionLabelSetWhenFirstShown) {
    TSMain& main = Open(false);
    EXPECT_EQ(main.windowTitle(), "Brevona ZelPages");
    EXPECT_EQ(main.minimumSize(), QSize(898, 473));
    EXPECT_EQ(main.maximumSize(), QSize(898, 473));
    EXPECT_FALSE(main.windowFlags() & Qt::WindowMaximizeButtonHint);
    auto* version = Child<QLabel>("lbversion");
    EXPECT_EQ(version->text(), "Ver.:");
    main.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&main));
    EXPECT_EQ(version->text(), "Ver.: 1.2.0 Linux");
    EXPECT_TRUE(main.TabGuard());
    EXPECT_TRUE(main.CloseGuard());
    EXPECT_TRUE(dialogs->shown.isEmpty());
}

TEST_F(ShellTest, ControlsStandAtTheirPlaces) {
    Open();
    struct Place {
        const char* name;
        QRect rect;
    };
    const Place places[] = {
        {"Image1", {0, 0, 190, 470}},      {"Image2", {4, 3, 200, 43}},
        {"ZelPage", {0, 0, 244, 324}},     {"pncom", {8, 8, 72, 21}},
        {"pnpage", {168, 8, 73, 21}},      {"pnupdate", {328, 8, 72, 21}},
        {"pnlog", {8, 40, 419, 288}},      {"lbprogress", {8, 344, 419, 15}},
        {"lbabort", {400, 360, 27, 14}},   {"ProgressBar1", {8, 362, 384, 14}},
        {"SEXPos", {309, 24, 51, 20}},     {"SEYPos", {309, 48, 51, 20}},
        {"SEwdt", {309, 72, 51, 20}},      {"SEhgt", {309, 96, 51, 20}},
        {"chkreverse", {253, 120, 90, 18}}, {"rgborder", {250, 143, 89, 80}},
        {"rglabel", {346, 143, 72, 78}},   {"rgsize", {251, 223, 178, 40}},
        {"pnopen", {251, 272, 177, 21}},   {"pnsave", {251, 296, 177, 21}},
        {"pnclear", {251, 328, 177, 21}},  {"pnpalette", {638, 0, 260, 471}},
    };
    for (const Place& place : places)
        EXPECT_EQ(Child<QWidget>(place.name)->geometry(), place.rect) << place.name;

    auto* tabs = Child<QTabWidget>("PageControl1");
    ASSERT_EQ(tabs->count(), 2);
    EXPECT_EQ(tabs->tabText(0), "Page designer");
    EXPECT_EQ(tabs->tabText(1), "Page uploader");
    EXPECT_EQ(Child<QLabel>("lbxpos")->text(), "0");
    EXPECT_EQ(Child<QLabel>("lbypos")->text(), "0");

    auto* bar = Child<QProgressBar>("ProgressBar1");
    EXPECT_EQ(bar->maximum(), 9326);
    EXPECT_TRUE(bar->isHidden());
    auto* abort = Child<QLabel>("lbabort");
    EXPECT_EQ(abort->text(), "Abort");
    EXPECT_EQ(abort->toolTip(), "Click here to abort current operation");
    EXPECT_TRUE(abort->isHidden());
    auto* firmware = Child<QLabel>("lbnewfirmware");
    EXPECT_EQ(firmware->text(), "New Zel firmware available!");
    EXPECT_EQ(firmware->pos(), QPoint(19, 10));
    EXPECT_TRUE(firmware->isHidden());
    auto* memo = Child<QPlainTextEdit>("Memo1");
    EXPECT_TRUE(memo->isReadOnly());
    EXPECT_EQ(memo->frameShape(), QFrame::NoFrame);
}

TEST_F(ShellTest, LightLookAndWindowFont) {
    TSMain& main = Open();
    EXPECT_EQ(main.style()->name().toLower(), "fusion");
    // Light whatever the desktop: dark text on a light window.
    EXPECT_GT(main.palette().color(QPalette::Window).lightness(), 200);
    EXPECT_LT(main.palette().color(QPalette::WindowText).lightness(), 60);
    EXPECT_EQ(main.font().pixelSize(), 11);
    EXPECT_TRUE(main.font().family() == "Arial" || main.font().family() == "Liberation Sans");
}

// A saved port is kept only while its device exists (building the "Set COM" menu replaces a
// vanished one by "Autosearch"): a device folder in the temporary HOME, named in the settings.
QString MakeDevices(const QString& home) {
    const QString folder = home + "/dev";
    QDir().mkpath(folder);
    for (const char* name : {"ttyUSB0", "ttyUSB1", "ttyACM0"}) {
        QFile device(folder + '/' + name);
        EXPECT_TRUE(device.open(QIODevice::WriteOnly));
    }
    return folder;
}

TEST_F(ShellTest, ComPortComesFromTheSettingsFile) {
    const QString dev = MakeDevices(home.Path());
    const QByteArray folder = "DeviceFolder=" + dev.toUtf8() + '\n';
    struct Case {
        QByteArray content; // empty: no settings file at all
        QString port;
    };
    const Case cases[] = {
        {"", "Autosearch"},
        {"[Application]\n", "Autosearch"},
        {"[Application]\nComPort=\n", "Autosearch"},
        {"[Application]\nComPort=" + dev.toUtf8() + "/ttyUSB1\n" + folder, dev + "/ttyUSB1"},
        {"[Application]\nComPort=/dev/ttyUSB-gone\n" + folder, "Autosearch"},
    };
    for (const Case& c : cases) {
        QFile::remove(SettingsPath());
        if (!c.content.isEmpty())
            WriteSettings(c.content);
        TSMain& main = Open(false);
        EXPECT_EQ(main.ChosenPort(), c.port) << (c.content.isEmpty() ? "(no file)" : c.content.constData());
        window.reset();
    }
}

TEST_F(ShellTest, ChosenPortIsSavedAndReadBackByTheNextStart) {
    const QString dev = MakeDevices(home.Path());
    // No configuration folder at all: saving creates it.
    QDir(home.ConfigPath()).removeRecursively();
    TSMain& first = Open(false);
    EXPECT_EQ(first.ChosenPort(), "Autosearch");
    EXPECT_EQ(first.SaveChosenPort(dev + "/ttyUSB0"), "");
    first.Settings().setValue("Application/DeviceFolder", dev);
    window.reset();
    EXPECT_TRUE(QFile::exists(SettingsPath()));
    EXPECT_EQ(Open(false).ChosenPort(), dev + "/ttyUSB0");
}

TEST_F(ShellTest, SettingsFileFollowsXdgConfigHome) {
    const QString dev = MakeDevices(home.Path());
    const QString config = home.Path() + "/elsewhere";
    qputenv("XDG_CONFIG_HOME", config.toLocal8Bit());
    QDir().mkpath(config);
    QFile file(config + "/ZelPages.cfg");
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("[Application]\nComPort=" + dev.toUtf8() + "/ttyACM0\nDeviceFolder=" +
               dev.toUtf8() + "\n");
    file.close();
    EXPECT_EQ(Open(false).ChosenPort(), dev + "/ttyACM0");
    qunsetenv("XDG_CONFIG_HOME");
}

TEST_F(ShellTest, FirstShowingCreatesTheWorkingFolders) {
    TSMain& main = Open();
    EXPECT_TRUE(QFileInfo(home.Path() + "/Documents/Brevona/Pages").isDir());
    EXPECT_EQ(main.BaseFolder(), home.Path() + "/Documents/Brevona");
    EXPECT_EQ(main.PagesFolder(), home.Path() + "/Documents/Brevona/Pages");
    EXPECT_TRUE(dialogs->Texts("error").isEmpty());
}

TEST_F(ShellTest, FolderThatCannotBeCreatedIsReportedAndStartGoesOn) {
    // "Documents" is a file, so nothing can be created below it.
    QFile blocker(home.Path() + "/Documents");
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    TSMain& main = Open();
    ASSERT_EQ(dialogs->Texts("error").size(), 1);
    EXPECT_TRUE(dialogs->Texts("error")[0].startsWith("FileError error raised, with message : "))
        << dialogs->Texts("error")[0].toStdString();
    EXPECT_TRUE(main.isVisible());
    EXPECT_TRUE(main.CloseGuard());
}

TEST_F(ShellTest, CloseGuardRefusesSilently) {
    TSMain& main = Open();
    main.SetCloseGuard(false);
    EXPECT_FALSE(main.close());
    EXPECT_TRUE(main.isVisible());
    EXPECT_TRUE(dialogs->shown.isEmpty());
    main.SetCloseGuard(true);
    EXPECT_TRUE(main.close());
}

TEST_F(ShellTest, ClosingAnUnsavedPageAsksAndNoKeepsEverything) {
    TSMain& main = Open();
    ASSERT_TRUE(CreateFromPalette(ThePage(), DoubleClickOf("img26"), {}).Placed());
    dialogs->answers = {false, true};
    EXPECT_FALSE(main.close());
    EXPECT_TRUE(main.isVisible());
    EXPECT_EQ(ThePage().Elements().size(), 1);
    EXPECT_TRUE(ThePage().IsUnsaved());
    EXPECT_EQ(dialogs->Texts("ask"),
              QStringList{"The page was not saved. If you continue with application close you "
                          "will lose any change. Do you want continue?"});
    EXPECT_EQ(dialogs->shown[0].title, "Confirmation");

    EXPECT_TRUE(main.close());
    EXPECT_FALSE(main.isVisible());
    EXPECT_TRUE(ThePage().IsEmpty());
}

TEST_F(ShellTest, ClosingASavedPageAsksNothing) {
    TSMain& main = Open();
    EXPECT_TRUE(main.close());
    EXPECT_TRUE(dialogs->shown.isEmpty());
}

TEST_F(ShellTest, TabGuardKeepsTheCurrentTab) {
    TSMain& main = Open();
    auto* tabs = Child<QTabWidget>("PageControl1");
    QTabBar* bar = tabs->tabBar();
    auto clickTab = [&](int index) {
        QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(index).center());
    };
    clickTab(1);
    EXPECT_EQ(tabs->currentIndex(), 1);
    main.SetTabGuard(false);
    clickTab(0);
    EXPECT_EQ(tabs->currentIndex(), 1);
    tabs->setCurrentIndex(0); // not from the bar: undone as well
    EXPECT_EQ(tabs->currentIndex(), 1);
    EXPECT_TRUE(dialogs->shown.isEmpty());
    main.SetTabGuard(true);
    clickTab(0);
    EXPECT_EQ(tabs->currentIndex(), 0);
}

TEST_F(ShellTest, SaveLogWritesOneLinePerLogLine) {
    TSMain& main = Open();
    main.ClearLog();
    main.AppendLog("Selected com port: Autosearch");
    main.AppendLog(" ");
    main.AppendLog("Page upload finished.");
    const QString name = main.PagesFolder() + "/log.txt";
    dialogs->saveChoices = {{name, 0}};
    main.MenuItem5Click();
    ASSERT_EQ(dialogs->shown.size(), 1);
    EXPECT_EQ(dialogs->shown[0].title, "Save ZelPagesConfigurator log file");
    EXPECT_EQ(dialogs->shown[0].folder, main.PagesFolder());
    EXPECT_EQ(dialogs->shown[0].filters, QStringList{"Text file (*.txt)"});
    QFile file(name);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), "Selected com port: Autosearch\n \nPage upload finished.\n");
    EXPECT_EQ(Child<QPlainTextEdit>("Memo1")->toPlainText(),
              "Selected com port: Autosearch\n \nPage upload finished.");
}

TEST_F(ShellTest, SaveLogOfAnEmptyPaneWritesAnEmptyFileAndCancelWritesNothing) {
    TSMain& main = Open();
    main.ClearLog();
    main.MenuItem5Click(); // cancelled
    EXPECT_TRUE(QDir(main.PagesFolder()).entryList(QDir::Files).isEmpty());
    const QString name = main.PagesFolder() + "/empty.txt";
    dialogs->saveChoices = {{name, 0}};
    main.MenuItem5Click();
    EXPECT_TRUE(QFile::exists(name));
    EXPECT_EQ(QFileInfo(name).size(), 0);
}

TEST_F(ShellTest, SaveLogFailureIsAnErrorBoxAndKeepsThePane) {
    TSMain& main = Open();
    main.ClearLog();
    main.AppendLog("line");
    // Tests run as root, so a read-only folder would not stop the write: the parent is a file.
    const QString parentFile = main.PagesFolder() + "/not-a-folder";
    QFile blocker(parentFile);
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    dialogs->saveChoices = {{parentFile + "/log.txt", 0}};
    // Through the log pane's menu, as the user runs it: the error is caught and shown.
    QAction* save = window->findChild<QAction*>("MenuItem5");
    ASSERT_NE(save, nullptr);
    save->trigger();
    ASSERT_EQ(dialogs->Texts("error").size(), 1);
    EXPECT_TRUE(dialogs->Texts("error")[0].startsWith("FileError error raised, with message : "));
    EXPECT_EQ(Child<QPlainTextEdit>("Memo1")->toPlainText(), "line");
}

TEST(ErrorBoxText, NamesTheErrorClassWithoutItsNamespace) {
    EXPECT_EQ(ErrorBoxText(FileError("Disk full")),
              "FileError error raised, with message : Disk full");
    EXPECT_EQ(ErrorBoxText(std::runtime_error("bad")),
              "runtime_error error raised, with message : bad");
}

TEST_F(ShellTest, CanvasShowsThePagePictureCrispAtAnyScale) {
    Open();
    ASSERT_TRUE(CreateFromPalette(ThePage(), DoubleClickOf("img26"), {}).Placed());
    auto* canvas = Child<PageCanvas>("ZelPage");
    const QImage page = canvas->Picture().convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(page.size(), QSize(244, 324));

    // Drawn on a surface of device pixel ratio 2, every page pixel becomes a 2 x 2 block of the
    // same colour: no smoothing anywhere.
    QImage doubled(488, 648, QImage::Format_RGB32);
    doubled.setDevicePixelRatio(2);
    doubled.fill(Qt::black);
    canvas->render(&doubled);
    int differing = 0;
    for (int y = 0; y < 324; ++y)
        for (int x = 0; x < 244; ++x) {
            const QRgb source = page.pixel(x, y);
            for (int dy = 0; dy < 2; ++dy)
                for (int dx = 0; dx < 2; ++dx)
                    differing += doubled.pixel(2 * x + dx, 2 * y + dy) != source;
        }
    EXPECT_EQ(differing, 0);
}

} // namespace
} // namespace zel::test
