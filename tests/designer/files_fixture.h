#pragma once

// A window for the file commands: a page of several sorts of element, the buttons clicked, the
// files read and written.

#include "designer/page_files.h"
#include "designer/panel_button.h"
#include "designer/pictures.h"
#include "window_fixture.h"

namespace zel::test {

inline constexpr char kErrorBoxStart[] = "FileError error raised, with message : ";

class FilesTest : public WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        Open();
        pages = home.Path() + QStringLiteral("/Documents/Brevona/Pages");
    }

    QString Place(const char* item, int left = 0, int top = 0, const QByteArray& text = {}) {
        const PlacementResult result =
            CreateFromPalette(ThePage(), DoubleClickOf(item, text), FreeTextMeasure());
        EXPECT_TRUE(result.Placed()) << item;
        ThePage().MoveTo(result.name, left, top);
        return result.name;
    }
    // A page with a field of several sorts, moved and resized, left unsaved.
    void MakePage() {
        Place("img26", 10, 20);
        Place("gra030", 0, 290);
        const QString map = Place("gra150", 60, 70);
        ThePage().Resize(map, 150, 130);
        Place("txt130", 5, 250, "Hi");
        window->Document().MarkUnsaved();
    }

    // Runs a command as its key or a menu entry would.
    void Run(const char* action) {
        QAction* entry = window->findChild<QAction*>(QString::fromLatin1(action));
        ASSERT_NE(entry, nullptr) << action;
        entry->trigger();
    }
    void Click(const char* button) {
        QTest::mouseClick(Child<PanelButton>(button), Qt::LeftButton);
    }
    void SaveAs(const QString& path, int fileType = kPageFileTypeIndex) {
        dialogs->saveChoices = {{path, fileType}};
        Click("saveButton");
    }
    void OpenFile(const QString& path) {
        dialogs->openNames = {path};
        Click("openButton");
    }

    static QByteArray Read(const QString& path) {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    static void Write(const QString& path, const QByteArray& bytes) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(bytes);
    }

    // Everything about the elements but their names, which a page read back renumbers.
    QStringList Layout() {
        QStringList rows;
        for (const Element& e : ThePage().Elements())
            rows << QStringLiteral("%1 %2,%3 %4x%5 %6")
                        .arg(e.kind)
                        .arg(e.left)
                        .arg(e.top)
                        .arg(e.width)
                        .arg(e.height)
                        .arg(QString::fromLatin1(e.attributes));
        rows.sort();
        return rows;
    }

    QString pages;
};

} // namespace zel::test
