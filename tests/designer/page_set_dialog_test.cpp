// The "Page set" dialog on its own: the printed sheet read back from its PDF, saved sets that
// travel alone, the unsaved mark and the question on closing, and the dialog during an upload.

#include "base/data_folder.h"
#include "designer/page_set_dialog.h"
#include "designer/pictures.h"
#include "link/link_worker.h"
#include "model/page.h"
#include "model/page_image.h"
#include "model/page_json.h"
#include "model/page_set.h"
#include "render/page_sheet.h"
#include "scripted_dialogs.h"
#include "temp_home.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMap>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTest>
#include <atomic>
#include <chrono>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <thread>

namespace zel::test {
namespace {

// A PDF's words as pdftotext reads them: each word's first place (left, top in points) and the
// number of pages.
struct PdfText {
    int pages = 0;
    QMap<QString, QPointF> words;
};

PdfText ReadPdf(const QString& path) {
    QProcess pdftotext;
    pdftotext.start(QStringLiteral("pdftotext"),
                    {QStringLiteral("-bbox"), path, QStringLiteral("-")});
    EXPECT_TRUE(pdftotext.waitForFinished(30000));
    const QString html = QString::fromUtf8(pdftotext.readAllStandardOutput());
    PdfText text;
    text.pages = static_cast<int>(html.count(QStringLiteral("<page ")));
    static const QRegularExpression word(
        QStringLiteral(R"re(<word xMin="([\d.]+)" yMin="([\d.]+)"[^>]*>([^<]*)</word>)re"));
    for (auto it = word.globalMatch(html); it.hasNext();) {
        const QRegularExpressionMatch match = it.next();
        if (!text.words.contains(match.captured(3)))
            text.words.insert(match.captured(3),
                              QPointF(match.captured(1).toDouble(), match.captured(2).toDouble()));
    }
    return text;
}

// A device that never answers its open until the test lets it go (or the connection is
// aborted): the link stays busy for as long as a test looks.
class HeldPort final : public SerialPort {
public:
    explicit HeldPort(const std::atomic_bool& release) : mRelease(release) {}
    void Open(const QString&) override {
        while (!mRelease && !StopRequested())
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    bool IsOpen() const override { return false; }
    OpenFailure LastOpenFailure() const override { return OpenFailure::Other; }
    void Close() override {}
    void Purge() override {}
    void Drain() override {}
    void SendString(const QByteArray&) override {}
    QByteArray RecvLine(int, int) override { return {}; }
    int LastError() const override { return kPortErrorNotOpen; }
    void SetLastError(int) override {}

private:
    const std::atomic_bool& mRelease;
};

class PageSetDialogTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_FALSE(StarterFolder().isEmpty()) << "the build makes the starter pages";
        dialog = std::make_unique<PageSetDialog>(dialogs, link, nullptr);
        dialog->SetFolder(home.Path());
    }
    void TearDown() override {
        release = true;
        dialog.reset();
    }

