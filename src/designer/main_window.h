#pragma once

// The designer's one window: the left strip, the top bar, the "Page designer" and "Page uploader"
// tabs and the palette. It assembles the window parts around the page document, keeps the tab
// and close guards, runs the start-up steps and the versions check, and makes the commands'
// actions, whose keys work in the window and on the designer tab. The parts talk to the document,
// never to each other.

#include "base/settings_file.h"
#include "designer/dialogs.h"

#include <QString>
#include <QStringList>
#include <QWidget>
#include <functional>
#include <memory>

class QLabel;
class QSettings;
class QTabWidget;

namespace zel {

class CanvasPane;
class CommandRegistry;
class DestinationsView;
class HistoryCommands;
class OpenDocument;
class LogPane;
class PageCanvas;
class PageDocument;
class PageFileCommands;
class PalettePane;
class PropertyPanel;
class SetCommands;
class SetDocument;
class UploaderTab;

class MainWindow : public QWidget {
    Q_OBJECT
public:
    // The size the window opens at, and its smallest.
    static constexpr int kWidth = 898;
    static constexpr int kHeight = 473;

    // dialogs answers every question, refusal and file dialog; the real dialogs when null.
    explicit MainWindow(std::unique_ptr<Dialogs> dialogs = {}, QWidget* parent = nullptr);
    // The parts go first, each before what it refers to; then the document, the settings and
    // the dialogs.
    ~MainWindow() override;

    // The page shown: the lone page, or the shown destination's page of the open set.
    PageDocument& Document();
    // The open page set, or null while a lone page is open.
    SetDocument* OpenedSet() const;
    DestinationsView* Destinations() const { return mDestinations; }
    SetCommands* SetActions() const { return mSetCommands; }
    PageCanvas* Canvas() const { return mCanvas; }
    CanvasPane* CanvasArea() const { return mCanvasPane; }
    PropertyPanel* Panel() const { return mPanel; }
    PalettePane* Palette() const { return mPalette; }
    PageFileCommands* FileCommands() const { return mFileCommands; }
    UploaderTab* Uploader() const { return mUploader; }
    LogPane* Log() const;
    QSettings& Settings() { return mSettings->Values(); }

    // Whether the tabs may change / the window may close now: from the first showing on, unless
    // the link worker runs a connection.
    bool TabChangesAllowed() const { return GuardsOpen(); }
    bool ClosingAllowed() const { return GuardsOpen(); }

    // Runs the close guard and the unsaved question; returns whether the window may close.
    bool RequestClose();

    // Opens the file once the window is first shown (at once when it is), as Open would, its
    // error box over the window: a file named on the command line.
    void OpenWhenShown(const QString& path);

    const QString& BaseFolder() const { return mBaseFolder; }
    const QString& PagesFolder() const { return mPagesFolder; }

protected:
    void showEvent(QShowEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    // A page or set file dropped on the window opens, after the unsaved question.
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void BuildWindow();
    // The window opens as it was left: its size, and maximised or not (the settings file).
    void RestoreWindowState();
    void SaveWindowState();
    void BuildDesignerTab(QWidget* tab);
    // The designer tab's keys, which work in its number boxes and text boxes too.
    void AddUndoKeys(QWidget* tab);
    void OnFirstShown();
    void StartVersionsCheck();
    bool GuardsOpen() const;
    // The document's file name in the title, marked while unsaved.
    void ShowDocumentInTitle();
    // Keeps the current tab in front when the tabs may not change, whoever asked for the change.
    void OnTabChanged(int index);
    void OnLinkBusy(bool busy);
    // Brings the designer tab in front for a palette item to be placed there; false, after an
    // error box, while a connection holds the tabs.
    bool ShowPageForPlacing();
    // "New page set" and "Starter set", after the question about the open document.
    void MakeSet(bool fromStarter);
    // "Upload set": the uploader tab comes in front and gets the set's pages.
    void UploadSet();

    std::unique_ptr<Dialogs> mDialogs;
    std::unique_ptr<SettingsFile> mSettings;
    std::unique_ptr<PageDocument> mDocument;

    bool mShown = false;
    bool mFirstFramePainted = false;
    std::function<void()> mCheckAfterFirstFrame; // the versions check's request, until then
    int mCurrentTab = 0;
    QString mBaseFolder;
    QString mPagesFolder;
    QString mFileAtStart;
    QStringList mHeldLogLines; // of the versions check, until the connection ends

    QLabel* mLeftStrip = nullptr;
    QLabel* mFirmwareNotice = nullptr;
    QLabel* mVersionLabel = nullptr;
    CommandRegistry* mCommands = nullptr;
    HistoryCommands* mHistory = nullptr;
    QTabWidget* mTabs = nullptr;
    QWidget* mDesignerTab = nullptr;
    CanvasPane* mCanvasPane = nullptr;
    PageCanvas* mCanvas = nullptr;
    PropertyPanel* mPanel = nullptr;
    PageFileCommands* mFileCommands = nullptr;
    DestinationsView* mDestinations = nullptr;
    SetCommands* mSetCommands = nullptr;
    OpenDocument* mOpen = nullptr;
    UploaderTab* mUploader = nullptr;
    PalettePane* mPalette = nullptr;
};

} // namespace zel
