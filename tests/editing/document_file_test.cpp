// The document's file: the form a name stands for, the window's title, the name a first save
// proposes and the questions about a set.

#include "editing/document_file.h"

#include <gtest/gtest.h>

namespace zel::test {
namespace {

// The naming rules are checked on literal paths and a fixed time, each test on its own.
// DocumentForm ties them together: FormOfFile derives it from a path, and ProposedFileName and
// UnsavedQuestionAbout choose their wording by it. The title is built from the file alone, with an
// optional page name.
TEST(DocumentFile, TheExtensionTellsTheForm) {
    // Case does not matter, and an extension counts only in the last part of the path:
    // "/p.json/page" has none and falls back to PageBlock.
    const struct {
        const char* path;
        DocumentForm form;
    } cases[] = {
        {"/p/thermal.dat", DocumentForm::PageBlock},  {"/p/THERMAL.DAT", DocumentForm::PageBlock},
        {"/p/glide.json", DocumentForm::PageJson},    {"/p/Glide.Json", DocumentForm::PageJson},
        {"/p/alps.zelset", DocumentForm::PageSet},    {"/p/alps.ZELSET", DocumentForm::PageSet},
        {"/p/no-extension", DocumentForm::PageBlock}, {"/p.json/page", DocumentForm::PageBlock},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        EXPECT_EQ(FormOfFile(QString::fromLatin1(c.path)), c.form);
    }
}

// Unlike FormOfFile there is no fallback here: "dat" without a dot is refused, and so is
// "thermal.dat.bak", whose last extension is another.
TEST(DocumentFile, ThePagesAndSetsTheWindowTakesWhenDropped) {
    for (const char* path : {"/p/thermal.dat", "/p/THERMAL.Dat", "/p/alps.zelset"})
        EXPECT_TRUE(IsDocumentFileName(QString::fromLatin1(path))) << path;
    for (const char* path : {"/p/notes.txt", "/p/thermal.dat.bak", "/p/dat", "/p/picture.bmp"})
        EXPECT_FALSE(IsDocumentFileName(QString::fromLatin1(path))) << path;
}

TEST(DocumentFile, TheTitleNamesTheFileWithAPlaceForTheMark) {
    EXPECT_EQ(WindowTitleOf({}), "Brevona ZelPages");
    // Qt shows "[*]" as the modified mark or hides it, so it stands right after the file name,
    // before any page name.
    EXPECT_EQ(WindowTitleOf(FileAt("/home/p/Documents/thermal.dat")),
              "thermal.dat[*] \u2014 Brevona ZelPages");
    EXPECT_EQ(WindowTitleOf(FileAt("/p/alps.zelset"), "3 Glide"),
              "alps.zelset[*] (3 Glide) \u2014 Brevona ZelPages");
    // A name with the mark's own placeholder in it is shown as it is.
    EXPECT_EQ(WindowTitleOf(FileAt("/p/odd[*].dat")), "odd[*][*].dat[*] \u2014 Brevona ZelPages");
}

TEST(DocumentFile, AFirstSaveProposesTheDateAndTime) {
    // Single digits are padded and seconds are cut off, not rounded: 9:05:59 gives 0905.
    const QDateTime fiveToNine(QDate(2024, 3, 7), QTime(9, 5, 59));
    EXPECT_EQ(ProposedFileName(DocumentForm::PageBlock, fiveToNine), "PG-20240307-0905");
    EXPECT_EQ(ProposedFileName(DocumentForm::PageJson, fiveToNine), "PG-20240307-0905");
    EXPECT_EQ(ProposedFileName(DocumentForm::PageSet, fiveToNine), "SET-20240307-0905");
}

TEST(DocumentFile, QuestionsAboutASetSpeakOfThePageSet) {
    const QString question = QStringLiteral("The page was not saved. If you continue with page "
                                            "load you will lose any change. Do you want continue?");
    EXPECT_EQ(UnsavedQuestionAbout(DocumentForm::PageBlock, question), question);
    EXPECT_EQ(UnsavedQuestionAbout(DocumentForm::PageJson, question), question);
    // Only the opening "The page" changes; "page load" later in the sentence stays.
    EXPECT_EQ(UnsavedQuestionAbout(DocumentForm::PageSet, question),
              "The page set was not saved. If you continue with page load you will lose any "
              "change. Do you want continue?");
}

} // namespace
} // namespace zel::test
