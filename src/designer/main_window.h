#pragma once

// The designer's one window: the left strip, the top bar, the "Page designer" and "Page uploader"
// tabs and the palette. Its methods are the handlers of every control, named after the control
// and its event; the files main_window_*.cpp hold them by concern.

#include "designer/app_pointer.h"
#include "designer/dialogs.h"
#include "model/element.h"

#include <QByteArray>
#include <QPoint>
#include <QString>
#include <QWidget>

#include <array>
#include <exception>
#include <memory>
#include <optional>
#include <vector>

class QAction;
class QCheckBox;
class QCloseEvent;
class QFrame;
class QLabel;
class QMenu;
class QPlainTextEdit;
class QProgressBar;
class QScrollArea;
class QSettings;
class QSpinBox;
class QTabWidget;

namespace zel {

class ButtonPanel;
class Page;
class PageCanvas;
class PaletteItemWidget;
class RadioGroup;
class RollOutGroup;
class UploadSession;

// The palette drag in progress: the dragged item and where the pointer grabbed it, in the item's
// pixels. The drag image itself is the platform's, made from the item's picture.
struct TControlDragObject {
    PaletteItemWidget* item = nullptr;
    QPoint grab;
};

class TSMain : public QWidget {
    Q_OBJECT
public:
    static constexpr int kWindowWidth = 898;
    static constexpr int kWindowHeight = 473;
    static constexpr int kPaletteGroupCount = 11;

    // dialogs answers every question, refusal and file dialog; the real dialogs when null.
    explicit TSMain(std::unique_ptr<Dialogs> dialogs = {}, QWidget* parent = nullptr);
    ~TSMain() override;

    // ---- Shell ----
    void FormCreate();
    void FormShow();
    // Returns whether the window may close; runs the close guard and the unsaved question.
    bool FormClose();
    // Returns whether the tab may change now.
    bool PageControl1Changing();
    // "Save log" of the log pane's context menu.
    void MenuItem5Click();

    // Log pane: one line appended at its end / everything removed.
    void AppendLog(const QString& line);
    void ClearLog();

    // The conventions for messages.
    bool Ask(const QString& question);
    void Refuse(const QString& text);
    void Warn(const QString& text);
    void ShowException(const std::exception& error);

    // Runs a handler so that an error it raises becomes the error box and the program goes on.
    template <typename Handler>
    void RunHandler(Handler&& handler) noexcept;

    bool TabGuard() const { return mTabGuard; }
    void SetTabGuard(bool allowed) { mTabGuard = allowed; }
    bool CloseGuard() const { return mCloseGuard; }
    void SetCloseGuard(bool allowed) { mCloseGuard = allowed; }

    Page& ThePage() { return *mPage; }
    Dialogs& TheDialogs() { return *mDialogs; }
    QSettings& Settings() { return *mSettings; }
    const QString& ChosenPort() const { return mChosenPort; }
    // The chosen serial port, written to the settings file at once. Returns an empty text, or
    // why the settings file could not be written.
    QString SaveChosenPort(const QString& port);
    const QString& BaseFolder() const { return mBaseFolder; }
    const QString& PagesFolder() const { return mPagesFolder; }

    // ---- Property panel ----
    // Makes the element the selected one (moving the selection mark) and fills the panel
    // without running any of its change handlers. An unknown name selects nothing.
    void SelectElement(const QString& name);
    // Empties the panel after the selected element was deleted.
    void ClearPropertyPanel();
    void SEXPosChange();
    void SEYPosChange();
    void SEwdtChange();
    void SEhgtChange();
    void chkreverseClick();
    void rgborderSelectionChanged();
    void rglabelSelectionChanged();
    void rgsizeSelectionChanged();

    // ---- Palette and placing ----
    void GenericOnDblClick(PaletteItemWidget* sender);
    void StartDrag(PaletteItemWidget* sender, QPoint grab);
    void EndDrag();
    // pos: the pointer in canvas pixels. Returns whether the item may be dropped there.
    bool ZelPageDragOver(QPoint pos);
    void ZelPageDragDrop(QPoint pos);
    const std::optional<TControlDragObject>& CurrentDragObject() const { return mDragObject; }
    // The palette item with this palette name ("img26"), or null.
    PaletteItemWidget* PaletteItemNamed(const QString& paletteName) const;
    RollOutGroup* RollOut(int index) const { return mRollOuts[index]; }

    // ---- Canvas editing (main_window_canvas.cpp) ----
    void ZelPageMouseDown(Qt::MouseButton button, Qt::KeyboardModifiers shift, QPoint pos,
                          QPoint globalPos);
    void ZelPageMouseMove(Qt::MouseButtons buttons, Qt::KeyboardModifiers shift, QPoint pos,
                          QPoint globalPos);
    void ZelPageMouseUp(Qt::MouseButton button, Qt::KeyboardModifiers shift, QPoint pos,
                        QPoint globalPos);
    void ZelPageMouseLeave();
    void ZelPageContextMenu(QPoint pos, QPoint globalPos);
    void ZelPageKeyPress(int key, Qt::KeyboardModifiers shift);
    // The element context menu: "Delete", "Bring to front", "Send to back", acting on the
    // selected element.
    void MenuItem1Click();
    void MenuItem2Click();
    void MenuItem3Click();

