// Files from the desktop: a file named at start, the recent files and the folder last used, a
// file dropped on the window, and the small menus of the Open and Save buttons.

#include "base/program_settings.h"
#include "base/recent_files.h"
#include "designer/menu_button.h"
#include "editing/set_document.h"
#include "files_fixture.h"
#include "model/page_image.h"
#include "model/page_set.h"

#include <QMenu>
#include <QMimeData>
#include <QUrl>
#include <functional>

namespace zel::test {
namespace {

class DesktopFilesTest : public FilesTest {
protected:
    // A page file of one field at `path`.
    QString PageFile(const QString& path) {
        Page page;
        EXPECT_TRUE(CreateFromPalette(page, DoubleClickOf("img26"), FreeTextMeasure()).Placed());
        Write(path, EncodePage(page));
        return path;
    }
    MenuButton* Button(const char* name) { return Child<MenuButton>(name); }
    // The file names the Open button's menu lists, as it shows them when opened.
    QStringList RecentEntries() {
        QMenu* menu = Button("openButton")->Menu();
        emit menu->aboutToShow();
        QStringList names;
        for (const QAction* entry : menu->actions())
            if (entry->objectName().startsWith(QLatin1String("recentFile")))
                names.append(entry->toolTip());
        return names;
    }
    // Drops the files (as URLs) on the window; whether the window took them.
    bool Drop(const QStringList& paths) {
        QMimeData data;
        QList<QUrl> urls;
        for (const QString& path : paths)
            urls.append(QUrl::fromLocalFile(path));
        data.setUrls(urls);
        const QPoint at(20, 20);
        QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(window.get(), &enter);
        if (!enter.isAccepted())
            return false;
        QDropEvent drop(QPointF(at), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(window.get(), &drop);
        return drop.isAccepted();
    }
};

TEST_F(DesktopFilesTest, AFileNamedAtStartIsOpenedOnceTheWindowShows) {
    const QString thermal = PageFile(pages + QStringLiteral("/thermal.dat"));
    window.reset();
    Open(false);
    window->OpenWhenShown(thermal);
    window->show();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !ThePage().IsEmpty(); }));
    EXPECT_EQ(window->Document().FileName(), thermal);
    EXPECT_EQ(window->windowTitle(), "thermal.dat[*] \u2014 Brevona ZelPages");
    EXPECT_FALSE(Unsaved());
    EXPECT_TRUE(dialogs->shown.isEmpty());

    // Named once the window stands, it opens at once.
    const QString glide = PageFile(pages + QStringLiteral("/glide.dat"));
    window->OpenWhenShown(glide);
    EXPECT_TRUE(QTest::qWaitFor([&] { return window->Document().FileName() == glide; }));
}

TEST_F(DesktopFilesTest, AFileThatCannotBeOpenedShowsTheOpenErrorOverTheWindow) {
    Write(pages + QStringLiteral("/damaged.dat"), "not a page");
    const struct {
        const char* name;
        const char* kind;
        const char* textStart;
    } cases[] = {
        {"damaged.dat", "refuse", "Error on page file load. Page file corrupted"},
        {"missing.dat", "error", kErrorBoxStart},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        window.reset();
        Open(false);
        window->OpenWhenShown(pages + '/' + c.name);
        window->show();
        ASSERT_TRUE(QTest::qWaitFor([&] { return !dialogs->shown.isEmpty(); }));
        ASSERT_EQ(dialogs->shown.size(), 1);
        EXPECT_EQ(dialogs->shown.first().kind, c.kind);
        EXPECT_TRUE(dialogs->shown.first().text.startsWith(QString::fromLatin1(c.textStart)));
        EXPECT_EQ(window->windowTitle(), "Brevona ZelPages");
    }
}

TEST_F(DesktopFilesTest, RecentFilesAreTheLastEightOpenedOrSavedAndOpenFromTheOpenMenu) {
    EXPECT_TRUE(RecentEntries().isEmpty());
    QStringList opened;
    for (int i = 1; i <= 9; ++i) {
        const QString path = PageFile(pages + QStringLiteral("/page%1.dat").arg(i));
        OpenFile(path);
        opened.prepend(path);
    }
    ThePage().Clear();
    MakePage();
    const QString saved = pages + QStringLiteral("/saved.dat");
    dialogs->saveChoices = {{saved, kPageFileTypeIndex}};
    Run("saveAsAction");
    opened.prepend(saved);
    EXPECT_EQ(RecentEntries(), opened.mid(0, kRecentFileCount));

    // One entry of the menu: the unsaved question first, then that file.
    ThePage().Clear();
    MakePage();
    dialogs->shown.clear();
    dialogs->answers = {true};
    QMenu* menu = Button("openButton")->Menu();
    emit menu->aboutToShow();
    QAction* third = menu->findChild<QAction*>(QStringLiteral("recentFile3"));
    ASSERT_NE(third, nullptr);
    third->trigger();
    EXPECT_EQ(dialogs->Texts("ask"), QStringList{kOpenUnsavedQuestion});
    EXPECT_EQ(window->Document().FileName(), opened[2]);
    EXPECT_EQ(RecentEntries().first(), opened[2]);

    // A recent file gone from its folder: the Open error, and it leaves the list.
    EXPECT_EQ(RecentEntries()[1], opened[0]);
    QFile::remove(opened[0]);
    emit menu->aboutToShow();
    menu->findChild<QAction*>(QStringLiteral("recentFile2"))->trigger();
    EXPECT_EQ(dialogs->Texts("error").size(), 1);
    EXPECT_FALSE(RecentEntries().contains(opened[0]));
    EXPECT_EQ(window->Document().FileName(), opened[2]) << "the page stays as it was";
}

