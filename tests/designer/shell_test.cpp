// The window shell: layout, start-up, settings, folders, guards, the log pane and error boxes.

#include "contrast.h"
#include "designer/file_error.h"
#include "designer/handler_guard.h"
#include "designer/page_canvas.h"
#include "designer/panel_button.h"
#include "designer/roll_out_group.h"
#include "editing/set_document.h"
#include "model/placement.h"
#include "odd_paths.h"
#include "window_fixture.h"

#include <QCheckBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QSettings>
#include <QSignalSpy>
#include <QSpinBox>
#include <QStyle>
#include <QTabBar>
#include <QTabWidget>
#include <functional>
#include <set>

namespace zel::test {
namespace {

using ShellTest = WindowTest;

// Where a control stands on its tab page, or in its parent outside the tabs.
QRect PlaceOf(const QWidget* control) {
    // The search starts at the parent, so a tab page asked about itself ends in the fallback
    // below. mapTo() needs an ancestor of the control, which p is at each step, and adds up the
    // offsets of any frames in between.
    for (const QWidget* p = control->parentWidget(); p; p = p->parentWidget())
        if (p->objectName() == "designerTab" || p->objectName() == "uploaderTab")
            return {control->mapTo(p, QPoint(0, 0)), control->size()};
    // Outside the tab pages a position counts from the direct parent. That is why "paletteScroll"
    // is expected at x = 0 while "palette" itself starts at x = 638.
    return control->geometry();
}

TEST_F(ShellTest, WindowOpensAtItsSmallestWithTitleAndVersionLabelSetWhenFirstShown) {
    // Open(false) hands back the window unshown, so the version label can be read before and after
    // the first show(). With Open() the "Ver.:" state would already be gone.
    MainWindow& main = Open(false);
    EXPECT_EQ(main.windowTitle(), "Brevona ZelPages");
    EXPECT_EQ(main.size(), QSize(898, 473));
    EXPECT_EQ(main.minimumSize(), QSize(898, 473));
    // Size and minimum size are equal, so these two checks tell a window that starts at its
    // smallest from one fixed at that size.
    EXPECT_GT(main.maximumSize().width(), 898);
    EXPECT_TRUE(main.windowFlags() & Qt::WindowMaximizeButtonHint);
    auto* version = Child<QLabel>("versionLabel");
    EXPECT_EQ(version->text(), "Ver.:");
    main.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&main));
    EXPECT_EQ(version->text(), "Ver.: 1.3.0 Linux");
    EXPECT_TRUE(main.TabChangesAllowed());
    EXPECT_TRUE(main.ClosingAllowed());
    EXPECT_TRUE(dialogs->shown.isEmpty());
}

