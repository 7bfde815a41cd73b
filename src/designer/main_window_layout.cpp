// Where every control of the window sits, and which handler each one runs.

#include "designer/app_look.h"
#include "designer/button_panel.h"
#include "designer/main_window.h"
#include "designer/page_canvas.h"
#include "designer/palette_item_widget.h"
#include "designer/pictures.h"
#include "designer/radio_group.h"

#include <QCheckBox>
#include <QEvent>
#include <QGuiApplication>
#include <QLabel>
#include <QMenu>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QScreen>
#include <QSpinBox>
#include <QTabBar>
#include <QTabWidget>

namespace zel {

namespace {

// Regions of the window: the left strip, the middle column (top bar over the tabs) and the
// palette at the right edge.
constexpr QRect kLeftStrip{0, 0, 190, 470};
constexpr QRect kTopBar{190, 0, 446, 48};
constexpr QRect kTabControl{190, 48, 446, 422};
constexpr int kPaletteWidth = 260;
constexpr int kPaletteHeight = 471;

QLabel* MakeLabel(const QString& text, int left, int top, QWidget* parent,
                  const QString& name = QString()) {
    auto* label = new QLabel(text, parent);
    label->move(left, top);
    label->adjustSize();
    if (!name.isEmpty())
        label->setObjectName(name);
    return label;
}

// A label whose place is given by the top of its text box.
QLabel* MakeValueLabel(const QString& name, int left, int top, int width, QWidget* parent) {
    auto* label = new QLabel(parent);
    label->setObjectName(name);
    label->setGeometry(left, top, width, 14);
    return label;
}

QSpinBox* MakeSpinEdit(const QString& name, QRect place, int maximum, QWidget* parent) {
    auto* edit = new QSpinBox(parent);
    edit->setObjectName(name);
    edit->setGeometry(place);
    edit->setRange(0, maximum);
    // The handlers run when a value is committed (Enter, arrows, leaving the box), not for
    // every digit typed on the way to it.
    edit->setKeyboardTracking(false);
    edit->setEnabled(false);
    return edit;
}

ButtonPanel* MakeButton(const QString& name, const QString& caption, QRect place,
                        QWidget* parent) {
    auto* button = new ButtonPanel(caption, parent);
    button->setObjectName(name);
    button->setGeometry(place);
    return button;
}

} // namespace

void TSMain::BuildWindow() {
    setWindowTitle(QStringLiteral("Brevona ZelPages"));
    setWindowIcon(WindowIcon());
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint |
                   Qt::MSWindowsFixedSizeDialogHint);
    setFixedSize(kWindowWidth, kWindowHeight);
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        QRect frame(QPoint(0, 0), size());
        frame.moveCenter(screen->availableGeometry().center());
        move(frame.topLeft());
    }

    mLeftStrip = new QLabel(this);
    mLeftStrip->setObjectName(QStringLiteral("Image1"));
    mLeftStrip->setGeometry(kLeftStrip);
    mLeftStrip->setPixmap(LeftStripPicture());
    mLbnewfirmware = new QLabel(QStringLiteral("New Zel firmware available!"), mLeftStrip);
    mLbnewfirmware->setObjectName(QStringLiteral("lbnewfirmware"));
    QFont bold = DefaultWindowFont();
    bold.setBold(true);
    mLbnewfirmware->setFont(bold);
    mLbnewfirmware->setStyleSheet(QStringLiteral("color: white;"));
    mLbnewfirmware->move(19, 10);
    mLbnewfirmware->adjustSize();
    mLbnewfirmware->hide();

    auto* topBar = new QWidget(this);
    topBar->setObjectName(QStringLiteral("pntop"));
    topBar->setGeometry(kTopBar);
    mLogo = new QLabel(topBar);
    mLogo->setObjectName(QStringLiteral("Image2"));
    mLogo->setGeometry(4, 3, 200, 43);
    mLogo->setPixmap(LogoPicture());
    mVersionLabel = MakeLabel(QStringLiteral("Ver.:"), 200, 32, topBar, QStringLiteral("lbversion"));
    mVersionLabel->setFixedWidth(240);

    mPageControl1 = new QTabWidget(this);
    mPageControl1->setObjectName(QStringLiteral("PageControl1"));
    mPageControl1->setGeometry(kTabControl);
    auto* designer = new QWidget;
    designer->setObjectName(QStringLiteral("TabSheet1"));
    auto* uploader = new QWidget;
    uploader->setObjectName(QStringLiteral("TabSheet2"));
    mPageControl1->addTab(designer, QStringLiteral("Page designer"));
    mPageControl1->addTab(uploader, QStringLiteral("Page uploader"));
    mPageControl1->tabBar()->installEventFilter(this);
    BuildDesignerTab(designer);
    BuildUploaderTab(uploader);
    BuildPalette();
}