TEST_F(DesktopFilesTest, DialogsStartInTheFolderLastUsedTheFirstTimeInThePagesFolder) {
    OpenFile(QString()); // cancelled
    EXPECT_EQ(dialogs->shown.last().folder, pages);
    const QString club = home.Path() + QStringLiteral("/club");
    ASSERT_TRUE(QDir().mkpath(club));
    OpenFile(PageFile(club + QStringLiteral("/glide.dat")));
    Run("saveAsAction");
    EXPECT_EQ(dialogs->shown.last().kind, "save");
    EXPECT_EQ(dialogs->shown.last().folder, club);

    // The next run starts there too.
    window.reset();
    Open();
    dialogs->answers = {true};
    OpenFile(QString());
    EXPECT_EQ(dialogs->shown.last().folder, club);
}

TEST_F(DesktopFilesTest, ADroppedPageOrSetOpensAfterTheQuestion) {
    const QString thermal = PageFile(pages + QStringLiteral("/thermal.dat"));
    Write(pages + QStringLiteral("/notes.txt"), "notes");
    EXPECT_FALSE(Drop({pages + QStringLiteral("/notes.txt")})) << "not a file of the designer";

    MakePage();
    const QStringList layout = Layout();
    dialogs->answers = {false};
    EXPECT_TRUE(Drop({pages + QStringLiteral("/notes.txt"), thermal})) << "the first it opens";
    // The question comes once the drop has ended.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !dialogs->Texts("ask").isEmpty(); }));
    EXPECT_EQ(dialogs->Texts("ask"), QStringList{kOpenUnsavedQuestion});
    EXPECT_EQ(Layout(), layout) << "No keeps the page";

    dialogs->answers = {true};
    EXPECT_TRUE(Drop({thermal}));
    ASSERT_TRUE(QTest::qWaitFor([&] { return window->Document().FileName() == thermal; }));
    EXPECT_EQ(ThePage().Elements().size(), 1);
}

// A set file, however the window is given it, opens as the document: its pages, its name and
// the destination shown in the title, and a recent file. A page opened after it closes it.
TEST_F(DesktopFilesTest, ASetOpensAsTheDocumentFromTheCommandLineADropOrTheRecentFiles) {
    Page page;
    EXPECT_TRUE(CreateFromPalette(page, DoubleClickOf("img26"), FreeTextMeasure()).Placed());
    PageSet pages;
    pages.SetPage(4, page.Elements());
    pages.SetPage(9, page.Elements());
    const QString club = home.Path() + QStringLiteral("/club.zelset");
    ASSERT_EQ(WritePageSet(club, pages), "");
    const QString thermal = PageFile(home.Path() + QStringLiteral("/thermal.dat"));
    const auto opened = [this] {
        return window->OpenedSet() && window->OpenedSet()->Destinations() == QList<int>{4, 9};
    };
    const std::function<void()> ways[] = {
        [&] {
            window.reset();
            Open(false);
            window->OpenWhenShown(club);
            window->show();
        },
        [&] { EXPECT_TRUE(Drop({club})); },
        [&] {
            QMenu* menu = Button("openButton")->Menu();
            emit menu->aboutToShow();
            // The page opened since is the newest.
            menu->findChild<QAction*>(QStringLiteral("recentFile2"))->trigger();
        },
    };
    for (const auto& way : ways) {
        way();
        ASSERT_TRUE(QTest::qWaitFor(opened));
        EXPECT_EQ(window->windowTitle(),
                  "club.zelset[*] (Page 4 Tarvex start glide) \u2014 Brevona ZelPages");
        EXPECT_EQ(window->Document().CurrentPage().Elements(), page.Elements());
        EXPECT_TRUE(dialogs->shown.isEmpty());
        EXPECT_EQ(RecentEntries().first(), club);
        OpenFile(thermal);
        EXPECT_EQ(window->OpenedSet(), nullptr);
        EXPECT_EQ(window->Document().FileName(), thermal);
        dialogs->shown.clear();
    }
}

// At the window's smallest the buttons stand where they stood; their menus hold what has no
// room of its own.
TEST_F(DesktopFilesTest, TheOpenAndSaveButtonsCarryMenus) {
    MenuButton* save = Button("saveButton");
    ASSERT_NE(save, nullptr);
    EXPECT_NE(MenuEntry(save->Menu(), QStringLiteral("saveAsAction")), nullptr);

    // A press on the arrow opens the menu and runs no command.
    QTest::mousePress(save, Qt::LeftButton, {}, save->ArrowRect().center());
    EXPECT_TRUE(save->Menu()->isVisible());
    save->Menu()->hide();
    QTest::mouseRelease(save, Qt::LeftButton, {}, save->ArrowRect().center());
    EXPECT_TRUE(dialogs->Texts("save").isEmpty());

    // A click on the caption is the button's own command.
    QTest::mouseClick(save, Qt::LeftButton, {}, QPoint(20, 10));
    EXPECT_EQ(dialogs->Texts("save").size(), 1);

    // From the keyboard.
    MenuButton* open = Button("openButton");
    open->setFocus();
    QTest::keyClick(open, Qt::Key_Down, Qt::AltModifier);
    EXPECT_TRUE(open->Menu()->isVisible());
    open->Menu()->hide();
}

} // namespace
} // namespace zel::test