TEST_F(ShellTest, AGrownWindowGivesTheRoomToTheCanvasAreaAndTheLog) {
    MainWindow& main = Open();
    // The growth differs in the two directions, so a mix-up of width and height shows: 898 + 402 =
    // 1300 wide and 473 + 327 = 800 high.
    const QSize extra(402, 327);
    main.resize(QSize(898, 473) + extra);
    // Layout work waits in the event queue after a resize, so the places are right only once it
    // has been processed.
    QCoreApplication::processEvents();
    // Fatal on purpose: if the platform granted another size, each sum below would fail and hide
    // the real reason.
    ASSERT_EQ(main.size(), QSize(898, 473) + extra);
    // Parts that keep size and place; the property panel and file commands stay at the canvas'
    // right, the palette at the window's right edge, growing in height as the left strip does;
    // the page in the middle of its room; the uploader's log takes the extra room.
    const struct {
        const char* name;
        QRect rect;
    } places[] = {
        {"leftStrip", {0, 0, 190, 470 + 327}},
        {"logo", {4, 3, 200, 43}},
        {"xSpin", {309 + 402, 24, 51, 20}},
        {"sizeGroup", {251 + 402, 223, 178, 40}},
        {"clearButton", {251 + 402, 328, 177, 21}},
        {"palette", {638 + 402, 0, 260, 471 + 327}},
        // Below the palette's search box.
        {"paletteScroll", {0, 26, 260, 471 + 327 - 26}},
        {"canvasScroll", {0, 0, 244 + 402, 324 + 327}},
        {"pageCanvas", {(244 + 402 - 244) / 2, (324 + 327 - 324) / 2, 244, 324}},
        {"logFrame", {8, 40, 419 + 402, 288 + 327}},
    };
    // The expected values are written as the smallest size plus the growth, so the terms show what
    // a part does with the extra room. The canvas page is centred with whole-number division: (646
    // - 244) / 2 = 201 across and (651 - 324) / 2 = 163 down, the odd half pixel being dropped.
    for (const auto& place : places)
        EXPECT_EQ(PlaceOf(Child<QWidget>(place.name)), place.rect) << place.name;
    // The cursor position line follows the bottom of the canvas area.
    EXPECT_EQ(PlaceOf(Child<QLabel>("pointerXLabel")).top(), 324 + 327 + 4);
    // Back to the smallest: everything where it was.
    main.resize(100, 100);
    // The 100 x 100 just asked for is below the minimum size, and Qt raises such a request to the
    // minimum. This also shows that growing the window did not raise that minimum.
    QCoreApplication::processEvents();
    EXPECT_EQ(main.size(), QSize(898, 473));
    EXPECT_EQ(PlaceOf(Child<QWidget>("xSpin")), QRect(309, 24, 51, 20));
    EXPECT_EQ(PlaceOf(Child<QWidget>("canvasScroll")), QRect(0, 0, 244, 324));
}

TEST_F(ShellTest, ControlsStandAtTheirPlaces) {
    Open();
    struct Place {
        const char* name;
        QRect rect;
    };
    // These are the places at the smallest size, without growth terms. The palette reaches the
    // window's right edge exactly: 638 + 260 = 898.
    const Place places[] = {
        {"leftStrip", {0, 0, 190, 470}},      {"logo", {4, 3, 200, 43}},
        {"pageCanvas", {0, 0, 244, 324}},     {"setComButton", {8, 8, 72, 21}},
        {"setPageButton", {168, 8, 73, 21}},  {"startButton", {328, 8, 72, 21}},
        {"logFrame", {8, 40, 419, 288}},      {"progressLabel", {8, 344, 419, 15}},
        {"abortButton", {400, 360, 27, 14}},  {"progressBar", {8, 362, 384, 14}},
        {"xSpin", {309, 24, 51, 20}},         {"ySpin", {309, 48, 51, 20}},
        {"widthSpin", {309, 72, 51, 20}},     {"heightSpin", {309, 96, 51, 20}},
        {"reverseCheck", {253, 120, 90, 18}}, {"borderGroup", {250, 143, 89, 80}},
        {"labelGroup", {346, 143, 72, 78}},   {"sizeGroup", {251, 223, 178, 40}},
        {"openButton", {251, 272, 177, 21}},  {"saveButton", {251, 296, 177, 21}},
        {"clearButton", {251, 328, 177, 21}}, {"palette", {638, 0, 260, 471}},
    };
    for (const Place& place : places)
        EXPECT_EQ(PlaceOf(Child<QWidget>(place.name)), place.rect) << place.name;

    auto* tabs = Child<QTabWidget>("tabs");
    // Fatal, because the tab texts below are read by index.
    ASSERT_EQ(tabs->count(), 2);
    EXPECT_EQ(tabs->tabText(0), "Page designer");
    EXPECT_EQ(tabs->tabText(1), "Page uploader");
    auto* pointerX = Child<QLabel>("pointerXLabel");
    auto* pointerY = Child<QLabel>("pointerYLabel");
    EXPECT_EQ(pointerX->text(), "0");
    EXPECT_EQ(pointerY->text(), "0");
    // Four-character values ("-120" while dragging past an edge) stay clear of the "Y:" caption.
    QLabel* yCaption = nullptr;
    // The caption is looked up by its text among the direct children of the parent it shares with
    // the Y value. Labels deeper down or in other panels are not considered.
    for (QLabel* label :
         pointerY->parentWidget()->findChildren<QLabel*>(Qt::FindDirectChildrenOnly))
        if (label->text() == "Y:")
            yCaption = label;
    ASSERT_NE(yCaption, nullptr);
    // The width is measured with the label's own font, so the check follows whichever font the
    // system supplied. The next two checks then keep the order X value, caption, Y value from left
    // to right.
    EXPECT_LE(pointerX->fontMetrics().horizontalAdvance("-120"), pointerX->width());
    EXPECT_LE(pointerX->geometry().right(), yCaption->geometry().left());
    EXPECT_LE(yCaption->geometry().right(), pointerY->geometry().left());

    auto* bar = Child<QProgressBar>("progressBar");
    EXPECT_EQ(bar->maximum(), 9326);
    // isHidden() tells that the bar itself was hidden. A check for not being visible would prove
    // nothing here, since it also holds for controls on a tab page that is not in front.
    EXPECT_TRUE(bar->isHidden());
    auto* abort = Child<PanelButton>("abortButton");
    EXPECT_EQ(abort->text(), "Abort");
    EXPECT_EQ(abort->toolTip(), "Click here to abort current operation");
    EXPECT_TRUE(abort->isHidden());
    auto* firmware = Child<QLabel>("firmwareNotice");
    EXPECT_EQ(firmware->text(), "New Zel firmware available!");
    EXPECT_EQ(firmware->pos(), QPoint(19, 10));
    EXPECT_TRUE(firmware->isHidden());
    auto* memo = Child<QPlainTextEdit>("logText");
    EXPECT_TRUE(memo->isReadOnly());
    EXPECT_EQ(memo->frameShape(), QFrame::NoFrame);
}

