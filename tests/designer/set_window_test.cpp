// A page set edited in the window: its destinations under the canvas, the canvas switched
// between their pages, each page's own undo and the set's, pages added, moved and removed, the
// sheet printed and saved, and the window's parts where they stood at the smallest size.

#include "base/data_folder.h"
#include "base/whole_file.h"
#include "designer/canvas_pane.h"
#include "designer/destinations_view.h"
#include "designer/menu_button.h"
#include "designer/page_file_commands.h"
#include "designer/palette_item_widget.h"
#include "designer/property_panel.h"
#include "designer/set_commands.h"
#include "editing/set_document.h"
#include "link/destination_pages.h"
#include "model/page_image.h"
#include "model/page_json.h"
#include "model/page_set.h"
#include "module_aside.h"
#include "window_fixture.h"

#include <QProcess>
#include <QRegularExpression>
#include <QTabWidget>
#include <atomic>
#include <sys/stat.h>
#include <thread>

namespace zel::test {
namespace {

// A page with the palette items.
QList<Element> PageOf(const QList<const char*>& items) {
    Page page;
    for (const char* item : items)
        EXPECT_TRUE(CreateFromPalette(page, DoubleClickOf(item), FreeTextMeasure()).Placed());
    return page.Elements();
}

// The pages of a set as its file keeps them: each element without its name, which a page read
// from a file gets anew, in order.
QList<QList<Element>> Unnamed(const PageSet& set) {
    QList<QList<Element>> pages;
    for (int number = 1; number <= PageSet::kDestinations; ++number) {
        QList<Element> elements = set.Elements(number);
        for (Element& element : elements)
            element.name.clear();
        pages.append(elements);
    }
    return pages;
}

QList<int> Kinds(const PageDocument& page) {
    QList<int> kinds;
    for (const Element& element : page.CurrentPage().Elements())
        kinds.append(element.kind);
    return kinds;
}

// The words of a PDF as pdftotext reads them, with each word's first place in points.
QMap<QString, QPointF> PdfWords(const QString& path, int* pages) {
    QProcess pdftotext;
    pdftotext.start(QStringLiteral("pdftotext"),
                    {QStringLiteral("-bbox"), path, QStringLiteral("-")});
    EXPECT_TRUE(pdftotext.waitForFinished(30000));
    const QString html = QString::fromUtf8(pdftotext.readAllStandardOutput());
    *pages = static_cast<int>(html.count(QStringLiteral("<page ")));
    QMap<QString, QPointF> words;
    static const QRegularExpression word(
        QStringLiteral(R"re(<word xMin="([\d.]+)" yMin="([\d.]+)"[^>]*>([^<]*)</word>)re"));
    for (auto it = word.globalMatch(html); it.hasNext();) {
        const QRegularExpressionMatch match = it.next();
        if (!words.contains(match.captured(3)))
            words.insert(match.captured(3),
                         QPointF(match.captured(1).toDouble(), match.captured(2).toDouble()));
    }
    return words;
}

class SetWindowTest : public WindowTest {
protected:
    void TearDown() override {
        if (window && window->OpenedSet())
            window->OpenedSet()->MarkSaved(window->OpenedSet()->FileName());
        WindowTest::TearDown();
    }

    // A set file of three pages: 1 altimeter + vario bar, 2 a speed, 5 a compass.
    QString WriteSet(const QString& name = QStringLiteral("club.zelset")) {
        PageSet set;
        set.SetPage(1, PageOf({"img26", "gra010"}));
        set.SetPage(2, PageOf({"img21"}));
        set.SetPage(5, PageOf({"gra030"}));
        const QString path = home.Path() + "/" + name;
        EXPECT_EQ(WritePageSet(path, set), "");
        return path;
    }

    SetDocument& OpenSet() {
        EXPECT_TRUE(window->FileCommands()->OpenFile(WriteSet()));
        EXPECT_NE(window->OpenedSet(), nullptr);
        return *window->OpenedSet();
    }

