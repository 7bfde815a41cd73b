// The window under a dark desktop theme: run by on_dark_desktop.sh on a virtual display; where no
// dark theme loads (no display, no GTK platform theme installed) the tests skip.
#include "contrast.h"
#include "designer/panel_button.h"
#include "designer/roll_out_group.h"
#include "window_fixture.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>

namespace zel::test {
namespace {

class DarkDesktopTest : public WindowTest {
protected:
    static void SetUpTestSuite() {
        // Before the first window the application still has the desktop's palette.
        sDesktopIsDark = QApplication::palette().color(QPalette::Window).lightness() < 128;
    }
    void SetUp() override {
        if (!sDesktopIsDark)
            GTEST_SKIP() << "no dark desktop theme here (on_dark_desktop.sh, Xvfb and the GTK "
                            "platform theme run these tests)";
        WindowTest::SetUp();
    }

    // What the window shows where a part stands.
    Ink InkOf(const QImage& shot, const QWidget* part, int inset = 0) {
        const QRect area(part->mapTo(window.get(), QPoint(0, 0)), part->size());
        return InkIn(shot, area.adjusted(inset, inset, -inset, -inset));
    }

    static bool sDesktopIsDark;
};

bool DarkDesktopTest::sDesktopIsDark = false;

TEST_F(DarkDesktopTest, ButtonsAreDarkTextOnTheirWhiteFace) {
    Open();
    auto* tabs = Child<QTabWidget>("tabs");
    for (int tab : {0, 1}) {
        tabs->setCurrentIndex(tab);
        const QImage shot = window->grab().toImage();
        for (PanelButton* button : tabs->currentWidget()->findChildren<PanelButton*>()) {
            if (!button->isVisible() || !button->isEnabled())
                continue;
            // Inside the frame and the focus mark.
            const Ink ink = InkOf(shot, button, 4);
            EXPECT_EQ(ink.background, QColor(Qt::white)) << button->text().toStdString();
            EXPECT_LT(ink.ink.lightness(), 60) << button->text().toStdString();
            EXPECT_GE(ink.contrast, 4.5) << button->text().toStdString();
        }
    }
}

TEST_F(DarkDesktopTest, EveryCaptionIsReadableOnWhatItStandsOn) {
    Open();
    window->Palette()->Group(0)->SetExpanded(true);
    QApplication::processEvents();
    const QImage shot = window->grab().toImage();
    int captions = 0;
    for (QLabel* label : window->findChildren<QLabel*>()) {
        if (!label->isVisible() || !label->isEnabled() || label->text().isEmpty())
            continue;
        ++captions;
        const Ink ink = InkOf(shot, label);
        EXPECT_GE(ink.contrast, 4.5) << label->text().toStdString();
        // The look is light: dark text on a light ground.
        EXPECT_GT(ink.background.lightness(), 200) << label->text().toStdString();
    }
    EXPECT_GT(captions, 10);
    for (int i = 0; i < 2; ++i) {
        const Ink header = InkOf(shot, window->Palette()->Group(i)->Header());
        EXPECT_EQ(header.background, QColor(50, 120, 150));
        EXPECT_GE(header.contrast, 4.5);
    }
    const Ink tab = InkOf(shot, Child<QTabWidget>("tabs")->tabBar());
    EXPECT_GE(tab.contrast, 4.5);
}

TEST_F(DarkDesktopTest, NoControlTakesADarkPaletteColour) {
    Open();
    // The text pairs of a control that is on; one that is off has lighter text on the same
    // light ground.
    const std::pair<QPalette::ColorRole, QPalette::ColorRole> pairs[] = {
        {QPalette::WindowText, QPalette::Window},
        {QPalette::Text, QPalette::Base},
        {QPalette::ButtonText, QPalette::Button},
        {QPalette::HighlightedText, QPalette::Highlight},
    };
    for (QWidget* part : window->findChildren<QWidget*>()) {
        // A style sheet's colours are its own; what they show is looked at above.
        if (!part->styleSheet().isEmpty())
            continue;
        const QPalette palette = part->palette();
        const std::string name =
            part->metaObject()->className() + (": " + part->objectName()).toStdString();
        for (const QPalette::ColorGroup group :
             {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
            EXPECT_GT(palette.color(group, QPalette::Window).lightness(), 200) << name;
            EXPECT_GT(palette.color(group, QPalette::Base).lightness(), 200) << name;
        }
        for (const auto& [text, ground] : pairs)
            EXPECT_GE(ContrastRatio(palette.color(QPalette::Active, text),
                                    palette.color(QPalette::Active, ground)),
                      4.5)
                << name << " " << text;
    }
}

} // namespace
} // namespace zel::test
