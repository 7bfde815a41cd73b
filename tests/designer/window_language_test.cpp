// The window in the desktop's language: the catalogues are found in the build tree and chosen by
// the locale's languages; an English or unknown language leaves the texts of the code.

#include "designer/page_files.h"
#include "designer/panel_button.h"
#include "designer/window_language.h"
#include "editing/document_file.h"
#include "link/destination_pages.h"
#include "model/catalogue.h"
#include "model/messages.h"
#include "window_fixture.h"

#include <QTabWidget>

namespace zel::test {
namespace {

using WindowLanguageTest = WindowTest;

TEST_F(WindowLanguageTest, GermanShowsGermanTextsMessagesAndQtsOwnButtons) {
    WindowLanguage language;
    ASSERT_TRUE(language.Install(QLocale(QLocale::German, QLocale::Germany)).startsWith("de"));
    Open();
    auto* tabs = Child<QTabWidget>("tabs");
    EXPECT_EQ(tabs->tabText(0), "Seiten-Designer");
    EXPECT_EQ(tabs->tabText(1), "Seiten-Upload");
    EXPECT_EQ(Child<PanelButton>("openButton")->text(), "Öffnen");
    // A rule's message as the window shows it, and a palette caption.
    EXPECT_EQ(MessageText(kOnePerKindMessage), "Pro Seite ist nur ein Element jeder Art erlaubt.");
    EXPECT_EQ(CaptionText("Variometer"), "Variometer");
    EXPECT_EQ(CaptionText("Ground speed"), "Grundgeschw.");
    EXPECT_EQ(DestinationCaption(12), "Seite 12 Karte");
    // The question about a set is still made from the page's question in German.
    EXPECT_TRUE(UnsavedQuestionAbout(DocumentForm::PageSet, PageFilesText(kCloseUnsavedQuestion))
                    .startsWith("Der Seitensatz wurde nicht gespeichert. Wenn Sie das Programm"));
    // Qt's own buttons come in the same language.
    EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "&Yes"), "&Ja");

    language.Remove();
    EXPECT_EQ(MessageText(kOnePerKindMessage),
              "Only one component for each type allowed per page.");
}

TEST_F(WindowLanguageTest, FrenchCataloguePlacesFrenchCaptions) {
    WindowLanguage language;
    ASSERT_TRUE(language.Install(QLocale(QLocale::French, QLocale::Switzerland)).startsWith("fr"));
    EXPECT_EQ(CaptionText("Variometer"), "Variomètre");
    EXPECT_EQ(DestinationCaption(9), "Page 9 Compas");
    EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "&No"), "&Non");
}

TEST_F(WindowLanguageTest, EnglishOrALanguageWithoutCatalogueKeepsTheTextsOfTheCode) {
    for (const QLocale& locale : {QLocale(QLocale::English, QLocale::UnitedKingdom),
                                  QLocale(QLocale::Italian, QLocale::Italy), QLocale::c()}) {
        WindowLanguage language;
        EXPECT_EQ(language.Install(locale), QString()) << locale.name().toStdString();
        EXPECT_EQ(DestinationCaption(12), "Page 12 Map");
    }
    Open();
    EXPECT_EQ(Child<QTabWidget>("tabs")->tabText(0), "Page designer");
    EXPECT_EQ(Child<PanelButton>("openButton")->text(), "Open");
}

} // namespace
} // namespace zel::test