    DestinationButton* Destination(int number) { return window->Destinations()->Button(number); }
    QAction* Action(const char* name) { return Child<QAction>(name); }
};

TEST_F(SetWindowTest, TheDestinationsShowTheirStateAndSwitchTheCanvasWithOneClick) {
    OpenActive();
    SetDocument& set = OpenSet();
    EXPECT_TRUE(window->Destinations()->isVisible());
    EXPECT_FALSE(window->Destinations()->MakeSetButton()->isVisible());
    // A screen reader hears each destination by its number, its caption and what it holds.
    for (auto [number, name] : {std::pair{1, "Destination 1: Tarvex flight thermal, page"},
                                {2, "Destination 2: Tarvex flight glide, page"},
                                {3, "Destination 3: Tarvex start thermal, empty"},
                                {5, "Destination 5: Tarvex goal thermal, page"}}) {
        EXPECT_EQ(Destination(number)->accessibleName(), name) << number;
        EXPECT_TRUE(Destination(number)->toolTip().startsWith(
            QString::fromLatin1(DestinationPages[number - 1].caption)));
    }
    EXPECT_TRUE(Destination(1)->isChecked());
    EXPECT_EQ(&window->Document(), set.PageAt(1));
    EXPECT_EQ(Kinds(window->Document()), (QList<int>{26, 1}));

    QTest::mouseClick(Destination(2), Qt::LeftButton);
    EXPECT_EQ(set.Current(), 2);
    EXPECT_EQ(&window->Document(), set.PageAt(2));
    EXPECT_EQ(window->Canvas()->Picture(), CanvasPicture(*set.PageAt(2)));

    // An edit marks its destination unsaved, and only that one.
    window->Document().Edit("Move", [](Page& page) { return page.MoveBy("AF01", 3, 0); });
    EXPECT_EQ(Destination(2)->accessibleName(),
              "Destination 2: Tarvex flight glide, page, unsaved");
    EXPECT_EQ(Destination(1)->accessibleName(), "Destination 1: Tarvex flight thermal, page");

    // Ctrl+Page Down and Up step through the destinations, empty ones included.
    window->Canvas()->setFocus();
    QTest::keyClick(window->Canvas(), Qt::Key_PageDown, Qt::ControlModifier);
    EXPECT_EQ(set.Current(), 3);
    EXPECT_FALSE(window->Canvas()->isEnabled());
    EXPECT_TRUE(Destination(3)->isChecked());
    // The keys work wherever the focus is on the designer tab, a destination too.
    Destination(3)->setFocus();
    QTest::keyClick(Destination(3), Qt::Key_PageUp, Qt::ControlModifier);
    QTest::keyClick(Destination(3), Qt::Key_PageUp, Qt::ControlModifier);
    EXPECT_EQ(set.Current(), 1);
    QTest::keyClick(Destination(3), Qt::Key_PageUp, Qt::ControlModifier);
    EXPECT_EQ(set.Current(), 12);
}

TEST_F(SetWindowTest, EachPageKeepsItsUndoAndTheDestinationsUndoTheSet) {
    OpenActive();
    SetDocument& set = OpenSet();
    window->Document().Edit("Move", [](Page& page) { return page.MoveBy("AF01", 3, 0); });
    QTest::mouseClick(Destination(2), Qt::LeftButton);
    window->Canvas()->setFocus();
    EXPECT_FALSE(Action("undoAction")->isEnabled());
    ASSERT_TRUE(set.MovePage(2, 7));
    EXPECT_EQ(set.Current(), 7);

    // On the canvas, undo is the page's: page 1's move is not undone from page 7.
    window->Canvas()->setFocus();
    EXPECT_EQ(Action("undoAction")->text(), "Undo");
    // On the destinations, undo is the set's.
    Destination(7)->setFocus();
    EXPECT_EQ(Action("undoAction")->text(), "Undo Move page");
    QTest::keyClick(Destination(7), Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(set.PageAt(7), nullptr);
    EXPECT_NE(set.PageAt(2), nullptr);
    EXPECT_EQ(set.Current(), 2);

    QTest::mouseClick(Destination(1), Qt::LeftButton);
    window->Canvas()->setFocus();
    EXPECT_EQ(Action("undoAction")->text(), "Undo Move");
    Action("undoAction")->trigger();
    EXPECT_EQ(set.PageAt(1)->CurrentPage().Elements().first().left, PageOf({"img26"}).first().left);
    EXPECT_FALSE(set.IsUnsaved());
}

TEST_F(SetWindowTest, CopyAndPasteGoFromOnePageToAnother) {
    OpenActive();
    SetDocument& set = OpenSet();
    window->Document().Select("AF01");
    window->Canvas()->setFocus();
    QTest::keyClick(window->Canvas(), Qt::Key_C, Qt::ControlModifier);
    QTest::mouseClick(Destination(5), Qt::LeftButton);
    window->Canvas()->setFocus();
    QTest::keyClick(window->Canvas(), Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(Kinds(*set.PageAt(5)), (QList<int>{3, 26}));
    EXPECT_TRUE(Destination(5)->accessibleName().endsWith(", page, unsaved"));
    EXPECT_EQ(Kinds(*set.PageAt(1)), (QList<int>{26, 1}));
}

TEST_F(SetWindowTest, PagesAreAddedToEmptyDestinationsAndPlacingThereMakesOne) {
    ASSERT_FALSE(StarterFolder().isEmpty()) << "the build makes the starter pages";
    Open();
    SetDocument& set = OpenSet();
    Page file;
    ASSERT_TRUE(CreateFromPalette(file, DoubleClickOf("img40"), {}).Placed());
    const QString path = home.Path() + "/final.dat";
    ASSERT_EQ(WriteWholeFile(path, EncodePage(file)), "");

    set.SetCurrent(3);
    dialogs->openNames.push_back(path);
    ASSERT_TRUE(window->SetActions()->AddPageFromFile());
    EXPECT_EQ(Kinds(*set.PageAt(3)), (QList<int>{40}));
    EXPECT_EQ(&window->Document(), set.PageAt(3));
    EXPECT_TRUE(window->Canvas()->isEnabled());

    set.SetCurrent(12);
    ASSERT_TRUE(window->SetActions()->AddStarterPage());
    PageSet starter;
    ASSERT_EQ(ReadPageSet(StarterFolder() + "/starter.zelset", starter, FreeTextMeasure()), "");
    EXPECT_EQ(set.PageAt(12)->CurrentPage().Elements(), starter.Elements(12));

    // A palette item placed on an empty destination makes it a new page first.
    set.SetCurrent(4);
    ASSERT_TRUE(window->Palette()->Item("img26"));
    QTest::mouseDClick(window->Palette()->Item("img26"), Qt::LeftButton);
    ASSERT_NE(set.PageAt(4), nullptr);
    EXPECT_EQ(Kinds(*set.PageAt(4)), (QList<int>{26}));
    // Three set changes, undone on the set's history: the destinations are empty again.
    EXPECT_EQ(set.SetHistory().count(), 3);
    EXPECT_TRUE(dialogs->Texts("refuse").isEmpty());
}

TEST_F(SetWindowTest, NothingThatStandsAtTheSmallestWindowMovesAndAGrownWindowShowsThumbnails) {
    Open();
    QMap<QString, QRect> before;
    for (QWidget* part : window->findChildren<QWidget*>()) {
        // Qt's own inner widgets share their names; the program's parts have names of their own.
        if (!part->objectName().isEmpty() && !part->objectName().startsWith("qt_") &&
            part->isVisible())
            before.insert(part->objectName(),
                          QRect(part->mapTo(window.get(), QPoint(0, 0)), part->size()));
    }
    OpenSet();
    QCoreApplication::processEvents();
    for (auto it = before.begin(); it != before.end(); ++it) {
        auto* part = window->findChild<QWidget*>(it.key());
        if (!part || it.key() == "makeSetButton")
            continue;
        EXPECT_EQ(QRect(part->mapTo(window.get(), QPoint(0, 0)), part->size()), it.value())
            << it.key().toStdString();
    }
    EXPECT_FALSE(window->Destinations()->IsStrip());
    // Every destination in the room under the canvas area, inside the designer tab.
    const QRect tab(window->findChild<QWidget*>("designerTab")->mapTo(window.get(), QPoint()),
                    window->findChild<QWidget*>("designerTab")->size());
    for (int number = 1; number <= 12; ++number)
        EXPECT_TRUE(tab.contains(
            QRect(Destination(number)->mapTo(window.get(), QPoint()), Destination(number)->size())))
            << number;

    window->resize(1400, 900);
    QCoreApplication::processEvents();
    EXPECT_TRUE(window->Destinations()->IsStrip());
    EXPECT_EQ(Destination(1)->size(), DestinationButton::kStripSize);
}

TEST_F(SetWindowTest, PrintedSheetIsTheSavedSheetAtAnyResolutionAndPaper) {
    Open();
    OpenSet();
    // The saved sheet, as "Save sheet…" writes it, is the reference.
    const QString saved = home.Path() + "/saved.pdf";
    dialogs->saveChoices.push_back({saved, 0});
    window->SetActions()->SaveSheet();
    int pages = 0;
    const QMap<QString, QPointF> reference = PdfWords(saved, &pages);
    ASSERT_EQ(pages, 1);
    for (const char* word : {"club", "club.zelset", "Tarvex", "Page"})
        ASSERT_TRUE(reference.contains(word)) << word;

    for (int resolution : {300, 1200}) {
        const QString printed = home.Path() + QString("/printed-%1.pdf").arg(resolution);
        dialogs->printResolution = resolution;
        dialogs->printFiles.push_back(printed);
        window->SetActions()->PrintSheet();
        const QMap<QString, QPointF> words = PdfWords(printed, &pages);
        EXPECT_EQ(pages, 1) << resolution;
        EXPECT_EQ(words.size(), reference.size()) << resolution;
        for (auto it = reference.begin(); it != reference.end(); ++it) {
            ASSERT_TRUE(words.contains(it.key())) << resolution << " " << it.key().toStdString();
            EXPECT_LT((words[it.key()] - it.value()).manhattanLength(), 2.0)
                << resolution << " " << it.key().toStdString();
        }
    }
    // The print dialog proposes the set's name beside the set; the document is named after it.
    const ScriptedDialogs::Shown print = dialogs->shown.last();
    EXPECT_EQ(print.kind, "print");
    EXPECT_EQ(print.text, home.Path() + "/club.pdf");
    EXPECT_EQ(print.title, "Page set club");
}

// Printing is a module loaded when the pilot first prints: without it, or with a file that is no
// module in its place, the pilot is told the sheet cannot be printed, and no dialog comes up.
TEST_F(SetWindowTest, WithoutItsModulePrintingSaysTheSheetCannotBePrinted) {
    Open();
    OpenSet();
    for (const bool broken : {false, true}) {
        dialogs->shown.clear();
        dialogs->printFiles.push_back(home.Path() + "/printed.pdf");
        {
            const test::ModuleAside aside(home.Path() + (broken ? "/broken" : "/missing"),
                                          "libzelpages_print.so", broken);
            window->SetActions()->PrintSheet();
        }
        const QStringList refused = dialogs->Texts("refuse");
        ASSERT_EQ(refused.size(), 1) << broken;
        EXPECT_TRUE(refused[0].startsWith("The sheet could not be printed.\n")) << broken;
        EXPECT_TRUE(refused[0].contains("libzelpages_print.so")) << broken;
        EXPECT_TRUE(dialogs->Texts("print").isEmpty()) << broken;
        EXPECT_FALSE(QFile::exists(home.Path() + "/printed.pdf")) << broken;
        dialogs->printFiles.clear();
    }
}

// "Print to File (PDF)" onto a named pipe: refused at once with the one write rule's message;
// nothing is ever written into the pipe.
TEST_F(SetWindowTest, PrintingToANamedPipeIsRefusedWithoutWaiting) {
    Open();
    OpenSet();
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
    dialogs->printFiles.push_back(pipe);
    window->SetActions()->PrintSheet();
    printed = true;
    reader.join();
    EXPECT_EQ(dialogs->Texts("refuse"),
              QStringList{'"' + pipe + "\" is not a regular file (it is a named pipe)"});
    EXPECT_EQ(received, 0);
}

TEST_F(SetWindowTest, TheStarterSetHasEveryPageAndItsSheetSavesAsAPicture) {
    ASSERT_FALSE(StarterFolder().isEmpty()) << "the build makes the starter pages";
    Open();
    // Where the window has no menu bar, the sheet is in the Save button's menu, for a set.
    ASSERT_TRUE(
        Child<MenuButton>("saveButton")->Menu()->actions().contains(Action("printSheetAction")));
    EXPECT_FALSE(Action("printSheetAction")->isEnabled());
    Action("starterSetAction")->trigger();
    ASSERT_NE(window->OpenedSet(), nullptr);
    EXPECT_EQ(window->OpenedSet()->Destinations().size(), 12);
    EXPECT_EQ(window->OpenedSet()->FileName(), "");
    // Printing asks the print dialog; cancelling prints nothing.
    EXPECT_TRUE(Action("printSheetAction")->isEnabled());
    Action("printSheetAction")->trigger();
    EXPECT_EQ(dialogs->Texts("print").size(), 1);
    const QString png = home.Path() + "/sheet.png";
    dialogs->saveChoices.push_back({png, 1});
    window->SetActions()->SaveSheet();
    EXPECT_EQ(QImage(png).size(), QSize(2480, 3508));
    EXPECT_TRUE(dialogs->Texts("refuse").isEmpty());
}

TEST_F(SetWindowTest, ABadSetFileIsRefusedAndTheOpenSetStays) {
    Open();
    SetDocument& set = OpenSet();
    const QString bad = home.Path() + "/bad.zelset";
    ASSERT_EQ(WriteWholeFile(bad, R"({"pages": {"13": "thermal.dat"}})"), "");
    EXPECT_FALSE(window->FileCommands()->OpenFile(bad));
    ASSERT_EQ(dialogs->Texts("refuse").size(), 1);
    EXPECT_TRUE(dialogs->Texts("refuse").first().contains("bad.zelset"));
    EXPECT_EQ(window->OpenedSet(), &set);
    EXPECT_EQ(set.Destinations(), (QList<int>{1, 2, 5}));
}

// A starter set saved is one file: moved alone to another folder it opens with every page, and
// Ctrl+S after an edit writes over that file and no other.
TEST_F(SetWindowTest, ASavedSetIsOneFileThatTravelsAloneAndSaveWritesOverIt) {
    Open();
    Action("starterSetAction")->trigger();
    ASSERT_NE(window->OpenedSet(), nullptr);
    QDir().mkpath(home.Path() + "/trip");
    dialogs->saveChoices.push_back({home.Path() + "/trip/mine.zelset", 0});
    Action("saveAction")->trigger();
    EXPECT_EQ(window->OpenedSet()->FileName(), home.Path() + "/trip/mine.zelset");
    EXPECT_EQ(QDir(home.Path() + "/trip").entryList(QDir::Files), QStringList{"mine.zelset"});
    const PageSet saved = window->OpenedSet()->ToPageSet();

    ASSERT_TRUE(QDir().mkpath(home.Path() + "/moved"));
    ASSERT_TRUE(
        QFile::rename(home.Path() + "/trip/mine.zelset", home.Path() + "/moved/mine.zelset"));
    ASSERT_TRUE(window->FileCommands()->OpenFile(home.Path() + "/moved/mine.zelset"));
    SetDocument& set = *window->OpenedSet();
    EXPECT_EQ(set.ToPageSet(), saved);
    EXPECT_EQ(set.Destinations().size(), 12);
    EXPECT_TRUE(window->windowTitle().startsWith("mine.zelset"))
        << window->windowTitle().toStdString();

    set.SetCurrent(5);
    window->Document().Edit("Delete",
                            [](Page& page) { return page.Remove(page.Elements().first().name); });
    EXPECT_TRUE(window->isWindowModified());
    const int dialogsBefore = static_cast<int>(dialogs->shown.size());
    Action("saveAction")->trigger();
    EXPECT_EQ(static_cast<int>(dialogs->shown.size()), dialogsBefore);
    EXPECT_FALSE(set.IsUnsaved());
    EXPECT_FALSE(window->isWindowModified());
    EXPECT_EQ(QDir(home.Path() + "/moved").entryList(QDir::Files), QStringList{"mine.zelset"});
    PageSet back;
    ASSERT_EQ(ReadPageSet(home.Path() + "/moved/mine.zelset", back, FreeTextMeasure()), "");
    EXPECT_EQ(Unnamed(back), Unnamed(set.ToPageSet()));
    EXPECT_EQ(back.Elements(5).size(), saved.Elements(5).size() - 1);

    // Clear empties the shown page only, as one step of that page.
    Action("clearAction")->trigger();
    EXPECT_TRUE(set.PageAt(5)->CurrentPage().IsEmpty());
    EXPECT_EQ(set.Destinations().size(), 12);
    EXPECT_TRUE(dialogs->Texts("ask").isEmpty());
    Action("undoAction")->trigger();
    EXPECT_FALSE(set.PageAt(5)->CurrentPage().IsEmpty());
    EXPECT_FALSE(set.IsUnsaved());
}

// A set of the earlier form that names a page in JSON opens with that page, built as zelpage
// builds it; the upload sends its block.
TEST_F(SetWindowTest, AnEarlierSetNamingPageJsonOpensWithItsPage) {
    Open();
    const QByteArray json = R"({"elements": [{"kind": 26, "left": 10, "top": 10}]})";
    ASSERT_EQ(WriteWholeFile(home.Path() + "/:thermal.json", json), "");
    ASSERT_EQ(WriteWholeFile(home.Path() + "/club.zelset",
                             "\xEF\xBB\xBF{\"pages\": {\"3\": \":thermal.json\"}}"),
              "");
    ASSERT_TRUE(window->FileCommands()->OpenFile(home.Path() + "/club.zelset"));
    EXPECT_EQ(window->OpenedSet()->Destinations(), QList<int>{3});
    EXPECT_EQ(window->OpenedSet()->Current(), 3);
    Page page;
    ASSERT_EQ(BuildPageFromJson(json, page, FreeTextMeasure()), "");
    const QList<PageWrite> pages = window->SetActions()->PagesToSend();
    ASSERT_EQ(pages.size(), 1);
    EXPECT_EQ(pages[0].number, 3);
    EXPECT_EQ(pages[0].block, EncodePage(page));
}

} // namespace
} // namespace zel::test