    // ---- Page file commands (main_window_files.cpp) ----
    void pnopenClick();
    void pnsaveClick();
    void pnclearClick();
    // Encodes the page into the page buffer and writes it to the file. A failure shows the error
    // box and returns false; the unsaved flag is cleared only on success.
    bool SavePageFile(const QString& fileName);
    // The last page block encoded or loaded.
    const QByteArray& PageBuffer() const { return mPageBuffer; }

    // ---- Page uploader (main_window_uploader.cpp) ----
    // Builds the "Set COM" and "Set page" menus; part of FormCreate.
    void CreateUploaderMenus();
    void pncomClick(QPoint globalPos);
    void pnpageClick(QPoint globalPos);
    void pnupdateClick();
    void lbabortClick();
    // Rebuilds the "Set COM" menu from the devices found now; may set the port to "Autosearch".
    void ListSerialPorts();
    void PortMenuItemClick(QAction* item);
    void PageMenuItemClick(QAction* item);

    // ---- Versions check (main_window_versions.cpp) ----
    void CheckVersions();

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void BuildWindow();
    void BuildDesignerTab(QWidget* tab);
    void BuildPropertyPanel(QWidget* tab);
    void BuildUploaderTab(QWidget* tab);
    void BuildPalette();
    void ConnectHandlers();
    void ConnectPage();
    void RefreshCanvas();
    void FillPropertyPanel();
    // Places an item: the double-click path (no drop point) or the drop path.
    void AddElement(PaletteItemWidget* item, std::optional<QPoint> dropCorner);
    void ShowLookupMessage(const QString& message);

    std::unique_ptr<Dialogs> mDialogs;
    std::unique_ptr<Page> mPage;
    std::unique_ptr<QSettings> mSettings;

    // State kept for the whole window.
    QByteArray mPageBuffer;
    QString mChosenPort;
    QString mChosenPage;
    bool mTabGuard = false;
    bool mCloseGuard = false;
    bool mAbortRequested = false;
    QString mFirmwareVersion;
    QString mBaseFolder;
    QString mPagesFolder;
    QString mVersionsFilePath;
    std::optional<TControlDragObject> mDragObject;
    bool mShown = false;
    // Set while the panel is being filled: its change handlers then do nothing.
    bool mFillingPanel = false;
    // Canvas editing gestures.
    bool mMoving = false;
    bool mResizing = false;
    QPoint mLastPointer;
    // While a button is held, the element that took the press keeps the pointer ("" for free
    // canvas), as a control holds the pointer while its button is down.
    bool mPointerHeld = false;
    QString mPointerHolder;
    AppPointer mAppPointer;

    // Shell.
    QLabel* mLeftStrip = nullptr;
    QLabel* mLbnewfirmware = nullptr;
    QLabel* mLogo = nullptr;
    QLabel* mVersionLabel = nullptr;
    QTabWidget* mPageControl1 = nullptr;
    int mCurrentTab = 0;

    // Designer tab.
    PageCanvas* mZelPage = nullptr;
    QLabel* mLbxpos = nullptr;
    QLabel* mLbypos = nullptr;
    QLabel* mLbname = nullptr;
    QSpinBox* mSEXPos = nullptr;
    QSpinBox* mSEYPos = nullptr;
    QSpinBox* mSEwdt = nullptr;
    QSpinBox* mSEhgt = nullptr;
    QLabel* mLBXFixed = nullptr;
    QLabel* mLBYFixed = nullptr;
    QLabel* mLBWFixed = nullptr;
    QLabel* mLBHFixed = nullptr;
    QCheckBox* mChkreverse = nullptr;
    RadioGroup* mRgborder = nullptr;
    RadioGroup* mRglabel = nullptr;
    RadioGroup* mRgsize = nullptr;
    ButtonPanel* mPnopen = nullptr;
    ButtonPanel* mPnsave = nullptr;
    ButtonPanel* mPnclear = nullptr;
    QMenu* mPopupMenu1 = nullptr;

    // Uploader tab.
    ButtonPanel* mPncom = nullptr;
    ButtonPanel* mPnpage = nullptr;
    ButtonPanel* mPnupdate = nullptr;
    QFrame* mLogFrame = nullptr;
    QPlainTextEdit* mMemo1 = nullptr;
    QMenu* mLogMenu = nullptr;
    QLabel* mLbprogress = nullptr;
    QLabel* mLbabort = nullptr;
    QProgressBar* mProgressBar1 = nullptr;
    QMenu* mPortMenu = nullptr;
    QMenu* mPageMenu = nullptr;
    UploadSession* mUploadSession = nullptr; // the link to the instrument; a child of the window

    // Palette.
    QScrollArea* mPaletteBox = nullptr;
    std::array<RollOutGroup*, kPaletteGroupCount> mRollOuts{};
    std::vector<PaletteItemWidget*> mPaletteItems;
    // The group just opened, to be scrolled into view once there is room for it.
    RollOutGroup* mScrollTarget = nullptr;
};

// The text of the error box for an error raised inside a handler: its class name followed by
// " error raised, with message : " and its message.
QString ErrorBoxText(const std::exception& error);

template <typename Handler>
void TSMain::RunHandler(Handler&& handler) noexcept {
    try {
        handler();
    } catch (const std::exception& error) {
        ShowException(error);
    } catch (...) {
        mDialogs->ShowError(this, QStringLiteral("Exception error raised, with message : "));
    }
}

} // namespace zel