TEST_F(ShellTest, LightLookAndWindowFont) {
    MainWindow& main = Open();
    EXPECT_EQ(main.style()->name().toLower(), "fusion");
    // Light whatever the desktop: dark text on a light window.
    EXPECT_GT(main.palette().color(QPalette::Window).lightness(), 200);
    // lightness() runs from 0 for black to 255 for white, so the two limits keep text and window
    // more than 140 levels apart.
    EXPECT_LT(main.palette().color(QPalette::WindowText).lightness(), 60);
    EXPECT_EQ(main.font().pixelSize(), 11);
    // Liberation Sans has the same character widths as Arial and commonly stands in for it on
    // Linux, so either name is accepted.
    EXPECT_TRUE(main.font().family() == "Arial" || main.font().family() == "Liberation Sans");
    // The palette's group headers: white on a blue that reaches 4.5 : 1.
    QPushButton* header = main.Palette()->Group(0)->Header();
    // The colours are taken from the drawn pixels and not from the palette, so whatever the style
    // does while painting counts too. By the WCAG formula, white on (50, 120, 150) comes to about
    // 4.9 : 1, a little above the limit.
    const Ink ink = InkIn(header->grab().toImage(), header->rect());
    EXPECT_EQ(ink.background, QColor(50, 120, 150));
    EXPECT_EQ(ink.ink, QColor(Qt::white));
    EXPECT_GE(ink.contrast, 4.5);
}

// A saved port is kept only while its device exists (building the "Set COM" menu replaces a
// vanished one by "Autosearch"): a device folder in the temporary HOME, named in the settings.
QString MakeDevices(const QString& home) {
    const QString folder = home + "/dev";
    QDir().mkpath(folder);
    // Empty plain files are enough to stand for devices here. Opening one for writing creates it,
    // and it is closed when the QFile goes out of scope.
    for (const char* name : {"ttyUSB0", "ttyUSB1", "ttyACM0"}) {
        QFile device(folder + '/' + name);
        EXPECT_TRUE(device.open(QIODevice::WriteOnly));
    }
    return folder;
}

