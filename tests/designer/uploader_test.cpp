// The "Page uploader" tab on the link worker, with a lone page and with a page set open, against
// an instrument on a pseudo-terminal.

#include "base/whole_file.h"
#include "designer/palette_item_widget.h"
#include "designer/panel_button.h"
#include "designer/pictures.h"
#include "editing/set_document.h"
#include "instrument_sim.h"
#include "link/link_worker.h"
#include "model/page_image.h"
#include "model/page_set.h"
#include "test_http_server.h"
#include "update/versions_check.h"
#include "window_fixture.h"

#include <QAction>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QSettings>
#include <QSignalSpy>
#include <QTabBar>
#include <QTabWidget>
#include <QTimer>

namespace zel::test {
namespace {

class UploaderTest : public WindowTest {
protected:
    // A device folder holding ttyUSB0, a link to the simulated instrument, named in the settings
    // together with the chosen port.
    MainWindow&
    OpenWithInstrument(const QString& comPort = {},
                       const QByteArray& versionsUrl = "http://127.0.0.1:9/brevona.inf") {
        const QString dev = home.Path() + "/dev";
        QDir().mkpath(dev);
        device = dev + "/ttyUSB0";
        EXPECT_TRUE(QFile::link(sim->DevicePath(), device));
        WriteSettings("[Application]\nVersionsUrl=" + versionsUrl +
                      "\nDeviceFolder=" + dev.toUtf8() +
                      "\nComPort=" + (comPort.isNull() ? device : comPort).toUtf8() + '\n');
        MainWindow& main = Open();
        main.Uploader()->SetLinkTimings({300, 10});
        main.findChild<QTabWidget*>()->setCurrentIndex(1); // the "Page uploader" tab
        // The start-up check of a closed port ends at once; its lines come before any upload
        // (lines that come during one are held until its end).
        if (versionsUrl.startsWith("http://127.0.0.1:9/")) {
            EXPECT_TRUE(QTest::qWaitFor(
                [&main] { return main.findChild<VersionsCheck*>() == nullptr; }, 10'000));
        }
        return main;
    }

    LinkWorker* Worker() { return window->Uploader()->Worker(); }

    // A "Start" click whose connection waits in the identification (the instrument trickles
    // and nothing times out) until the test aborts it or the window goes.
    MainWindow& StartHeldConnection() {
        sim = std::make_unique<InstrumentSim>(InstrumentConfig{.identifyFault = Fault::Trickle});
        MainWindow& main = OpenWithInstrument();
        main.Uploader()->SetLinkTimings({60'000, 10, 60'000});
        Item("pageMenu", "Page 4 Tarvex start glide")->trigger();
        QTest::mouseClick(Child<PanelButton>("startButton"), Qt::LeftButton);
        return main;
    }

    // Clicks a button and runs the window's events until the upload it starts has ended.
    UploadReport UploadBy(QAbstractButton* button) {
        QSignalSpy finished(window->Uploader(), &UploaderTab::UploadFinished);
        QTest::mouseClick(button, Qt::LeftButton);
        if (finished.isEmpty()) {
            EXPECT_TRUE(finished.wait(30000));
        }
        return finished.isEmpty() ? UploadReport{} : finished.first().first().value<UploadReport>();
    }

    // A page file holding `elements` palette items, saved under the temporary HOME.
    QString PageFile(const QString& name, const QList<const char*>& items) {
        Page page;
        for (const char* item : items)
            EXPECT_TRUE(CreateFromPalette(page, DoubleClickOf(item), {}).Placed());
        const QString path = home.Path() + "/" + name;
        EXPECT_EQ(WriteWholeFile(path, EncodePage(page)), "");
        return path;
    }

    QStringList Log() { return Child<QPlainTextEdit>("logText")->toPlainText().split('\n'); }

    QAction* Item(const char* menu, const QString& caption) {
        for (QAction* action : Child<QMenu>(menu)->actions())
            if (action->text() == caption)
                return action;
        ADD_FAILURE() << caption.toStdString();
        return nullptr;
    }

    QStringList Marked(const char* menu) {
        QStringList marked;
        for (QAction* action : Child<QMenu>(menu)->actions())
            if (action->isChecked())
                marked.append(action->text());
        return marked;
    }

    std::unique_ptr<InstrumentSim> sim = std::make_unique<InstrumentSim>();
    QString device;
};

TEST_F(UploaderTest, MenusMarkOneItemAndTheChosenPortIsSaved) {
    MainWindow& main = OpenWithInstrument("Autosearch");
    QStringList pages;
    for (QAction* action : Child<QMenu>("pageMenu")->actions())
        pages.append(action->text());
    ASSERT_EQ(pages.size(), 12);
    EXPECT_EQ(pages.last(), "Page 12 Map");
    EXPECT_TRUE(Marked("pageMenu").isEmpty());
    EXPECT_EQ(Marked("portMenu"), QStringList{"Autosearch"});

    Item("pageMenu", "Page 12 Map")->trigger();
    Item("pageMenu", "Page 3 Tarvex start thermal")->trigger();
    EXPECT_EQ(Marked("pageMenu"), QStringList{"Page 3 Tarvex start thermal"});

    Item("portMenu", device)->trigger();
    EXPECT_EQ(Marked("portMenu"), QStringList{device});
    EXPECT_EQ(main.Uploader()->ChosenPort(), device);
    EXPECT_EQ(QSettings(SettingsPath(), QSettings::IniFormat).value("Application/ComPort"), device);
    const QStringList log = Log();
    EXPECT_EQ(log.mid(log.size() - 3), (QStringList{"Selected page: Page 12 Map",
                                                    "Selected page: Page 3 Tarvex start thermal",
                                                    "Selected com port: " + device}));
}

TEST_F(UploaderTest, StartWithoutAPageWarnsAndOpensNothing) {
    OpenWithInstrument();
    EXPECT_EQ(UploadBy(Child<PanelButton>("startButton")).outcome, UploadOutcome::NoPageChosen);
    EXPECT_EQ(dialogs->Texts("warn"),
              QStringList{"You must select the destination page. Please use set page button to "
                          "select the destination page ID"});
    EXPECT_EQ(Log().last(), "Selected com port: " + device);
    EXPECT_TRUE(sim->Requests().isEmpty());
}

TEST_F(UploaderTest, StartWritesThePageWhileTheGuardsHold) {
    MainWindow& main = OpenWithInstrument();
    ASSERT_TRUE(CreateFromPalette(ThePage(), DoubleClickOf("img26"), {}).Placed());
    Item("pageMenu", "Page 4 Tarvex start glide")->trigger();

    // Looked at from the window thread in the middle of the transfer.
    struct During {
        bool seen = false;
        bool tabGuard = true, closeGuard = true, startEnabled = true, portEnabled = true,
             pageEnabled = true, abortShown = false, barShown = false;
        int bar = 0, maximum = 0;
        int tabAfterClick = -1, tabAfterSet = -1;
        QString progressText;
    } during;
    auto* tabs = main.findChild<QTabWidget*>();
    const auto clickTab = [tabs](int index) {
        QTest::mouseClick(tabs->tabBar(), Qt::LeftButton, {},
                          tabs->tabBar()->tabRect(index).center());
    };
    QObject::connect(Worker(), &LinkWorker::ProgressChanged, &main, [&](int value) {
        if (value < 4000 || during.seen)
            return;
        during.seen = true;
        during.tabGuard = main.TabChangesAllowed();
        // A refused tab change keeps the uploader in front, from the bar or not.
        clickTab(0);
        during.tabAfterClick = tabs->currentIndex();
        tabs->setCurrentIndex(0);
        during.tabAfterSet = tabs->currentIndex();
        // The window's own close, as the title bar's button asks it: refused without a word.
        during.closeGuard = main.close();
        during.startEnabled = Child<PanelButton>("startButton")->isEnabled();
        during.portEnabled = Child<PanelButton>("setComButton")->isEnabled();
        during.pageEnabled = Child<PanelButton>("setPageButton")->isEnabled();
        during.abortShown = Child<PanelButton>("abortButton")->isVisible();
        during.barShown = Child<QProgressBar>("progressBar")->isVisible();
        during.bar = Child<QProgressBar>("progressBar")->value();
        during.maximum = Child<QProgressBar>("progressBar")->maximum();
        during.progressText = Child<QLabel>("progressLabel")->text();
    });
    EXPECT_EQ(UploadBy(Child<PanelButton>("startButton")).written, QList<int>{4});

    EXPECT_EQ(sim->Memory(209), EncodePage(ThePage()));
    EXPECT_EQ(Log().last(), "Page upload finished.");
    ASSERT_TRUE(during.seen);
    EXPECT_FALSE(during.tabGuard);
    EXPECT_EQ(during.tabAfterClick, 1);
    EXPECT_EQ(during.tabAfterSet, 1);
    EXPECT_FALSE(during.closeGuard);
    EXPECT_FALSE(during.startEnabled);
    EXPECT_FALSE(during.portEnabled);
    EXPECT_FALSE(during.pageEnabled);
    EXPECT_TRUE(during.abortShown);
    EXPECT_TRUE(during.barShown);
    EXPECT_GE(during.bar, 4000);
    EXPECT_EQ(during.maximum, 9326);
    EXPECT_EQ(during.progressText, "Writing...");
    // Idle again.
    EXPECT_TRUE(main.TabChangesAllowed());
    EXPECT_TRUE(main.ClosingAllowed());
    EXPECT_TRUE(Child<PanelButton>("startButton")->isEnabled());
    EXPECT_FALSE(Child<PanelButton>("abortButton")->isVisible());
    EXPECT_FALSE(Child<QProgressBar>("progressBar")->isVisible());
    EXPECT_EQ(Child<QProgressBar>("progressBar")->value(), 0);
    EXPECT_TRUE(dialogs->shown.isEmpty());
    clickTab(0);
    EXPECT_EQ(tabs->currentIndex(), 0);
}

// The window goes in the middle of a transfer: its parts go before the document, settings and
// dialogs they refer to, and the link ends with them (the sanitizers see any use after free).
TEST_F(UploaderTest, TheWindowCanGoDuringATransfer) {
    // Answers a little slowly, so that the transfer is still under way when the window goes.
    sim = std::make_unique<InstrumentSim>(InstrumentConfig{.replyDelayMs = 10});
    OpenWithInstrument();
    Item("pageMenu", "Page 4 Tarvex start glide")->trigger();
    int reached = 0;
    QObject::connect(Worker(), &LinkWorker::ProgressChanged, window.get(),
                     [&](int value) { reached = std::max(reached, value); });
    QTest::mouseClick(Child<PanelButton>("startButton"), Qt::LeftButton);
    ASSERT_TRUE(QTest::qWaitFor([&reached] { return reached >= 1000; }, 30'000))
        << "the transfer never got under way";
    window.reset();
    EXPECT_LT(sim->MemoryWrites(), 38);
}

// The guards hold from the click itself, before the worker has said anything; and a window that
// goes anyway (the program quits, the session ends) takes the connection with it at once.
TEST_F(UploaderTest, WindowClosedRightAfterStart) {
    MainWindow& main = StartHeldConnection();
    EXPECT_FALSE(main.close());
    EXPECT_TRUE(main.isVisible());
    EXPECT_FALSE(main.TabChangesAllowed());
    EXPECT_FALSE(Child<PanelButton>("startButton")->isEnabled());
    EXPECT_FALSE(main.Uploader()->StartSet({{1, "a.dat", EncodePage(ThePage())}}));
    EXPECT_EQ(Log().last(), "An upload is still running: nothing new was started.");

    ASSERT_TRUE(QTest::qWaitFor([this] { return !sim->Requests().isEmpty(); }, 20'000))
        << "the identification waits for its reply";
    QElapsedTimer clock;
    clock.start();
    window.reset();
    EXPECT_LT(clock.elapsed(), 1000);
}

// While a connection holds the tabs, the palette changes nothing behind the uploader: the page
// sent is the page shown.
TEST_F(UploaderTest, PaletteRefusesToPlaceWhileAConnectionHoldsTheTabs) {
    MainWindow& main = StartHeldConnection();
    ASSERT_TRUE(Worker()->IsBusy());

    QTest::mouseDClick(main.Palette()->Item("img26"), Qt::LeftButton, {}, QPoint(2, 2));
    QTest::keyClicks(main.Palette()->SearchBox(), QStringLiteral("GOAL"));
    QTest::keyClick(main.Palette()->SearchBox(), Qt::Key_Return);
    EXPECT_TRUE(ThePage().IsEmpty());
    EXPECT_EQ(main.findChild<QTabWidget*>()->currentIndex(), 1);
    EXPECT_EQ(dialogs->Texts("refuse"),
              QStringList(2, "An upload is running: the page cannot change now."));
    Worker()->RequestAbort();
    EXPECT_TRUE(QTest::qWaitFor([this] { return !Worker()->IsBusy(); }, 10'000));
}

TEST_F(UploaderTest, AbortClickDuringTheTransfer) {
    // Answers a little slowly: the window sees the bar move (every 40 ms) during the transfer.
    sim = std::make_unique<InstrumentSim>(InstrumentConfig{.replyDelayMs = 10});
    MainWindow& main = OpenWithInstrument();
    Item("pageMenu", "Page 4 Tarvex start glide")->trigger();
    bool clicked = false;
    QObject::connect(Worker(), &LinkWorker::ProgressChanged, &main, [&](int value) {
        if (value >= 1000 && !clicked) {
            clicked = true;
            QTest::mouseClick(Child<PanelButton>("abortButton"), Qt::LeftButton);
        }
    });
    EXPECT_EQ(UploadBy(Child<PanelButton>("startButton")).outcome, UploadOutcome::Aborted);
    EXPECT_EQ(Log().last(), "Operation aborted...");
    EXPECT_LT(sim->MemoryWrites(), 38);
    EXPECT_TRUE(main.ClosingAllowed());
}

TEST_F(UploaderTest, AModalBoxOpenedDuringAnUploadDoesNotHoldItUp) {
    sim = std::make_unique<InstrumentSim>(InstrumentConfig{.replyDelayMs = 10});
    MainWindow& main = OpenWithInstrument();
    Item("pageMenu", "Page 4 Tarvex start glide")->trigger();
    // A box like a refusal of the palette, opened in the middle of the transfer and left open
    // until the upload reports its end; a safety timer closes it if the upload stalls.
    bool opened = false, closedByTheEnd = false;
    int writesWhileOpen = 0;
    QObject::connect(Worker(), &LinkWorker::ProgressChanged, &main, [&](int value) {
        if (value < 1000 || opened)
            return;
        opened = true;
        QMessageBox box(QMessageBox::Critical, "Error",
                        "Only one component for each type allowed per page.", QMessageBox::Ok,
                        &main);
        const int writesAtOpen = sim->MemoryWrites();
        QObject::connect(main.Uploader(), &UploaderTab::UploadFinished, &box, [&] {
            writesWhileOpen = sim->MemoryWrites() - writesAtOpen;
            closedByTheEnd = true;
            box.accept();
        });
        QTimer::singleShot(20000, &box, &QMessageBox::reject);
        box.exec();
    });
    QSignalSpy finished(main.Uploader(), &UploaderTab::UploadFinished);
    QTest::mouseClick(Child<PanelButton>("startButton"), Qt::LeftButton);
    EXPECT_TRUE(finished.wait(30000) || !finished.isEmpty());
    ASSERT_TRUE(opened);
    EXPECT_TRUE(closedByTheEnd);
    EXPECT_GT(writesWhileOpen, 0);
    EXPECT_EQ(sim->Memory(209), EncodePage(ThePage()));
    EXPECT_EQ(Log().last(), "Page upload finished.");
}

TEST_F(UploaderTest, VersionsLinesWaitUntilTheConnectionEnds) {
    // A slow server: its answer to GET comes only once the upload is under way.
    TestHttpServer server([](const QByteArray& method, const QByteArray&) {
        ScriptedReply reply = OkReply("[Brevona]\nZelFirmware=1.05\nZelPages=1.2.0\n");
        if (method == "GET")
            reply.stopAfter = 0;
        return reply;
    });
    // Answers a little slowly, so the check surely ends in the middle of the transfer.
    sim = std::make_unique<InstrumentSim>(InstrumentConfig{.replyDelayMs = 10});
    MainWindow& main = OpenWithInstrument({}, server.Url().toString().toUtf8());
    Item("pageMenu", "Page 1 Tarvex flight thermal")->trigger();
    bool lineDuring = false;
    QObject::connect(Worker(), &LinkWorker::ProgressChanged, &main, [&](int value) {
        if (value == 0)
            return;
        server.ReleaseHeld();
        lineDuring = lineDuring || Log().contains("ZelPages is updated.");
    });
    EXPECT_EQ(UploadBy(Child<PanelButton>("startButton")).outcome, UploadOutcome::Finished);
    EXPECT_FALSE(lineDuring);
    const QStringList log = Log();
    EXPECT_EQ(log.mid(log.size() - 3),
              (QStringList{"Page upload finished.", "Versions file successfully update.",
                           "ZelPages is updated."}));
}

// A packager's or a pilot's switch: off, the window asks the server nothing and logs no line of
// the check; on, the same server is asked (HEAD, then GET).
TEST_F(UploaderTest, VersionsCheckSwitchedOffAsksTheServerNothing) {
    TestHttpServer server([](const QByteArray&, const QByteArray&) {
        return OkReply("[Brevona]\nZelFirmware=1.05\nZelPages=1.2.0\n");
    });
    for (const char* on : {"false", "true"}) {
        WriteSettings("[Application]\nVersionsUrl=" + server.Url().toString().toUtf8() +
                      "\nVersionsCheck=" + on + '\n');
        MainWindow& main = Open();
        if (QByteArray(on) == "true")
            EXPECT_TRUE(QTest::qWaitFor(
                [&main] { return main.findChild<VersionsCheck*>() == nullptr; }, 10'000));
        else
            QTest::qWait(300);
        EXPECT_EQ(main.findChild<VersionsCheck*>(), nullptr) << on;
        const bool asked = !server.Requests().isEmpty();
        EXPECT_EQ(asked, QByteArray(on) == "true") << on;
        EXPECT_EQ(Log().contains("ZelPages is updated."), asked) << on;
        window.reset();
    }
    EXPECT_EQ(server.Requests(), (QStringList{"HEAD /brevona.inf", "GET /brevona.inf"}));
}

// A set of three pages, open in the window on the designer tab.
SetDocument& OpenClubSet(MainWindow& main, const QString& path) {
    PageSet set;
    for (auto [number, item] : {std::pair{9, "gra030"}, {1, "img26"}, {4, "img21"}}) {
        Page page;
        EXPECT_TRUE(CreateFromPalette(page, DoubleClickOf(item), {}).Placed());
        set.SetPage(number, page.Elements());
    }
    EXPECT_EQ(WritePageSet(path, set), "");
    EXPECT_TRUE(main.FileCommands()->OpenFile(path));
    main.findChild<QTabWidget*>()->setCurrentIndex(0);
    return *main.OpenedSet();
}

TEST_F(UploaderTest, PageSetIsUploadedInOneConnectionFromTheWindow) {
    MainWindow& main = OpenWithInstrument();
    // The bar of an earlier single-page connection ends at 0 with the page's range.
    Item("pageMenu", "Page 12 Map")->trigger();
    UploadBy(Child<PanelButton>("startButton"));
    SetDocument& set = OpenClubSet(main, home.Path() + "/club.zelset");
    // An edit not saved yet goes as the page is now.
    set.PageAt(4)->Edit("Move", [](Page& page) { return page.MoveBy("AF01", 2, 0); });

    int barAtStart = -1, maximum = 0;
    bool locked = false, inFront = false;
    QString firstLine;
    QObject::connect(Worker(), &LinkWorker::ConnectionActiveChanged, &main, [&](bool active) {
        if (active) {
            barAtStart = Child<QProgressBar>("progressBar")->value();
            maximum = Child<QProgressBar>("progressBar")->maximum();
            // No page can change while the set is on its way: the designer stays behind.
            inFront = Child<QTabWidget>("tabs")->currentWidget() == main.Uploader();
            locked = !main.TabChangesAllowed();
            firstLine = Log().first();
        }
    });
    // "Upload set" from the destinations' menu: the uploader tab comes in front first.
    QSignalSpy finished(main.Uploader(), &UploaderTab::UploadFinished);
    Child<QAction>("uploadSetAction")->trigger();
    ASSERT_TRUE(finished.wait(30000));
    const auto report = finished.first().first().value<UploadReport>();
    EXPECT_EQ(report.written, (QList<int>{1, 4, 9}));
    EXPECT_EQ(barAtStart, 0);
    EXPECT_EQ(maximum, 3 * 9313);
    EXPECT_TRUE(inFront);
    EXPECT_TRUE(locked);
    EXPECT_EQ(firstLine, "Sending the page set: Page 1 Tarvex flight thermal (club.zelset), "
                         "Page 4 Tarvex start glide (club.zelset), Page 9 Compass (club.zelset)");
    for (auto [number, id] : {std::pair{1, 201}, {4, 209}, {9, 206}})
        EXPECT_EQ(sim->Memory(id), EncodePage(set.PageAt(number)->CurrentPage())) << number;
    // One search and identification for the whole set.
    EXPECT_EQ(Log().count("Connected on " + device), 1);
    EXPECT_EQ(Log().last(), "Pages written: 1, 4, 9.");
    EXPECT_TRUE(dialogs->Texts("refuse").isEmpty());
}

TEST_F(UploaderTest, StartSendsTheShownPageWhereTheSetPutsIt) {
    MainWindow& main = OpenWithInstrument();
    SetDocument& set = OpenClubSet(main, home.Path() + "/club.zelset");
    EXPECT_EQ(Marked("pageMenu"), QStringList{"Page 1 Tarvex flight thermal"});
    set.SetCurrent(9);
    EXPECT_EQ(Marked("pageMenu"), QStringList{"Page 9 Compass"});

    main.findChild<QTabWidget*>()->setCurrentIndex(1);
    EXPECT_EQ(UploadBy(Child<PanelButton>("startButton")).written, QList<int>{9});
    EXPECT_EQ(sim->Memory(206), EncodePage(set.PageAt(9)->CurrentPage()));

    // The pilot can still send the shown page elsewhere.
    Item("pageMenu", "Page 12 Map")->trigger();
    EXPECT_EQ(UploadBy(Child<PanelButton>("startButton")).written, QList<int>{12});
    EXPECT_EQ(sim->Memory(199), EncodePage(set.PageAt(9)->CurrentPage()));

    // An empty destination has nothing to send: a warning, and no port is opened.
    set.SetCurrent(3);
    const int requests = static_cast<int>(sim->Requests().size());
    QTest::mouseClick(Child<PanelButton>("startButton"), Qt::LeftButton);
    EXPECT_EQ(dialogs->Texts("warn").size(), 1);
    EXPECT_FALSE(Worker()->IsBusy());
    EXPECT_EQ(sim->Requests().size(), requests);

    // Without a set, "Upload set" has nothing to act on.
    window->OpenedSet()->MarkSaved(home.Path() + "/club.zelset");
    Child<QAction>("newSetAction")->trigger();
    EXPECT_TRUE(window->OpenedSet()->Destinations().isEmpty());
    Child<QAction>("uploadSetAction")->trigger();
    EXPECT_EQ(dialogs->Texts("refuse"), QStringList{"The set holds no page."});
    EXPECT_FALSE(Worker()->IsBusy());
}

TEST_F(UploaderTest, NewerFirmwareShowsTheNotice) {
    // The versions file saved by an earlier run names newer firmware than the instrument's 1.05.
    QDir().mkpath(home.Path() + "/Documents/Brevona");
    QFile versions(home.Path() + "/Documents/Brevona/brevona.inf");
    ASSERT_TRUE(versions.open(QIODevice::WriteOnly));
    versions.write("[Brevona]\nZelFirmware=1.06\nZelPages=1.2.0\n");
    versions.close();
    OpenWithInstrument();
    Item("pageMenu", "Page 1 Tarvex flight thermal")->trigger();
    UploadBy(Child<PanelButton>("startButton"));
    EXPECT_TRUE(
        Log().contains("NEW BREVONA ZEL FIRMWARE AVAILABLE. Please visit Brevona web site."));
    EXPECT_TRUE(Child<QLabel>("firmwareNotice")->isVisible());
}

} // namespace
} // namespace zel::test
