// The "Page uploader" tab bound to the upload session, against an instrument on a
// pseudo-terminal.

#include "designer/panel_button.h"
#include "instrument_sim.h"
#include "link/upload_session.h"
#include "model/page_image.h"
#include "window_fixture.h"

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QSettings>
#include <QTabWidget>

namespace zel::test {
namespace {

class UploaderTest : public WindowTest {
protected:
    // A device folder holding ttyUSB0, a link to the simulated instrument, named in the settings
    // together with the chosen port.
    MainWindow& OpenWithInstrument(const QString& comPort = {}) {
        const QString dev = home.Path() + "/dev";
        QDir().mkpath(dev);
        device = dev + "/ttyUSB0";
        EXPECT_TRUE(QFile::link(sim.DevicePath(), device));
        WriteSettings("[Application]\nVersionsUrl=http://127.0.0.1:9/brevona.inf\nDeviceFolder=" +
                      dev.toUtf8() + "\nComPort=" + (comPort.isNull() ? device : comPort).toUtf8() +
                      '\n');
        MainWindow& main = Open();
        Child<UploadSession>("UploadSession")->SetTimings({300, 10});
        main.findChild<QTabWidget*>()->setCurrentIndex(1); // the "Page uploader" tab
        return main;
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

    InstrumentSim sim;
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
    QTest::mouseClick(Child<PanelButton>("startButton"), Qt::LeftButton);
    EXPECT_EQ(dialogs->Texts("warn"),
              QStringList{"You must select the destination page. Please use set page button to "
                          "select the destination page ID"});
    EXPECT_EQ(Log().last(), "Selected com port: " + device);
    EXPECT_TRUE(sim.Requests().isEmpty());
}

TEST_F(UploaderTest, StartWritesThePageWhileTheWindowStaysAlive) {
    MainWindow& main = OpenWithInstrument();
    ASSERT_TRUE(CreateFromPalette(ThePage(), DoubleClickOf("img26"), {}).Placed());
    Item("pageMenu", "Page 4 Tarvex start glide")->trigger();

    // Looked at from an event handled in the middle of the transfer.
    struct During {
        bool seen = false;
        bool tabGuard = true, closeGuard = true, startEnabled = true, abortShown = false,
             barShown = false;
        int bar = 0;
        QString progressText;
    } during;
    auto* session = Child<UploadSession>("UploadSession");
    QObject::connect(session, &UploadSession::ProgressChanged, &main, [&](int value) {
        if (value != 4000)
            return;
        QMetaObject::invokeMethod(
            &main,
            [&] {
                during.seen = true;
                during.tabGuard = main.TabChangesAllowed();
                during.closeGuard = main.RequestClose();
                during.startEnabled = Child<PanelButton>("startButton")->isEnabled();
                during.abortShown = Child<QLabel>("abortLabel")->isVisible();
                during.barShown = Child<QProgressBar>("progressBar")->isVisible();
                during.bar = Child<QProgressBar>("progressBar")->value();
                during.progressText = Child<QLabel>("progressLabel")->text();
            },
            Qt::QueuedConnection);
    });
    QTest::mouseClick(Child<PanelButton>("startButton"), Qt::LeftButton);

    EXPECT_EQ(sim.Memory(209), EncodePage(ThePage()));
    EXPECT_EQ(Log().last(), "Page upload finished.");
    ASSERT_TRUE(during.seen);
    EXPECT_FALSE(during.tabGuard);
    EXPECT_FALSE(during.closeGuard);
    EXPECT_FALSE(during.startEnabled);
    EXPECT_TRUE(during.abortShown);
    EXPECT_TRUE(during.barShown);
    EXPECT_GE(during.bar, 4000);
    EXPECT_EQ(during.progressText, "Writing...");
    // Idle again.
    EXPECT_TRUE(main.TabChangesAllowed());
    EXPECT_TRUE(main.ClosingAllowed());
    EXPECT_TRUE(Child<PanelButton>("startButton")->isEnabled());
    EXPECT_FALSE(Child<QLabel>("abortLabel")->isVisible());
    EXPECT_FALSE(Child<QProgressBar>("progressBar")->isVisible());
    EXPECT_EQ(Child<QProgressBar>("progressBar")->value(), 0);
    EXPECT_TRUE(dialogs->shown.isEmpty());
}

TEST_F(UploaderTest, AbortClickDuringTheTransfer) {
    MainWindow& main = OpenWithInstrument();
    Item("pageMenu", "Page 4 Tarvex start glide")->trigger();
    auto* session = Child<UploadSession>("UploadSession");
    QObject::connect(session, &UploadSession::ProgressChanged, &main, [&](int value) {
        if (value == 1000)
            QMetaObject::invokeMethod(
                &main, [&] { QTest::mouseClick(Child<QLabel>("abortLabel"), Qt::LeftButton); },
                Qt::QueuedConnection);
    });
    QTest::mouseClick(Child<PanelButton>("startButton"), Qt::LeftButton);
    EXPECT_EQ(Log().last(), "Operation aborted...");
    EXPECT_LT(sim.MemoryWrites(), 38);
    EXPECT_TRUE(main.ClosingAllowed());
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
    QTest::mouseClick(Child<PanelButton>("startButton"), Qt::LeftButton);
    EXPECT_TRUE(
        Log().contains("NEW BREVONA ZEL FIRMWARE AVAILABLE. Please visit Brevona web site."));
    EXPECT_TRUE(Child<QLabel>("firmwareNotice")->isVisible());
}

} // namespace
} // namespace zel::test