TEST_F(ShellTest, ComPortComesFromTheSettingsFile) {
    const QString dev = MakeDevices(home.Path());
    // The settings must name this folder, or the saved port would be looked for elsewhere, not
    // found, and replaced by "Autosearch".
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
        // The file of the round before has to go first, or the "no file" case could read
        // leftovers.
        QFile::remove(SettingsPath());
        if (!c.content.isEmpty())
            WriteSettings(c.content);
        MainWindow& main = Open(false);
        EXPECT_EQ(main.Uploader()->ChosenPort(), c.port)
            << (c.content.isEmpty() ? "(no file)" : c.content.constData());
        // The window is destroyed before the next round replaces the file, so each start reads the
        // settings afresh.
        window.reset();
    }
}

TEST_F(ShellTest, ChosenPortIsSavedAndReadBackByTheNextStart) {
    const QString dev = MakeDevices(home.Path());
    // No configuration folder at all: saving creates it.
    QDir(home.ConfigPath()).removeRecursively();
    MainWindow& first = Open(false);
    EXPECT_EQ(first.Uploader()->ChosenPort(), "Autosearch");
    // SaveChosenPort() reports by its returned text; an empty one is what a successful save gives.
    EXPECT_EQ(first.Uploader()->SaveChosenPort(dev + "/ttyUSB0"), "");
    // Without this entry the next start would not find ttyUSB0 among its devices and would fall
    // back to "Autosearch", although the port had been saved.
    first.Settings().setValue("Application/DeviceFolder", dev);
    // Ends the first run, as leaving the program would. The reference "first" must not be used
    // from here on.
    window.reset();
    EXPECT_TRUE(QFile::exists(SettingsPath()));
    EXPECT_EQ(Open(false).Uploader()->ChosenPort(), dev + "/ttyUSB0");
}