void TSMain::BuildDesignerTab(QWidget* tab) {
    mZelPage = new PageCanvas(tab);
    mZelPage->move(0, 0);

    auto* caption = new QLabel(QStringLiteral("Cursor position:"), tab);
    caption->setGeometry(1, 328, 111, 14);
    caption->setAlignment(Qt::AlignRight | Qt::AlignTop);
    MakeLabel(QStringLiteral("X:"), 120, 328, tab);
    mLbxpos = MakeValueLabel(QStringLiteral("lbxpos"), 136, 328, 22, tab);
    mLbxpos->setText(QStringLiteral("0"));
    MakeLabel(QStringLiteral("Y:"), 160, 328, tab);
    mLbypos = MakeValueLabel(QStringLiteral("lbypos"), 176, 328, 40, tab);
    mLbypos->setText(QStringLiteral("0"));

    BuildPropertyPanel(tab);

    mPnopen = MakeButton(QStringLiteral("pnopen"), QStringLiteral("Open"), {251, 272, 177, 21}, tab);
    mPnsave = MakeButton(QStringLiteral("pnsave"), QStringLiteral("Save"), {251, 296, 177, 21}, tab);
    mPnclear =
        MakeButton(QStringLiteral("pnclear"), QStringLiteral("Clear"), {251, 328, 177, 21}, tab);
}

void TSMain::BuildPropertyPanel(QWidget* tab) {
    MakeLabel(QStringLiteral("Field name:"), 250, 0, tab);
    mLbname = MakeValueLabel(QStringLiteral("lbname"), 320, 0, 100, tab);

    MakeLabel(QStringLiteral("Position X"), 251, 29, tab);
    mSEXPos = MakeSpinEdit(QStringLiteral("SEXPos"), {309, 24, 51, 20}, 240, tab);
    mLBXFixed = MakeValueLabel(QStringLiteral("LBXFixed"), 368, 29, 40, tab);
    MakeLabel(QStringLiteral("Position Y"), 251, 51, tab);
    mSEYPos = MakeSpinEdit(QStringLiteral("SEYPos"), {309, 48, 51, 20}, 320, tab);
    mLBYFixed = MakeValueLabel(QStringLiteral("LBYFixed"), 368, 51, 40, tab);
    MakeLabel(QStringLiteral("Width"), 272, 77, tab);
    mSEwdt = MakeSpinEdit(QStringLiteral("SEwdt"), {309, 72, 51, 20}, 240, tab);
    mSEwdt->setRange(120, 240);
    mSEwdt->setValue(120);
    mLBWFixed = MakeValueLabel(QStringLiteral("LBWFixed"), 368, 77, 40, tab);
    MakeLabel(QStringLiteral("Height"), 269, 99, tab);
    mSEhgt = MakeSpinEdit(QStringLiteral("SEhgt"), {309, 96, 51, 20}, 240, tab);
    mSEhgt->setRange(120, 240);
    mSEhgt->setValue(120);
    mLBHFixed = MakeValueLabel(QStringLiteral("LBHFixed"), 368, 99, 40, tab);

    mChkreverse = new QCheckBox(QStringLiteral("Reverse color"), tab);
    mChkreverse->setObjectName(QStringLiteral("chkreverse"));
    mChkreverse->setGeometry(253, 120, 90, 18);
    mChkreverse->setEnabled(false);

    mRgborder = new RadioGroup(QStringLiteral("Border"),
                               {QStringLiteral("None"), QStringLiteral("Squared"),
                                QStringLiteral("Rounded")},
                               1, tab);
    mRgborder->setObjectName(QStringLiteral("rgborder"));
    mRgborder->setGeometry(250, 143, 89, 80);
    mRgborder->SetItemIndex(kBorderRounded);
    mRgborder->setEnabled(false);

    mRglabel = new RadioGroup(QStringLiteral("Label"),
                              {QStringLiteral("None"), QStringLiteral("Left"), QStringLiteral("Top")},
                              1, tab);
    mRglabel->setObjectName(QStringLiteral("rglabel"));
    mRglabel->setGeometry(346, 143, 72, 78);
    mRglabel->SetItemIndex(kLabelTop);
    mRglabel->setEnabled(false);

    mRgsize = new RadioGroup(QStringLiteral("Size"),
                             {QStringLiteral("Normal"), QStringLiteral("48 px"),
                              QStringLiteral("72 px")},
                             3, tab);
    mRgsize->setObjectName(QStringLiteral("rgsize"));
    mRgsize->setGeometry(251, 223, 178, 40);
    mRgsize->SetItemIndex(0);
    mRgsize->setEnabled(false);
}

