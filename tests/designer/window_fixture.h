#pragma once

#include "designer/log_pane.h"
#include "designer/main_window.h"
#include "designer/page_canvas.h"
#include "designer/page_file_commands.h"
#include "designer/palette_pane.h"
#include "designer/pictures.h"
#include "designer/uploader_tab.h"
#include "editing/page_document.h"
#include "model/page.h"
#include "model/placement.h"
#include "scripted_dialogs.h"
#include "temp_home.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QMenu>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>
#include <ostream>

// Readable QStrings in failure messages.
inline void PrintTo(const QString& text, std::ostream* out) {
    *out << '"' << text.toStdString() << '"';
}

namespace zel::test {

// The entry of a menu (or of one of its submenus) that runs the action of this name. Entries are
// the window's one action per command, not children of the menu.
inline QAction* MenuEntry(const QMenu* menu, const QString& name) {
    for (QAction* entry : menu->actions()) {
        if (entry->objectName() == name)
            return entry;
        if (entry->menu())
            if (QAction* inner = MenuEntry(entry->menu(), name))
                return inner;
    }
    return nullptr;
}

// A placement by double-click of a palette item.
inline PlacementRequest DoubleClickOf(const char* item, const QByteArray& text = {}) {
    PlacementRequest request;
    request.paletteName = PaletteId::Parse(item);
    request.text = text;
    return request;
}

// A main window in a temporary HOME, answered by scripted dialogs. The window is shown (which
// runs its start-up) unless a test wants to look at it before that.
class WindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The versions check must never reach out of the machine: it asks a closed local port.
        WriteSettings("[Application]\nVersionsUrl=http://127.0.0.1:9/brevona.inf\n");
    }

    QString SettingsPath() const { return home.ConfigPath() + QStringLiteral("/ZelPages.cfg"); }

    void WriteSettings(const QByteArray& content) {
        QDir().mkpath(home.ConfigPath());
        QFile file(SettingsPath());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(content);
    }
    void TearDown() override {
        if (window)
            MarkSaved();
        window.reset();
        // A test that fails half-way must not leave its pointer shape to the next one.
        while (QGuiApplication::overrideCursor())
            QGuiApplication::restoreOverrideCursor();
    }

    MainWindow& Open(bool show = true) {
        auto scripted = std::make_unique<ScriptedDialogs>();
        dialogs = scripted.get();
        window = std::make_unique<MainWindow>(std::move(scripted));
        if (show) {
            window->show();
            EXPECT_TRUE(QTest::qWaitForWindowExposed(window.get()));
        }
        return *window;
    }

    // Opens the window as the active one, so that keys reach it as they reach a pilot's.
    void OpenActive() {
        Open();
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    }

    template <typename T> T* Child(const char* name) {
        T* child = window->findChild<T*>(QString::fromLatin1(name));
        EXPECT_NE(child, nullptr) << name;
        return child;
    }

    // The page, to build a test's page outside the undo history.
    Page& ThePage() { return window->Document().PageOutsideHistory(); }
    // What the document has selected, and whether it counts the page as unsaved.
    QString SelectedName() { return window->Document().Selected().Current(); }
    bool Unsaved() { return window->Document().IsUnsaved(); }
    // The page as it is counts as saved (in the file it has, if any).
    void MarkSaved() { window->Document().MarkSaved(window->Document().File()); }
    // Places an item as a double-click does (a free text sample reads "Hi"), moves it to
    // (left, top) and leaves the page saved.
    QString Place(const char* item, int left, int top) {
        const QByteArray text = QByteArray(item).startsWith("txt") ? "Hi" : "";
        const PlacementResult result =
            CreateFromPalette(ThePage(), DoubleClickOf(item, text), FreeTextMeasure());
        EXPECT_TRUE(result.Placed()) << item;
        ThePage().MoveTo(result.name, left, top);
        MarkSaved();
        return result.name;
    }

    // A free text label "Hi" of 40 x 20 at (left, top), on a page left saved.
    QString Label(int left, int top) {
        const QString name = LabelName(ThePage().NextFreeLabelNumber());
        ThePage().Add({name, kFreeTextKind, left, top, 40, 20, "000020Hi"});
        MarkSaved();
        return name;
    }
    // Where an element's top-left corner stands on the page.
    QPoint Where(const QString& name) {
        return {ThePage().Find(name)->left, ThePage().Find(name)->top};
    }

    TempHome home;
    ScriptedDialogs* dialogs = nullptr;
    std::unique_ptr<MainWindow> window;
};

} // namespace zel::test