TEST_F(ShellTest, SettingsThatAreNotARegularFileWithinTheLimitAreWarnedAboutAndLeftAlone) {
    const QString dev = MakeDevices(home.Path());
    // Valid settings with a port that exists: had they been read, ttyUSB1 would be chosen.
    // "Autosearch" in the oversized case therefore proves that the content was not used.
    const QByteArray saved =
        "[Application]\nComPort=" + dev.toUtf8() + "/ttyUSB1\nDeviceFolder=" + dev.toUtf8() + '\n';
    const struct {
        const char* what;
        // ASSERT_TRUE leaves the function it stands in by a plain return, so these lambdas must
        // return void. A failure in one ends the lambda, not the whole test.
        std::function<void()> make;
        const char* reason;
    } cases[] = {
        // Opened for reading, a pipe without a writer would hold the window back for good.
        {"a named pipe", [&] { ASSERT_TRUE(MakeNamedPipe(SettingsPath())); },
         "it is a device, pipe or socket, not a file"},
        {"117 MB",
         [&] {
             // The good settings stay at the start of the file and resize() extends it behind
             // them. The size alone is then the reason for refusing it, and no 117 MB buffer is
             // needed.
             WriteSettings(saved);
             ASSERT_TRUE(QFile(SettingsPath()).resize(117'000'000));
         },
         "it is larger than 65536 bytes (117000000 bytes)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        QFile::remove(SettingsPath());
        c.make();
        // Taken before the window opens and compared once it is destroyed, so a write during
        // start, while choosing a port or on the way out would all be noticed.
        const QString before = DescribeNode(SettingsPath()).left(40);
        MainWindow& main = Open(false);
        EXPECT_EQ(main.Log()->Text(), "The settings file \"" + SettingsPath() +
                                          "\" was not read: " + c.reason +
                                          ". The defaults are used and the file is left as it is.");
        EXPECT_EQ(main.Uploader()->ChosenPort(), "Autosearch");
        // A port chosen now holds for this run only.
        EXPECT_EQ(main.Uploader()->SaveChosenPort(dev + "/ttyUSB0"), "");
        // The choice is held by the settings object in memory, although the file may not be
        // touched.
        EXPECT_EQ(main.Settings().value("Application/ComPort"), dev + "/ttyUSB0");
        window.reset();
        EXPECT_EQ(DescribeNode(SettingsPath()).left(40), before);
    }
}

TEST_F(ShellTest, SettingsFileFollowsXdgConfigHome) {
    const QString dev = MakeDevices(home.Path());
    const QString config = home.Path() + "/elsewhere";
    // The variable has to be set before the window is opened, because the settings are looked up
    // at start.
    qputenv("XDG_CONFIG_HOME", config.toLocal8Bit());
    QDir().mkpath(config);
    QFile file(config + "/ZelPages.cfg");
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("[Application]\nComPort=" + dev.toUtf8() + "/ttyACM0\nDeviceFolder=" + dev.toUtf8() +
               "\n");
    // QFile buffers what is written. Without closing it here the window could read an empty file.
    file.close();
    EXPECT_EQ(Open(false).Uploader()->ChosenPort(), dev + "/ttyACM0");
    // The environment belongs to the whole process, so a value left behind would lead later tests
    // to this folder.
    qunsetenv("XDG_CONFIG_HOME");
}

TEST_F(ShellTest, FirstShowingCreatesTheWorkingFolders) {
    // The default Open() also shows the window, and it is the first showing that creates the
    // folders.
    MainWindow& main = Open();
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
    MainWindow& main = Open();
    // Exactly one box: the failure is reported once, not for each folder level. Fatal, since the
    // next check takes the first entry.
    ASSERT_EQ(dialogs->Texts("error").size(), 1);
    EXPECT_TRUE(dialogs->Texts("error")[0].startsWith("FileError error raised, with message : "))
        << dialogs->Texts("error")[0].toStdString();
    // The error must not end the start: the window is up and can still be closed.
    EXPECT_TRUE(main.isVisible());
    EXPECT_TRUE(main.ClosingAllowed());
}

TEST_F(ShellTest, ClosingAnUnsavedPageAsksAndNoKeepsEverything) {
    MainWindow& main = Open();
    ASSERT_TRUE(window->Document().Place(DoubleClickOf("img26"), {}).Placed());
    // The answers are used up in order: No for the first close() and Yes for the second.
    dialogs->answers = {false, true};
    // close() returns false when the window refuses the close event, which is how "No" reaches the
    // caller.
    EXPECT_FALSE(main.close());
    EXPECT_TRUE(main.isVisible());
    EXPECT_EQ(ThePage().Elements().size(), 1);
    EXPECT_TRUE(Unsaved());
    EXPECT_EQ(dialogs->Texts("ask"),
              QStringList{"The page was not saved. If you continue with application close you "
                          "will lose any change. Do you want continue?"});
    EXPECT_EQ(dialogs->shown[0].title, "Confirmation");

    EXPECT_TRUE(main.close());
    EXPECT_FALSE(main.isVisible());
    // Agreeing to lose the changes really discards them: the page is empty after the close.
    EXPECT_TRUE(ThePage().IsEmpty());
}

// With a page set open, closing asks about the set, in the page's words about "the page set";
// No keeps the program and every page of the set exactly as they were.
TEST_F(ShellTest, ClosingWithAnUnsavedSetAsksAboutTheSetAndNoKeepsAll) {
    MainWindow& main = Open();
    Child<QAction>("starterSetAction")->trigger();
    SetDocument* set = main.OpenedSet();
    ASSERT_NE(set, nullptr);
    ASSERT_EQ(set->Destinations().size(), 12);
    // The starter set needs a change before closing asks about it; clearing one page provides it.
    ASSERT_TRUE(set->ClearPage(2));
    // A copy by value of the changed set, to compare every page after the refused close.
    const PageSet changed = set->ToPageSet();
    ASSERT_TRUE(set->IsUnsaved());
    // By default Qt ends the application when its last window has closed, so this signal must not
    // be sent while the user's answer is No.
    QSignalSpy lastClosed(qApp, &QGuiApplication::lastWindowClosed);

    // No answer has been queued yet, and the dialogs of the fixture then say No.
    EXPECT_FALSE(main.close());
    EXPECT_TRUE(main.isVisible());
    EXPECT_EQ(main.OpenedSet(), set);
    EXPECT_EQ(set->ToPageSet(), changed);
    EXPECT_TRUE(set->IsUnsaved());
    EXPECT_EQ(lastClosed.size(), 0);
    EXPECT_EQ(dialogs->Texts("ask"),
              QStringList{"The page set was not saved. If you continue with application close "
                          "you will lose any change. Do you want continue?"});

    dialogs->answers = {true};
    EXPECT_TRUE(main.close());
    EXPECT_FALSE(main.isVisible());
    // The set is gone together with the close, so the pointer "set" must not be used any more.
    EXPECT_EQ(main.OpenedSet(), nullptr);
    EXPECT_EQ(dialogs->Texts("ask").size(), 2);
}

TEST_F(ShellTest, ClosingASavedPageAsksNothing) {
    MainWindow& main = Open();
    EXPECT_TRUE(main.close());
    EXPECT_TRUE(dialogs->shown.isEmpty());
}

TEST_F(ShellTest, SaveLogWritesOneLinePerLogLine) {
    MainWindow& main = Open();
    // Removes whatever start-up may have logged, so the file can be compared as a whole.
    main.Log()->Clear();
    main.Log()->Append("Selected com port: Autosearch");
    main.Log()->Append(" ");
    main.Log()->Append("Page upload finished.");
    const QString name = main.PagesFolder() + "/log.txt";
    dialogs->saveChoices = {{name, 0}};
    main.Log()->SaveLog();
    ASSERT_EQ(dialogs->shown.size(), 1);
    EXPECT_EQ(dialogs->shown[0].title, "Save ZelPagesConfigurator log file");
    EXPECT_EQ(dialogs->shown[0].folder, main.PagesFolder());
    EXPECT_EQ(dialogs->shown[0].filters, QStringList{"Text file (*.txt)"});
    QFile file(name);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // Each line in the file ends with a line feed, the last one too, making three for three lines.
    // The pane's own text has just the two between them. The line holding a single space is kept
    // as it is.
    EXPECT_EQ(file.readAll(), "Selected com port: Autosearch\n \nPage upload finished.\n");
    EXPECT_EQ(Child<QPlainTextEdit>("logText")->toPlainText(),
              "Selected com port: Autosearch\n \nPage upload finished.");
}

TEST_F(ShellTest, SaveLogOverANamedPipeShowsTheErrorAndLeavesIt) {
    MainWindow& main = Open();
    main.Log()->Append("line");
    const QString name = main.PagesFolder() + "/log.txt";
    // Opening a pipe for writing waits until somebody reads from it, so a save that did not look
    // at the kind of file first would hang here.
    ASSERT_TRUE(MakeNamedPipe(name));
    dialogs->saveChoices = {{name, 0}};
    window->findChild<QAction*>("saveLogAction")->trigger();
    const QStringList errors = dialogs->Texts("error");
    ASSERT_EQ(errors.size(), 1);
    EXPECT_TRUE(
        errors.first().contains('"' + name + "\" is not a regular file (it is a named pipe)"))
        << errors.first().toStdString();
    // In octal a pipe's mode starts with 10 and has three permission digits after the zero, while
    // a regular file's starts with 100. A file put in the pipe's place would therefore read "mode
    // 100..." instead.
    EXPECT_EQ(DescribeNode(name).left(9), "mode 1060");
}

TEST_F(ShellTest, SaveLogOfAnEmptyPaneWritesAnEmptyFileAndCancelWritesNothing) {
    MainWindow& main = Open();
    main.Log()->Clear();
    main.Log()->SaveLog(); // cancelled
    // No save choice was queued, which counts as cancelling, so the folder must still hold no
    // file.
    EXPECT_TRUE(QDir(main.PagesFolder()).entryList(QDir::Files).isEmpty());
    const QString name = main.PagesFolder() + "/empty.txt";
    dialogs->saveChoices = {{name, 0}};
    main.Log()->SaveLog();
    EXPECT_TRUE(QFile::exists(name));
    // Zero bytes: an empty pane has no lines, so not even a single line feed is written.
    EXPECT_EQ(QFileInfo(name).size(), 0);
}

TEST_F(ShellTest, SaveLogGivesANameWithoutExtensionTheTextExtension) {
    MainWindow& main = Open();
    main.Log()->Clear();
    main.Log()->Append("line");
    dialogs->saveChoices = {{main.PagesFolder() + "/mylog", 0}};
    main.Log()->SaveLog();
    // The extension is added before the file is created, so no file is left under the name as
    // typed.
    EXPECT_FALSE(QFile::exists(main.PagesFolder() + "/mylog"));
    QFile file(main.PagesFolder() + "/mylog.txt");
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), "line\n");
}

