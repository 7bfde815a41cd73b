// The designer knows its file: "Save" writes over the open file in its own form and asks only for
// a first name, "Save as…" always asks, the title names the file and marks it while unsaved, and
// the questions before Open, Clear and closing can save first.

#include "designer/main_window.h"
#include "editing/document_file.h"
#include "files_fixture.h"
#include "model/page_image.h"
#include "model/page_json.h"

#include <QAction>
#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QRegularExpression>
#include <QTimer>

namespace zel::test {
namespace {

class DocumentWindowTest : public FilesTest {
protected:
    // Moves the first element by one step, as an edit in the window would.
    void Edit() {
        const Element first = ThePage().Elements().first();
        window->Document().Edit(QStringLiteral("Move"), [&first](Page& page) {
            return page.MoveTo(first.name, first.left + 1, first.top);
        });
    }
    QStringList Saves() const { return dialogs->Texts("save"); }
    QStringList FilesInPages() const { return QDir(pages).entryList(QDir::Files); }
};

TEST_F(DocumentWindowTest, SaveAsksOnlyForTheFirstNameThenWritesOverThatFile) {
    EXPECT_EQ(window->windowTitle(), "Brevona ZelPages");
    MakePage();
    const QString thermal = pages + QStringLiteral("/thermal.dat");
    dialogs->saveChoices = {{thermal, kPageFileTypeIndex}};
    Run("saveAction");
    ASSERT_EQ(Saves().size(), 1) << "a new page asks for its name";
    EXPECT_TRUE(QRegularExpression("^PG-\\d{8}-\\d{4}$").match(Saves().first()).hasMatch());
    EXPECT_EQ(window->windowTitle(), "thermal.dat[*] \u2014 Brevona ZelPages");
    EXPECT_FALSE(window->isWindowModified());

    Edit();
    EXPECT_TRUE(window->isWindowModified());
    Run("saveAction");
    EXPECT_EQ(Saves().size(), 1) << "the open file is written over without a question";
    EXPECT_EQ(Read(thermal), EncodePage(ThePage()));
    EXPECT_EQ(FilesInPages(), QStringList{"thermal.dat"});
    EXPECT_FALSE(Unsaved());
    EXPECT_FALSE(window->isWindowModified());

    // "Save as…" always asks; the document then lives in the new file, the old one stays.
    const QByteArray before = Read(thermal);
    Edit();
    const QString glide = pages + QStringLiteral("/glide.dat");
    dialogs->saveChoices = {{glide, kPageFileTypeIndex}};
    Run("saveAsAction");
    EXPECT_EQ(Saves().size(), 2);
    EXPECT_EQ(Read(glide), EncodePage(ThePage()));
    EXPECT_EQ(Read(thermal), before);
    EXPECT_EQ(window->Document().FileName(), glide);
    EXPECT_EQ(window->windowTitle(), "glide.dat[*] \u2014 Brevona ZelPages");

    // Cancelled, or a picture chosen: the document stays where it was, as unsaved as it was.
    Edit();
    Run("saveAsAction");
    dialogs->saveChoices = {{pages + QStringLiteral("/picture.bmp"), kPageBitmapTypeIndex}};
    Run("saveAsAction");
    EXPECT_TRUE(QFile::exists(pages + QStringLiteral("/picture.bmp")));
    EXPECT_EQ(window->Document().FileName(), glide);
    EXPECT_TRUE(window->isWindowModified());

    // Undoing back to what the file holds clears the mark; a cleared page has no file.
    window->Document().Undo();
    EXPECT_FALSE(window->isWindowModified());
    dialogs->answers = {true};
    Click("clearButton");
    EXPECT_EQ(window->windowTitle(), "Brevona ZelPages");
}

TEST_F(DocumentWindowTest, SaveKeepsAPageJsonFileInJson) {
    MakePage();
    const QString path = pages + QStringLiteral("/thermal.json");
    window->Document().MarkSaved(path);
    Edit();
    Run("saveAction");
    EXPECT_TRUE(Saves().isEmpty());
    EXPECT_EQ(Read(path), PageToJson(ThePage()));
    EXPECT_EQ(window->Document().File().form, DocumentForm::PageJson);
}

// Each question before the document goes, answered each way: Save saves first (asking for a name
// where there is none) and goes on, Yes goes on without saving, No and a cancelled save keep
// everything as it was.
TEST_F(DocumentWindowTest, TheQuestionsCanSaveFirst) {
    const QString named = pages + QStringLiteral("/named.dat");
    const QString chosen = pages + QStringLiteral("/chosen.dat");
    using Answer = Dialogs::UnsavedAnswer;
    const struct {
        const char* what;
        Answer answer;
        bool hasFile;
        bool nameChosen; // the save dialog is answered
        bool goesOn;
        const char* savedTo; // "" when nothing is written
    } cases[] = {
        {"Save over the open file", Answer::Save, true, false, true, "named.dat"},
        {"Save, asking a name", Answer::Save, false, true, true, "chosen.dat"},
        {"Save, its dialog cancelled", Answer::Save, false, false, false, ""},
        {"Yes", Answer::Yes, true, false, true, ""},
        {"No", Answer::No, true, false, false, ""},
    };
    const struct {
        const char* command;
        const char* question;
    } commands[] = {
        {"openButton", kOpenUnsavedQuestion},
        {"clearButton", kClearUnsavedQuestion},
        {"close", kCloseUnsavedQuestion},
    };
    for (const auto& command : commands) {
        for (const auto& c : cases) {
            SCOPED_TRACE(testing::Message() << command.command << ": " << c.what);
            QFile::remove(named);
            QFile::remove(chosen);
            ThePage().Clear();
            MakePage();
            window->Document().MarkSaved(c.hasFile ? named : QString());
            Edit();
            const QStringList layout = Layout();
            dialogs->shown.clear();
            dialogs->unsavedAnswers = {c.answer};
            if (c.nameChosen)
                dialogs->saveChoices = {{chosen, kPageFileTypeIndex}};
            bool wentOn = false;
            if (QByteArray(command.command) == "close") {
                wentOn = window->RequestClose();
            } else {
                Click(command.command);
                // Open goes on to its dialog (cancelled here); Clear empties the page.
                wentOn = QByteArray(command.command) == "openButton"
                             ? !dialogs->Texts("open").isEmpty()
                             : ThePage().IsEmpty();
            }
            EXPECT_EQ(dialogs->Texts("ask"), QStringList{command.question});
            EXPECT_EQ(wentOn, c.goesOn);
            const QString savedTo = QString::fromLatin1(c.savedTo);
            EXPECT_EQ(FilesInPages(), savedTo.isEmpty() ? QStringList() : QStringList{savedTo});
            if (!c.goesOn) {
                EXPECT_EQ(Layout(), layout);
                EXPECT_TRUE(Unsaved());
            }
        }
    }
}

// The real box: its words, Save, Yes and No with No the default; each button gives its answer,
// and Escape is No.
TEST_F(DocumentWindowTest, TheRealQuestionHasSaveYesAndNoWithNoTheDefault) {
    QtDialogs real;
    const struct {
        QMessageBox::StandardButton press; // NoButton: Escape
        Dialogs::UnsavedAnswer answer;
    } cases[] = {
        {QMessageBox::Save, Dialogs::UnsavedAnswer::Save},
        {QMessageBox::Yes, Dialogs::UnsavedAnswer::Yes},
        {QMessageBox::No, Dialogs::UnsavedAnswer::No},
        {QMessageBox::NoButton, Dialogs::UnsavedAnswer::No},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.press);
        bool sawBox = false;
        QTimer::singleShot(0, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            ASSERT_NE(box, nullptr);
            sawBox = true;
            EXPECT_EQ(box->windowTitle(), "Confirmation");
            EXPECT_EQ(box->text(), kOpenUnsavedQuestion);
            EXPECT_EQ(box->standardButtons(),
                      QMessageBox::Save | QMessageBox::Yes | QMessageBox::No);
            EXPECT_EQ(box->defaultButton(), box->button(QMessageBox::No));
            if (c.press == QMessageBox::NoButton)
                QTest::keyClick(box, Qt::Key_Escape);
            else
                box->button(c.press)->click();
        });
        EXPECT_EQ(real.AskUnsaved(window.get(), QString::fromLatin1(kOpenUnsavedQuestion)),
                  c.answer);
        EXPECT_TRUE(sawBox);
    }
}

} // namespace
} // namespace zel::test
