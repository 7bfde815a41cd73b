#pragma once

#include "designer/main_window.h"
#include "model/page.h"
#include "model/placement.h"
#include "scripted_dialogs.h"
#include "temp_home.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTest>

#include <memory>

#include <ostream>

// Readable QStrings in failure messages.
inline void PrintTo(const QString& text, std::ostream* out) {
    *out << '"' << text.toStdString() << '"';
}

namespace zel::test {

// A placement by double-click of a palette item.
inline PlacementRequest DoubleClickOf(const char* item, const QByteArray& text = {}) {
    PlacementRequest request;
    request.paletteName = item;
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
        if (window) {
            window->SetCloseGuard(true);
            window->ThePage().SetUnsaved(false);
        }
        window.reset();
    }

    TSMain& Open(bool show = true) {
        auto scripted = std::make_unique<ScriptedDialogs>();
        dialogs = scripted.get();
        window = std::make_unique<TSMain>(std::move(scripted));
        if (show) {
            window->show();
            EXPECT_TRUE(QTest::qWaitForWindowExposed(window.get()));
        }
        return *window;
    }

    template <typename T>
    T* Child(const char* name) {
        T* child = window->findChild<T*>(QString::fromLatin1(name));
        EXPECT_NE(child, nullptr) << name;
        return child;
    }

    Page& ThePage() { return window->ThePage(); }

    TempHome home;
    ScriptedDialogs* dialogs = nullptr;
    std::unique_ptr<TSMain> window;
};

} // namespace zel::test