void TSMain::BuildUploaderTab(QWidget* tab) {
    mPncom = MakeButton(QStringLiteral("pncom"), QStringLiteral("Set COM"), {8, 8, 72, 21}, tab);
    mPnpage = MakeButton(QStringLiteral("pnpage"), QStringLiteral("Set page"), {168, 8, 73, 21}, tab);
    mPnupdate = MakeButton(QStringLiteral("pnupdate"), QStringLiteral("Start"), {328, 8, 72, 21}, tab);

    mLogFrame = new QFrame(tab);
    mLogFrame->setObjectName(QStringLiteral("pnlog"));
    mLogFrame->setGeometry(8, 40, 419, 288);
    mLogFrame->setFrameStyle(QFrame::Panel | QFrame::Raised);
    mMemo1 = new QPlainTextEdit(mLogFrame);
    mMemo1->setObjectName(QStringLiteral("Memo1"));
    mMemo1->setReadOnly(true);
    mMemo1->setFrameStyle(QFrame::NoFrame);
    mMemo1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    mMemo1->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    mMemo1->setGeometry(mLogFrame->contentsRect());
    mMemo1->setContextMenuPolicy(Qt::CustomContextMenu);
    mLogMenu = new QMenu(this);
    mLogMenu->setObjectName(QStringLiteral("PopupMenu2"));
    QAction* saveLog = mLogMenu->addAction(QStringLiteral("Save log"));
    saveLog->setObjectName(QStringLiteral("MenuItem5"));
    connect(saveLog, &QAction::triggered, this, [this] { RunHandler([this] { MenuItem5Click(); }); });
    connect(mMemo1, &QWidget::customContextMenuRequested, this,
            [this](QPoint pos) { mLogMenu->popup(mMemo1->viewport()->mapToGlobal(pos)); });

    mLbprogress = MakeValueLabel(QStringLiteral("lbprogress"), 8, 344, 419, tab);
    mLbprogress->setFixedHeight(15);

    mLbabort = new QLabel(QStringLiteral("Abort"), tab);
    mLbabort->setObjectName(QStringLiteral("lbabort"));
    mLbabort->setGeometry(400, 360, 27, 14);
    mLbabort->setToolTip(QStringLiteral("Click here to abort current operation"));
    mLbabort->setCursor(Qt::PointingHandCursor);
    mLbabort->installEventFilter(this);
    mLbabort->hide();

    mProgressBar1 = new QProgressBar(tab);
    mProgressBar1->setObjectName(QStringLiteral("ProgressBar1"));
    mProgressBar1->setGeometry(8, 362, 384, 14);
    mProgressBar1->setRange(0, 9326);
    mProgressBar1->setValue(0);
    mProgressBar1->setTextVisible(false);
    mProgressBar1->hide();
}