    // Starts a connection that holds until EndConnection.
    void StartConnection(const QList<PageWrite>& pages) {
        release = false;
        LinkJob job;
        job.chosenPort = QStringLiteral("/dev/held");
        job.asSet = true;
        job.pages = pages;
        ASSERT_TRUE(link.Start(job));
    }
    void EndConnection() {
        release = true;
        ASSERT_TRUE(QTest::qWaitFor([this] { return !link.IsBusy(); }, 10'000));
    }

    QLabel* Thumbnail(int number) {
        return dialog->findChild<QWidget*>(QString("destination%1").arg(number))
            ->findChild<QLabel*>("thumbnail");
    }
    QPushButton* Button(const char* name) { return dialog->findChild<QPushButton*>(name); }

    // Starts from the starter set and saves it as `path`.
    void SaveStarterSet(const QString& path) {
        dialog->StartFromStarterSet();
        ASSERT_EQ(dialog->Set().AssignedPages().size(), 12);
        QDir().mkpath(QFileInfo(path).absolutePath());
        dialogs.saveChoices.push_back({path, 0});
        ASSERT_TRUE(dialog->SaveSet());
    }

    TempHome home;
    ScriptedDialogs dialogs;
    std::atomic_bool release{false};
    LinkWorker link{[this] { return std::make_unique<HeldPort>(release); }};
    std::unique_ptr<PageSetDialog> dialog;
};

TEST_F(PageSetDialogTest, PrintedSheetIsTheSavedSheetAtAnyResolutionAndPaper) {
    SaveStarterSet(home.Path() + "/club/club.zelset");

    // The saved sheet, as "Save sheet…" writes it, is the reference.
    const QString saved = home.Path() + "/saved.pdf";
    dialogs.saveChoices.push_back({saved, 0});
    dialog->SaveSheet();
    const PdfText reference = ReadPdf(saved);
    ASSERT_EQ(reference.pages, 1);
    for (const char* word : {"club", "01-flight-thermal.dat", "12-map.dat", "Page"})
        ASSERT_TRUE(reference.words.contains(word)) << word;

    // Printed at two resolutions on A4: one page, every word where the saved sheet has it.
    for (int resolution : {300, 1200}) {
        const QString printed = home.Path() + QString("/printed-%1.pdf").arg(resolution);
        dialogs.printResolution = resolution;
        dialogs.printFiles.push_back(printed);
        dialog->PrintSheet();
        const PdfText text = ReadPdf(printed);
        EXPECT_EQ(text.pages, 1) << resolution;
        EXPECT_EQ(text.words.size(), reference.words.size()) << resolution;
        for (auto it = reference.words.begin(); it != reference.words.end(); ++it) {
            ASSERT_TRUE(text.words.contains(it.key()))
                << resolution << " " << it.key().toStdString();
            const QPointF moved = text.words[it.key()] - it.value();
            EXPECT_LT(moved.manhattanLength(), 2.0) << resolution << " " << it.key().toStdString();
        }
    }

    // On Letter, shorter than A4, the whole sheet is shrunk evenly to fit.
    dialogs.printResolution = 600;
    dialogs.printPaper = QPageSize::Letter;
    dialogs.printFiles.push_back(home.Path() + "/letter.pdf");
    dialog->PrintSheet();
    const PdfText letter = ReadPdf(home.Path() + "/letter.pdf");
    EXPECT_EQ(letter.pages, 1);
    EXPECT_EQ(letter.words.size(), reference.words.size());
    const double scale = std::min(612 / 595.276, 792 / 841.89);
    const auto span = [](const PdfText& text) {
        return text.words["12-map.dat"] - text.words["01-flight-thermal.dat"];
    };
    EXPECT_NEAR(span(letter).x(), span(reference).x() * scale, 1.5);
    EXPECT_NEAR(span(letter).y(), span(reference).y() * scale, 1.5);

    // The print dialog proposes the set's name beside the set; the document is named after it.
    const ScriptedDialogs::Shown print = dialogs.shown.last();
    EXPECT_EQ(print.kind, "print");
    EXPECT_EQ(print.text, home.Path() + "/club/club.pdf");
    EXPECT_EQ(print.title, "Page set club");
}

// "Print to File (PDF)" onto a named pipe: refused at once with the one write rule's message;
// nothing is ever written into the pipe. (A reader comes after a while, so that a print that
// waits in the pipe's open ends and is seen.)
TEST_F(PageSetDialogTest, PrintingToANamedPipeIsRefusedWithoutWaiting) {
    SaveStarterSet(home.Path() + "/club.zelset");
    const QString pipe = home.Path() + "/club.pdf";
    ASSERT_EQ(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
    std::atomic_bool printed{false};
    std::atomic<qint64> received{0};
    std::thread reader([&] {
        for (int waited = 0; waited < 10'000 && !printed; waited += 10)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        if (printed)
            return;
        QFile in(pipe);
        if (in.open(QIODevice::ReadOnly | QIODevice::Unbuffered))
            received = in.readAll().size();
    });
    dialogs.printFiles.push_back(pipe);
    dialog->PrintSheet();
    printed = true;
    reader.join();

    EXPECT_EQ(dialogs.Texts("refuse"),
              QStringList{'"' + pipe + "\" is not a regular file (it is a named pipe)"});
    EXPECT_EQ(received, 0);
    EXPECT_TRUE(QFileInfo(pipe).exists());
    EXPECT_FALSE(QFileInfo(pipe).isFile());
}

// The saved set keeps its pages inside: nothing is asked, nothing is written beside it, and the
// set file moved alone opens whole.
TEST_F(PageSetDialogTest, SavedStarterSetIsOneFileThatTravelsAlone) {
    SaveStarterSet(home.Path() + "/trip/mine.zelset");
    EXPECT_TRUE(dialogs.Texts("ask").isEmpty());
    EXPECT_EQ(QDir(home.Path() + "/trip").entryList(QDir::Files), QStringList{"mine.zelset"});
    QFile file(home.Path() + "/trip/mine.zelset");
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray text = file.readAll();
    EXPECT_TRUE(text.contains("\"format\": 2")) << text.toStdString();
    EXPECT_FALSE(text.contains(".dat")) << text.toStdString();

    ASSERT_TRUE(QDir().mkpath(home.Path() + "/moved"));
    ASSERT_TRUE(
        QFile::rename(home.Path() + "/trip/mine.zelset", home.Path() + "/moved/mine.zelset"));
    PageSetDialog reopened(dialogs, link, nullptr);
    ASSERT_EQ(reopened.LoadSet(home.Path() + "/moved/mine.zelset"), "");
    EXPECT_EQ(reopened.Set(), dialog->Set());
    for (int number = 1; number <= 12; ++number) {
        EXPECT_FALSE(reopened.findChild<QWidget*>(QString("destination%1").arg(number))
                         ->findChild<QLabel*>("thumbnail")
                         ->pixmap()
                         .isNull())
            << number;
    }
}

TEST_F(PageSetDialogTest, TitleMarksChangesAndClosingAsksAboutThem) {
    SaveStarterSet(home.Path() + "/mine.zelset");
    EXPECT_EQ(dialog->windowTitle(), "Page set mine[*]");
    EXPECT_FALSE(dialog->isWindowModified());
    dialog->show();

    dialog->ClearPage(5);
    EXPECT_TRUE(dialog->isWindowModified());
    // Cancel keeps the dialog and the change.
    Button("closeButton")->click();
    ASSERT_EQ(dialogs.Texts("save?").size(), 1);
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_FALSE(dialog->Set().HasPage(5));
    // Opening another set asks too; Cancel opens nothing.
    dialog->OpenSet();
    EXPECT_EQ(dialogs.Texts("save?").size(), 2);
    EXPECT_TRUE(dialogs.Texts("open").isEmpty());
    // Discard closes and forgets the change.
    dialogs.saveAnswers.push_back(Dialogs::SaveAnswer::Discard);
    Button("closeButton")->click();
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_TRUE(dialog->Set().HasPage(5));
    EXPECT_FALSE(dialog->IsUnsaved());

    // Save writes the set, then closes.
    dialog->show();
    dialog->ClearPage(7);
    dialogs.saveAnswers.push_back(Dialogs::SaveAnswer::Save);
    dialogs.saveChoices.push_back({home.Path() + "/mine.zelset", 0});
    Button("closeButton")->click();
    EXPECT_FALSE(dialog->isVisible());
    PageSet back;
    ASSERT_EQ(ReadPageSet(home.Path() + "/mine.zelset", back, FreeTextMeasure()), "");
    EXPECT_FALSE(back.HasPage(7));
    EXPECT_EQ(back.AssignedPages().size(), 11);
}

TEST_F(PageSetDialogTest, DuringAnUploadTheSetCannotChangeAndShowsWhatIsSent) {
    SaveStarterSet(home.Path() + "/mine.zelset");
    dialog->ClearPage(2);
    QSignalSpy requested(dialog.get(), &PageSetDialog::UploadRequested);
    dialog->UploadSet();
    ASSERT_EQ(requested.size(), 1);
    StartConnection(requested[0][0].value<QList<PageWrite>>());

    for (const char* name : {"openSetButton", "starterSetButton", "uploadSetButton"})
        EXPECT_FALSE(Button(name)->isEnabled()) << name;
    for (QPushButton* button : dialog->findChildren<QPushButton*>()) {
        if (button->objectName() == "assignButton" || button->objectName() == "clearButton") {
            EXPECT_FALSE(button->isEnabled());
        }
    }
    // Saving, printing and closing stay possible: they change nothing that is sent.
    EXPECT_TRUE(Button("saveSetButton")->isEnabled());
    EXPECT_TRUE(Button("printSheetButton")->isEnabled());
    const QString sending = dialog->findChild<QLabel*>("sendingLabel")->text();
    EXPECT_TRUE(sending.startsWith("Sending: Page 1 ")) << sending.toStdString();
    EXPECT_TRUE(sending.contains("(12-map.dat)")) << sending.toStdString();
    EXPECT_FALSE(sending.contains("02-flight-glide.dat")) << sending.toStdString();

    EndConnection();
    dialog->UploadEnded();
    EXPECT_TRUE(Button("openSetButton")->isEnabled());
    EXPECT_TRUE(dialog->findChild<QLabel*>("sendingLabel")->isHidden());

    // A set refused before it connected is not what a later single page upload sends.
    dialog->UploadSet();
    dialog->UploadEnded();
    StartConnection({});
    EXPECT_FALSE(dialog->findChild<QLabel*>("sendingLabel")->text().startsWith("Sending"));
}

// A page in JSON named in a set is shown and uploaded as zelpage takes it, built into its page
// block; a set file with a byte order mark is read whole; a set naming a page that build refuses
// is refused whole, naming the page.
TEST_F(PageSetDialogTest, PageJsonInASetIsShownAndSentAsItsBlock) {
    const QByteArray json = R"({"elements": [{"kind": 26, "left": 10, "top": 10}]})";
    QDir().mkpath(home.Path() + "/club");
    const auto write = [](const QString& path, const QByteArray& bytes) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    };
    write(home.Path() + "/club/:thermal.json", json);
    write(home.Path() + "/club/bad.json", R"({"elements": [{"kind": 26}]})");
    write(home.Path() + "/club/bad.zelset",
          "\xEF\xBB\xBF{\"pages\": {\"3\": \":thermal.json\", \"5\": \"bad.json\"}}");
    EXPECT_NE(dialog->LoadSet(home.Path() + "/club/bad.zelset"), "");
    ASSERT_EQ(dialogs.Texts("refuse").size(), 1);
    EXPECT_TRUE(dialogs.Texts("refuse")[0].contains("destination page 5: " + home.Path() +
                                                    "/club/bad.json: element 1"))
        << dialogs.Texts("refuse")[0].toStdString();
    EXPECT_TRUE(dialog->Set().IsEmpty());

    write(home.Path() + "/club/club.zelset", "\xEF\xBB\xBF{\"pages\": {\"3\": \":thermal.json\"}}");
    ASSERT_EQ(dialog->LoadSet(home.Path() + "/club/club.zelset"), "");
    EXPECT_EQ(dialog->Set().AssignedPages(), QList<int>{3});
    EXPECT_FALSE(Thumbnail(3)->pixmap().isNull()) << Thumbnail(3)->text().toStdString();

    QSignalSpy requested(dialog.get(), &PageSetDialog::UploadRequested);
    dialog->UploadSet();
    ASSERT_EQ(requested.size(), 1);
    const auto pages = requested[0][0].value<QList<PageWrite>>();
    ASSERT_EQ(pages.size(), 1);
    Page page;
    ASSERT_EQ(BuildPageFromJson(json, page, FreeTextMeasure()), "");
    EXPECT_EQ(pages[0].number, 3);
    EXPECT_EQ(pages[0].name, ":thermal.json");
    EXPECT_EQ(pages[0].block, EncodePage(page));
}

} // namespace
} // namespace zel::test