TEST_F(ShellTest, SaveLogFailureIsAnErrorBoxAndKeepsThePane) {
    MainWindow& main = Open();
    main.Log()->Clear();
    main.Log()->Append("line");
    // Tests run as root, so a read-only folder would not stop the write: the parent is a file.
    const QString parentFile = main.PagesFolder() + "/not-a-folder";
    QFile blocker(parentFile);
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    dialogs->saveChoices = {{parentFile + "/log.txt", 0}};
    // Through the log pane's menu, as the user runs it: the error is caught and shown.
    QAction* save = window->findChild<QAction*>("saveLogAction");
    // Fatal, because the action is used through this pointer right below.
    ASSERT_NE(save, nullptr);
    save->trigger();
    ASSERT_EQ(dialogs->Texts("error").size(), 1);
    EXPECT_TRUE(dialogs->Texts("error")[0].startsWith("FileError error raised, with message : "));
    // A failed save must not cost the user the log, so that it can be saved again elsewhere.
    EXPECT_EQ(Child<QPlainTextEdit>("logText")->toPlainText(), "line");
}

TEST(ErrorBoxText, NamesTheErrorClassWithoutItsNamespace) {
    // One error class of the project and one of the standard library: for both, the text shows the
    // bare class name.
    EXPECT_EQ(ErrorBoxText(FileError("Disk full")),
              "FileError error raised, with message : Disk full");
    EXPECT_EQ(ErrorBoxText(std::runtime_error("bad")),
              "runtime_error error raised, with message : bad");
}

