// The page file commands "Open", "Save" and "Clear" through the window's buttons: their dialogs
// and questions, the page block written and read back, the refusal of damaged files, and saves
// that fail without harming an earlier file.

#include "designer/page_files.h"
#include "designer/panel_button.h"
#include "designer/pictures.h"
#include "files_fixture.h"
#include "model/messages.h"
#include "model/page_image.h"
#include "odd_paths.h"

#include <QApplication>
#include <QComboBox>
#include <QFileDialog>
#include <QImage>
#include <QLineEdit>
#include <QRegularExpression>
#include <QTimer>
#include <csignal>
#include <sys/resource.h>
#include <sys/stat.h>

namespace zel::test {
namespace {

// Single digits are padded to two places, so 7 March at 9:05 gives 20240307 and 0905. The second
// case carries 59 seconds, which are dropped and not rounded up: the name stays at 2359 on the
// 31st.
TEST(ProposedPageFileName, DateThenHyphenThenHourAndMinute) {
    EXPECT_EQ(ProposedPageFileName(QDateTime(QDate(2024, 3, 7), QTime(9, 5))), "PG-20240307-0905");
    EXPECT_EQ(ProposedPageFileName(QDateTime(QDate(2025, 12, 31), QTime(23, 59, 59))),
              "PG-20251231-2359");
}

// The program's own save dialog: a name typed without extension takes the extension of the file
// type chosen, so a bitmap does not end up named like a page file.
TEST(PageSaveDialog, TypedNameTakesTheExtensionOfTheChosenType) {
    QTemporaryDir folder;
    for (int fileType : {kPageFileTypeIndex, kPageBitmapTypeIndex}) {
        SCOPED_TRACE(fileType);
        // SaveFileName blocks in the dialog's own event loop, so the typing is queued first and
        // runs once that loop turns. The lambda takes fileType by value and finds the dialog as
        // the active modal widget.
        QTimer::singleShot(0, [fileType] {
            auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            ASSERT_NE(dialog, nullptr);
            auto* types = dialog->findChild<QComboBox*>(QStringLiteral("fileTypeCombo"));
            auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
            ASSERT_TRUE(types && name);
            types->setCurrentIndex(fileType);
            // As a choice of the user: the box reports both the index and the text.
            emit types->activated(fileType);
            emit types->textActivated(types->currentText());
            name->setText(QStringLiteral("picture"));
            // QFileDialog declares accept as protected, so it is invoked by name through the
            // meta-object, as a press on the dialog's Save button would do.
            QMetaObject::invokeMethod(dialog, "accept");
        });
        QtDialogs dialogs;
        // The suffix handed in is the page file's in both rounds. The bitmap round therefore shows
        // that the type chosen in the box wins over this default: "picture" must come back as
        // picture.bmp.
        const Dialogs::SaveChoice choice =
            dialogs.SaveFileName(nullptr, QString::fromLatin1(kSavePageTitle), folder.path(),
                                 QStringLiteral("PG-20240307-0905"), SavePageFileTypes(),
                                 QString::fromLatin1(kPageFileSuffix));
        // The same constant picks the row in the type box and is expected back as filterIndex, so
        // both constants must follow the order of the list from SavePageFileTypes().
        EXPECT_EQ(choice.filterIndex, fileType);
        const QString expected =
            folder.path() + (fileType == kPageBitmapTypeIndex ? QStringLiteral("/picture.bmp")
                                                              : QStringLiteral("/picture.dat"));
        EXPECT_EQ(choice.fileName.toStdString(), expected.toStdString());
    }
}

TEST_F(FilesTest, SaveOffersBothTypesAndWritesThePageBlock) {
    MakePage();
    const QString path = pages + QStringLiteral("/flight.dat");
    SaveAs(path);
    ASSERT_EQ(dialogs->shown.size(), 1);
    const ScriptedDialogs::Shown& dialog = dialogs->shown.first();
    EXPECT_EQ(dialog.kind, "save");
    EXPECT_EQ(dialog.title, "Save Brevona Zel Page");
    EXPECT_EQ(dialog.folder, pages);
    EXPECT_EQ(dialog.filters, QStringList({"Brevona Zel Page (*.dat)", "Page bitmap (*.bmp)"}));
    // The proposed name is taken from the clock, so only its shape can be checked here; the exact
    // digits are covered by the ProposedPageFileName test.
    EXPECT_TRUE(QRegularExpression("^PG-\\d{8}-\\d{4}$").match(dialog.text).hasMatch())
        << dialog.text.toStdString();

    const QByteArray written = Read(path);
    EXPECT_EQ(written.size(), kBlockSize);
    EXPECT_EQ(written, EncodePage(ThePage()));
    EXPECT_FALSE(Unsaved());
}

// The page is left untouched, so the block is fully predictable: kImageSize fill bytes followed by
// the digest of exactly those bytes. This pins the order of the two parts in the file, image first
// and digest last.
TEST_F(FilesTest, SavingAnEmptyPageWritesBlankImageAndItsDigest) {
    const QString path = pages + QStringLiteral("/empty.dat");
    SaveAs(path);
    const QByteArray written = Read(path);
    const QByteArray blank(kImageSize, kFillByte);
    EXPECT_EQ(written, blank + PageDigest(blank));
}

// The name ends in .dat on purpose: the type chosen in the dialog decides the format, not the
// extension. A picture does not count as saving the page, so the unsaved mark must survive the
// export.
TEST_F(FilesTest, BitmapTypeWritesAPictureWhateverTheNameAndLeavesTheFlag) {
    MakePage();
    const QString path = pages + QStringLiteral("/picture.dat");
    SaveAs(path, kPageBitmapTypeIndex);
    const QByteArray written = Read(path);
    EXPECT_TRUE(written.startsWith("BM"));
    const QImage picture = QImage::fromData(written, "BMP");
    EXPECT_EQ(picture.size(), QSize(244, 324));
    EXPECT_TRUE(Unsaved());
    EXPECT_TRUE(dialogs->Texts("error").isEmpty());
}

TEST_F(FilesTest, CancelledSaveWritesNothing) {
    MakePage();
    Click("saveButton"); // no answer scripted: the dialog is cancelled
    EXPECT_TRUE(QDir(pages).entryList(QDir::Files).isEmpty());
    EXPECT_TRUE(Unsaved());
}

TEST_F(FilesTest, SaveClearOpenGivesTheSamePage) {
    MakePage();
    const QStringList before = Layout();
    const QString path = pages + QStringLiteral("/round.dat");
    SaveAs(path);
    Click("clearButton"); // saved: no question
    EXPECT_TRUE(dialogs->Texts("ask").isEmpty());
    EXPECT_TRUE(ThePage().IsEmpty());

    OpenFile(path);
    // The list of shown dialogs still holds the save dialog from SaveAs, so the open dialog is the
    // last entry and not the first.
    const ScriptedDialogs::Shown& dialog = dialogs->shown.last();
    EXPECT_EQ(dialog.kind, "open");
    EXPECT_EQ(dialog.title, "Open Brevona Zel Page");
    EXPECT_EQ(dialog.folder, pages);
    EXPECT_EQ(dialog.filters, (QStringList{"Brevona Zel Page (*.dat)", "Page set (*.zelset)"}));

    EXPECT_EQ(Layout(), before);
    EXPECT_FALSE(Unsaved());
    // Fields come back in kind order, then the labels: the label is read last.
    EXPECT_EQ(SelectedName(), "AT01");
    // Encoding the page just read must give the file again byte for byte, digest included.
    // Layout() compares the elements, while this compares what another save would write.
    EXPECT_EQ(EncodePage(ThePage()), Read(path));
    // Every graphic field and label read was selected once, so each keeps its outline.
    for (const Element& element : ThePage().Elements())
        EXPECT_TRUE(window->Document().Selected().IsOutlined(element.name))
            << element.name.toStdString();
}

TEST_F(FilesTest, OpenAsksAboutUnsavedWorkAndNoKeepsEverything) {
    MakePage();
    const QStringList before = Layout();
    const QString selected = SelectedName();
    dialogs->answers = {false};
    // This name is scripted but must stay unused: after No the open dialog may not come up at all,
    // which the check on "open" below confirms.
    dialogs->openNames = {pages + QStringLiteral("/never.dat")};
    Click("openButton");
    EXPECT_EQ(dialogs->Texts("ask"),
              QStringList{"The page was not saved. If you continue with page load you will lose "
                          "any change. Do you want continue?"});
    EXPECT_TRUE(dialogs->Texts("open").isEmpty());
    EXPECT_EQ(Layout(), before);
    EXPECT_EQ(SelectedName(), selected);
    EXPECT_TRUE(Unsaved());

    // Yes, then a cancelled dialog: still nothing changes.
    dialogs->answers = {true};
    // The name left over from the first round has to go, or the second click would be given
    // never.dat where a cancelled dialog is wanted.
    dialogs->openNames.clear();
    Click("openButton");
    EXPECT_EQ(dialogs->Texts("open").size(), 1);
    EXPECT_EQ(Layout(), before);
    EXPECT_TRUE(Unsaved());
}

// A file that is refused leaves an empty page that counts as saved, not the page shown before.
// That differs from a missing file, which reports an "error" and keeps the page (see
// UnreadableFileLeavesThePageAsItWas).
TEST_F(FilesTest, DamagedFileIsRefusedAndLeavesAnEmptyPage) {
    MakePage();
    const QString sound = pages + QStringLiteral("/sound.dat");
    SaveAs(sound);
    const QByteArray block = Read(sound);
    QByteArray lastByteChanged = block;
    // Flipping one bit with XOR changes the byte whatever its value was. The last byte belongs to
    // the digest and byte 3 to the image, so damage to either part has to be noticed.
    lastByteChanged[kBlockSize - 1] = char(lastByteChanged[kBlockSize - 1] ^ 0x01);
    QByteArray imageByteChanged = block;
    imageByteChanged[3] = char(imageByteChanged[3] ^ 0x40);
    const QString damaged = pages + QStringLiteral("/damaged.dat");
    const QString big = pages + QStringLiteral("/big.dat");
    QFile bigFile(big);
    // The cast comes before the shift because 2 << 30 is 2147483648, one more than a 32-bit int
    // can hold. Resizing sets the length without writing that much data.
    ASSERT_TRUE(bigFile.open(QIODevice::WriteOnly) && bigFile.resize(qint64(2) << 30)); // sparse
    bigFile.close();
    const QString pipe = pages + QStringLiteral("/pipe.dat");
    ASSERT_EQ(mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
    struct Case {
        const char* what;
        QByteArray bytes; // written to the file opened, unless `path` names another
        QString path;
    };
    const Case cases[] = {
        {"last byte changed", lastByteChanged, damaged},
        {"image byte changed", imageByteChanged, damaged},
        {"one byte short", block.left(kBlockSize - 1), damaged},
        {"one byte more", block + '\0', damaged},
        {"empty file", QByteArray(), damaged},
        // Refused before anything is read: these would take 2 GB of memory, never end, or wait
        // for a writer.
        {"2 GB", {}, big},
        {"an endless device", {}, QStringLiteral("/dev/zero")},
        {"a named pipe", {}, pipe},
        {"a folder", {}, pages},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ThePage().Clear();
        MakePage();
        // Marked as saved so that opening brings up no question; this test scripts no answer for
        // one.
        MarkSaved();
        dialogs->shown.clear();
        // The other paths were prepared above or belong to the system, so they are opened as they
        // stand. Writing to the pipe, for one, could wait for a reader.
        if (c.path == damaged)
            Write(damaged, c.bytes);
        OpenFile(c.path);
        EXPECT_EQ(dialogs->Texts("refuse"),
                  QStringList{"Error on page file load. Page file corrupted"});
        EXPECT_TRUE(ThePage().IsEmpty());
        EXPECT_EQ(SelectedName(), "");
        EXPECT_FALSE(Unsaved());
        // Nothing to lose, so Clear asks nothing.
        Click("clearButton");
        EXPECT_TRUE(dialogs->Texts("ask").isEmpty());
    }
}

TEST_F(FilesTest, UnreadableFileLeavesThePageAsItWas) {
    MakePage();
    const QStringList before = Layout();
    // This answers the question about unsaved work, so the attempt really reaches the missing
    // file.
    dialogs->answers = {true};
    OpenFile(pages + QStringLiteral("/missing.dat"));
    const QStringList errors = dialogs->Texts("error");
    ASSERT_EQ(errors.size(), 1);
    EXPECT_TRUE(errors.first().startsWith(kErrorBoxStart)) << errors.first().toStdString();
    EXPECT_EQ(Layout(), before);
    EXPECT_TRUE(Unsaved());
}

TEST_F(FilesTest, SaveIntoAFolderThatCannotExistShowsTheErrorAndKeepsTheFlag) {
    MakePage();
    const QString notAFolder = pages + QStringLiteral("/plain-file");
    // A plain file takes the place where a folder is needed. This fails for root too, which a
    // folder without write permission would not.
    Write(notAFolder, "x");
    SaveAs(notAFolder + QStringLiteral("/page.dat"));
    const QStringList errors = dialogs->Texts("error");
    ASSERT_EQ(errors.size(), 1);
    EXPECT_TRUE(errors.first().startsWith(kErrorBoxStart)) << errors.first().toStdString();
    EXPECT_TRUE(errors.first().contains("page.dat"));
    EXPECT_TRUE(Unsaved());

    // The bitmap type reports the same way.
    dialogs->shown.clear();
    SaveAs(notAFolder + QStringLiteral("/page.bmp"), kPageBitmapTypeIndex);
    ASSERT_EQ(dialogs->Texts("error").size(), 1);
    EXPECT_TRUE(dialogs->Texts("error").first().startsWith(kErrorBoxStart));
}

TEST_F(FilesTest, SaveOverWhatIsNotARegularFileShowsTheErrorAndLeavesItAlone) {
    MakePage();
    // Without the right to make device nodes just the case of the link to the device is left out;
    // the pipe and the loop still run.
    const bool devices = MakeNullDevice(pages + QStringLiteral("/null"));
    if (!devices)
        std::printf("[ SKIPPED  ] device nodes: only root may make them here\n");
    ASSERT_TRUE(MakeNamedPipe(pages + QStringLiteral("/pipe.dat")));
    ASSERT_TRUE(MakeLink(pages + QStringLiteral("/null"), pages + QStringLiteral("/to-null.bmp")));
    // The link's target is its own name, relative to the folder it lies in, so following it comes
    // back to the same link each time.
    ASSERT_TRUE(MakeLink(QStringLiteral("loop.dat"), pages + QStringLiteral("/loop.dat")));
    const struct {
        const char* name;
        int type;
        const char* detail;
        bool run;
    } cases[] = {
        {"pipe.dat", kPageFileTypeIndex, "(it is a named pipe)", true},
        {"to-null.bmp", kPageBitmapTypeIndex, "(it links to a device, ", devices},
        {"loop.dat", kPageFileTypeIndex, "(its links go round in a loop)", true},
    };
    for (const auto& c : cases) {
        if (!c.run)
            continue;
        SCOPED_TRACE(c.name);
        dialogs->shown.clear();
        const QString path = pages + '/' + c.name;
        // An error message alone would not prove the node untouched: a save that moves a finished
        // file into place could replace a pipe or a link. The description is therefore compared
        // before and after.
        const QString before = DescribeNode(path);
        SaveAs(path, c.type);
        const QStringList errors = dialogs->Texts("error");
        ASSERT_EQ(errors.size(), 1);
        // The inner parentheses are needed: kErrorBoxStart is plain C text, and adding the
        // character '"' to it directly would move the pointer by 34 places. Joining the quote to
        // the path first makes a QString.
        EXPECT_TRUE(errors.first().startsWith(kErrorBoxStart + ('"' + path) +
                                              "\" is not a regular file " + c.detail))
            << errors.first().toStdString();
        EXPECT_EQ(DescribeNode(path), before);
        EXPECT_EQ(DescribeNode(pages + QStringLiteral("/null")).left(8), "mode 206");
        EXPECT_TRUE(Unsaved());
    }
}

// Writing stops part-way (the file size limit of the process stands in for a full disk): the
// earlier file of that name must stay whole and no half-written file may remain.
TEST_F(FilesTest, SaveThatFailsPartWayLeavesTheEarlierFileWhole) {
    const QString path = pages + QStringLiteral("/earlier.dat");
    // The earlier file holds an empty page and the next save a filled one, so the two contents
    // differ and an overwrite could not pass for the old file.
    SaveAs(path);
    const QByteArray earlier = Read(path);
    ASSERT_EQ(earlier.size(), kBlockSize);

    MakePage();
    rlimit old{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &old), 0);
    rlimit small = old;
    // Only the soft limit is lowered, since a process may raise that again up to its hard limit.
    // The value must stay below kBlockSize, or the save would fit and no error would come.
    small.rlim_cur = 1000;
    // By default this signal ends the process when a write passes the limit. Ignored, it lets the
    // write fail with an error that the save can report.
    const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    SaveAs(path);
    // Limit and handler are put back before any check, because a failed ASSERT returns at once and
    // would leave them in force for the tests that follow.
    setrlimit(RLIMIT_FSIZE, &old);
    std::signal(SIGXFSZ, oldHandler);

    ASSERT_EQ(dialogs->Texts("error").size(), 1);
    EXPECT_TRUE(dialogs->Texts("error").first().startsWith(kErrorBoxStart));
    EXPECT_EQ(Read(path), earlier);
    // Hidden files are listed too, so a leftover temporary file with a leading dot would be found.
    EXPECT_EQ(QDir(pages).entryList(QDir::Files | QDir::Hidden), QStringList{"earlier.dat"});
    EXPECT_TRUE(Unsaved());
}

TEST_F(FilesTest, ClearAsksOnlyAboutUnsavedWork) {
    MakePage();
    const QStringList before = Layout();
    dialogs->answers = {false};
    Click("clearButton");
    EXPECT_EQ(dialogs->Texts("ask"),
              QStringList{"The page was not saved. If you continue with page clear you will "
                          "lose any change. Do you want continue?"});
    EXPECT_EQ(Layout(), before);
    EXPECT_TRUE(Unsaved());

    dialogs->answers = {true};
    Click("clearButton");
    EXPECT_TRUE(ThePage().IsEmpty());
    EXPECT_EQ(SelectedName(), "");
    EXPECT_FALSE(Unsaved());

    MakePage();
    MarkSaved();
    // Emptied so that the next check speaks of this click alone; the two questions above are still
    // in the list.
    dialogs->shown.clear();
    Click("clearButton");
    EXPECT_TRUE(dialogs->shown.isEmpty());
    EXPECT_TRUE(ThePage().IsEmpty());
}

} // namespace
} // namespace zel::test