void TSMain::ConnectHandlers() {
    // Every handler runs through RunHandler, so an error raised in it becomes the error box.
    auto spin = [this](QSpinBox* edit, void (TSMain::*handler)()) {
        connect(edit, &QSpinBox::valueChanged, this,
                [this, handler] { RunHandler([this, handler] { (this->*handler)(); }); });
    };
    spin(mSEXPos, &TSMain::SEXPosChange);
    spin(mSEYPos, &TSMain::SEYPosChange);
    spin(mSEwdt, &TSMain::SEwdtChange);
    spin(mSEhgt, &TSMain::SEhgtChange);
    connect(mChkreverse, &QCheckBox::clicked, this,
            [this] { RunHandler([this] { chkreverseClick(); }); });
    connect(mRgborder, &RadioGroup::SelectionChanged, this,
            [this] { RunHandler([this] { rgborderSelectionChanged(); }); });
    connect(mRglabel, &RadioGroup::SelectionChanged, this,
            [this] { RunHandler([this] { rglabelSelectionChanged(); }); });
    connect(mRgsize, &RadioGroup::SelectionChanged, this,
            [this] { RunHandler([this] { rgsizeSelectionChanged(); }); });

    connect(mPnopen, &ButtonPanel::Clicked, this, [this] { RunHandler([this] { pnopenClick(); }); });
    connect(mPnsave, &ButtonPanel::Clicked, this, [this] { RunHandler([this] { pnsaveClick(); }); });
    connect(mPnclear, &ButtonPanel::Clicked, this,
            [this] { RunHandler([this] { pnclearClick(); }); });
    connect(mPncom, &ButtonPanel::Clicked, this,
            [this](QPoint at) { RunHandler([this, at] { pncomClick(at); }); });
    connect(mPnpage, &ButtonPanel::Clicked, this,
            [this](QPoint at) { RunHandler([this, at] { pnpageClick(at); }); });
    connect(mPnupdate, &ButtonPanel::Clicked, this,
            [this] { RunHandler([this] { pnupdateClick(); }); });

    connect(mPageControl1, &QTabWidget::currentChanged, this, [this](int index) {
        // Changes that do not come from the tab bar (keyboard shortcuts) are undone the same way.
        if (index != mCurrentTab && !PageControl1Changing()) {
            const QSignalBlocker blocker(mPageControl1);
            mPageControl1->setCurrentIndex(mCurrentTab);
            return;
        }
        mCurrentTab = index;
    });

    mZelPage->SetPictureSource([this] { return CanvasPicture(*mPage); });
    connect(mZelPage, &PageCanvas::MousePressed, this,
            [this](Qt::MouseButton button, Qt::KeyboardModifiers shift, QPoint pos, QPoint global) {
                RunHandler([&] { ZelPageMouseDown(button, shift, pos, global); });
            });
    connect(mZelPage, &PageCanvas::MouseMoved, this,
            [this](Qt::MouseButtons buttons, Qt::KeyboardModifiers shift, QPoint pos,
                   QPoint global) { RunHandler([&] { ZelPageMouseMove(buttons, shift, pos, global); }); });
    connect(mZelPage, &PageCanvas::MouseReleased, this,
            [this](Qt::MouseButton button, Qt::KeyboardModifiers shift, QPoint pos, QPoint global) {
                RunHandler([&] { ZelPageMouseUp(button, shift, pos, global); });
            });
    connect(mZelPage, &PageCanvas::MouseLeft, this,
            [this] { RunHandler([this] { ZelPageMouseLeave(); }); });
    connect(mZelPage, &PageCanvas::ContextMenuRequested, this, [this](QPoint pos, QPoint global) {
        RunHandler([&] { ZelPageContextMenu(pos, global); });
    });
    connect(mZelPage, &PageCanvas::KeyPressed, this, [this](int key, Qt::KeyboardModifiers shift) {
        RunHandler([&] { ZelPageKeyPress(key, shift); });
    });
    mZelPage->dragOverHook = [this](QPoint pos) {
        bool accept = false;
        RunHandler([&] { accept = ZelPageDragOver(pos); });
        return accept;
    };
    mZelPage->dropHook = [this](QPoint pos) { RunHandler([&] { ZelPageDragDrop(pos); }); };
}

} // namespace zel