TEST_F(ShellTest, CanvasShowsThePagePictureCrispAtAnyScale) {
    Open();
    // An element is placed first, so there is a drawn picture to compare and not just an empty
    // page.
    ASSERT_TRUE(CreateFromPalette(ThePage(), DoubleClickOf("img26"), {}).Placed());
    auto* canvas = Child<PageCanvas>("pageCanvas");
    // Both images use the same format without transparency, so two pixels can be compared as whole
    // numbers.
    const QImage page = canvas->Picture().convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(page.size(), QSize(244, 324));

    // Drawn on a surface of device pixel ratio 2, every page pixel becomes a 2 x 2 block of the
    // same colour: no smoothing anywhere.
    QImage doubled(488, 648, QImage::Format_RGB32);
    // The surface of 488 x 648 pixels now measures 244 x 324 in widget units, exactly the size of
    // the canvas.
    doubled.setDevicePixelRatio(2);
    doubled.fill(Qt::black);
    canvas->render(&doubled);
    // Differences are counted and checked once. A check per pixel would mean 244 x 324 x 4 =
    // 316224 of them and could flood the output on failure.
    int differing = 0;
    for (int y = 0; y < 324; ++y)
        for (int x = 0; x < 244; ++x) {
            // Page pixel (10, 20), for example, must fill the columns 20 and 21 of the rows 40 and
            // 41. Smoothing would blend neighbours at colour edges and show up as differing
            // pixels.
            const QRgb source = page.pixel(x, y);
            for (int dy = 0; dy < 2; ++dy)
                for (int dx = 0; dx < 2; ++dx)
                    differing += doubled.pixel(2 * x + dx, 2 * y + dy) != source;
        }
    EXPECT_EQ(differing, 0);
}

} // namespace
} // namespace zel::test
