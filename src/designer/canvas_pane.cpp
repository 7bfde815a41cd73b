#include "designer/canvas_pane.h"

#include "designer/command_registry.h"
#include "designer/layout_parts.h"
#include "designer/page_canvas.h"
#include "editing/page_document.h"

#include <QAction>
#include <QCheckBox>
#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QScrollArea>
#include <QScrollBar>
#include <QSettings>
#include <QSpinBox>
#include <QTimer>
#include <QWheelEvent>

namespace zel {

namespace {

// A label of the status row, at least as large as the design made it.
QLabel* MakeLabel(const QString& text, QSize size, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    SetDesignSize(label, size);
    return label;
}

// How long a note stays over the status row.
constexpr int kNoteMs = 5000;

} // namespace

CanvasPane::CanvasPane(PageDocument& document, Dialogs& dialogs, QSettings& settings,
                       QWidget* parent)
    : QWidget(parent), mDocument(&document), mSettings(settings) {
    setObjectName(QStringLiteral("canvasPane"));
    mScroll = new QScrollArea(this);
    mScroll->setObjectName(QStringLiteral("canvasScroll"));
    mScroll->setFrameStyle(QFrame::NoFrame);
    mScroll->setBackgroundRole(QPalette::Mid);
    // A page smaller than the room sits in its middle; a larger one scrolls.
    mScroll->setAlignment(Qt::AlignCenter);
    mScroll->setWidgetResizable(false);
    mCanvas = new PageCanvas(document, dialogs, mView, nullptr);
    mScroll->setWidget(mCanvas);
    mScroll->viewport()->installEventFilter(this);

    // The cursor, zoom and grid row reads as the canvas area's status row: a line sets it apart.
    mFooter = new QWidget(this);
    mFooter->setObjectName(QStringLiteral("canvasStatusRow"));
    mFooter->setFixedHeight(kStatusHeight);
    mFooterLine = new QFrame(mFooter);
    mFooterLine->setFrameShape(QFrame::HLine);
    mFooterLine->setFrameShadow(QFrame::Sunken);
    mFooterLine->setFixedHeight(1);
    auto* caption = MakeLabel(tr("Cursor position:"), {111, 14}, mFooter);
    caption->setAlignment(Qt::AlignRight | Qt::AlignTop);
    auto* xCaption = MakeLabel(QStringLiteral("X:"), {14, 14}, mFooter);
    // The numbers keep their size while the pointer moves ("-120" fits), so the row is not laid
    // out again for every move.
    mPointerX = new QLabel(QStringLiteral("0"), mFooter);
    mPointerX->setFixedSize(32, 14);
    mPointerX->setObjectName(QStringLiteral("pointerXLabel"));
    auto* yCaption = MakeLabel(QStringLiteral("Y:"), {14, 14}, mFooter);
    mPointerY = new QLabel(QStringLiteral("0"), mFooter);
    mPointerY->setFixedSize(40, 14);
    mPointerY->setObjectName(QStringLiteral("pointerYLabel"));
    connect(mCanvas, &PageCanvas::PointerPositionChanged, this,
            [this](const QString& x, const QString& y) {
                mPointerX->setText(x);
                mPointerY->setText(y);
            });

    mZoomLabel = MakeLabel(QString(), {70, 18}, mFooter);
    mZoomLabel->setObjectName(QStringLiteral("zoomLabel"));
    mGridBox = new QCheckBox(tr("Grid"), mFooter);
    mGridBox->setObjectName(QStringLiteral("gridCheck"));
    SetCheckBoxDesignSize(mGridBox, {50, 18});
    // By Tab only: a click keeps the keyboard on the canvas.
    mGridBox->setFocusPolicy(Qt::TabFocus);
    mSpacingBox = new QSpinBox(mFooter);
    mSpacingBox->setObjectName(QStringLiteral("gridSpacingSpin"));
    mSpacingBox->setFixedSize(56, 22);
    mSpacingBox->setRange(kMinGridSpacing, kMaxGridSpacing);
    mSpacingBox->setSuffix(QStringLiteral(" px"));
    mSpacingBox->setToolTip(tr("Grid spacing in page pixels"));
    mSpacingBox->setAccessibleName(tr("Grid spacing"));
    connect(mGridBox, &QCheckBox::toggled, this, &CanvasPane::SetGridShown);
    connect(mSpacingBox, &QSpinBox::valueChanged, this, &CanvasPane::SetGridSpacing);

    QVBoxLayout* lines = NewColumn(mFooter);
    lines->addWidget(mFooterLine);
    lines->addSpacing(3);
    QHBoxLayout* pointer = NewRow();
    pointer->setContentsMargins(1, 0, 0, 0);
    pointer->addWidget(caption);
    pointer->addSpacing(8);
    pointer->addWidget(xCaption);
    pointer->addSpacing(2);
    pointer->addWidget(mPointerX);
    pointer->addSpacing(2);
    pointer->addWidget(yCaption);
    pointer->addSpacing(2);
    pointer->addWidget(mPointerY);
    pointer->addStretch(1);
    QVBoxLayout* rows = NewColumn();
    rows->addLayout(pointer);
    rows->addSpacing(4);
    QHBoxLayout* view = NewRow();
    view->setContentsMargins(1, 0, 0, 0);
    view->addWidget(mZoomLabel);
    view->addSpacing(9);
    view->addWidget(mGridBox);
    view->addSpacing(2);
    view->addWidget(mSpacingBox);
    view->addStretch(1);
    rows->addLayout(view);

    // A note over the status row, for a few seconds: why a key's command does not run now. It
    // shares the rows' cell and never asks for room of its own, so showing it moves nothing.
    mNote = new QLabel(mFooter);
    mNote->setObjectName(QStringLiteral("canvasNote"));
    mNote->setWordWrap(true);
    mNote->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    mNote->setAutoFillBackground(true);
    mNote->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
    mNote->hide();
    auto* status = new QGridLayout;
    status->setContentsMargins(0, 0, 0, 0);
    status->setSpacing(0);
    status->addLayout(rows, 0, 0);
    status->addWidget(mNote, 0, 0);
    lines->addLayout(status);
    lines->addStretch(1);
    mNoteTime = new QTimer(this);
    mNoteTime->setSingleShot(true);
    mNoteTime->setInterval(kNoteMs);
    connect(mNoteTime, &QTimer::timeout, mNote, &QWidget::hide);
    connect(mCanvas, &PageCanvas::Note, this, &CanvasPane::ShowNote);
    // At a high zoom the element the keyboard walks to may lie outside the view: as much of it
    // shows as fits, its top left corner first.
    connect(mCanvas, &PageCanvas::KeyboardPlaceChanged, this, [this](const QRect& box) {
        constexpr int kMargin = 8;
        const QRect wanted = box.adjusted(-kMargin, -kMargin, kMargin, kMargin);
        mScroll->ensureVisible(wanted.right(), wanted.bottom(), 0, 0);
        mScroll->ensureVisible(wanted.left(), wanted.top(), 0, 0);
    });

    // At 1x the whole page is in view without scroll bars.
    mScroll->setMinimumSize(PageCanvas::kWidth, PageCanvas::kHeight);
    QVBoxLayout* column = NewColumn(this);
    column->addWidget(mScroll, 1);
    column->addWidget(mFooter);

    ApplyView(ReadCanvasView(mSettings));
}

void CanvasPane::SetDocument(PageDocument& document) {
    mDocument = &document;
    mCanvas->SetDocument(document);
}

void CanvasPane::BindCommands(const CommandRegistry& commands) {
    mCanvas->BindCommands(commands);
    const auto bind = [this, &commands](Command command, auto run) {
        connect(commands.Action(command), &QAction::triggered, this, run);
    };
    bind(Command::ZoomIn, [this] { SetZoom(ZoomIn(mView.Zoom())); });
    bind(Command::ZoomOut, [this] { SetZoom(ZoomOut(mView.Zoom())); });
    bind(Command::ZoomReset, [this] { SetZoom(kMinZoom); });
    bind(Command::ZoomFit, [this] { Fit(); });
    mGridAction = commands.Action(Command::Grid);
    mGridAction->setChecked(mView.GridShown());
    bind(Command::Grid, [this](bool shown) { SetGridShown(shown); });
}

void CanvasPane::SetZoom(int zoom, std::optional<QPoint> anchor) {
    zoom = std::clamp(zoom, kMinZoom, kMaxZoom);
    if (zoom == mView.Zoom())
        return;
    QScrollBar* horizontal = mScroll->horizontalScrollBar();
    QScrollBar* vertical = mScroll->verticalScrollBar();
    const QPoint scroll(horizontal->value(), vertical->value());
    const QSize visible = mScroll->viewport()->size();
    // The keys zoom around the middle of the part of the page in view, so what the pilot looks
    // at stays in view even while the whole canvas is smaller than the room it has.
    const QRect shown = QRect(QPoint(0, 0), visible) & QRect(-scroll, mCanvas->size());
    const QPoint pointer = anchor.value_or(shown.center());
    const int oldZoom = mView.Zoom();
    CanvasViewSettings view = mView.Settings();
    view.zoom = zoom;
    ApplyView(view);
    // The scroll bars know their new range once the canvas has its new size.
    const QPoint maxScroll(horizontal->maximum(), vertical->maximum());
    // In the canvas' device pixels, where a page pixel is a whole number of them.
    const qreal ratio = mCanvas->devicePixelRatioF();
    const auto device = [ratio](QPoint widget) { return (QPointF(widget) * ratio).toPoint(); };
    const QPoint target =
        ScrollForZoom({device(scroll), device(pointer), QPoint(0, 0)}, DeviceScale(oldZoom, ratio),
                      DeviceScale(zoom, ratio), device(maxScroll));
    horizontal->setValue(qRound(target.x() / ratio));
    vertical->setValue(qRound(target.y() / ratio));
}

void CanvasPane::ShowNote(const QString& text) {
    // Over both lines of the status row: it is as narrow as the page at 1x.
    mNote->setText(text);
    mNote->show();
    mNote->raise();
    mNoteTime->start();
}

int CanvasPane::FitZoomNow() const {
    // The room without scroll bars: at the fitting zoom there are none.
    return FitZoom(QSize(PageCanvas::kWidth, PageCanvas::kHeight), mScroll->maximumViewportSize(),
                   mCanvas->devicePixelRatioF());
}

void CanvasPane::Fit() {
    SetZoom(FitZoomNow());
}

void CanvasPane::ShowPageOrigin() {
    mScroll->horizontalScrollBar()->setValue(0);
    mScroll->verticalScrollBar()->setValue(0);
}

void CanvasPane::SetGridShown(bool shown) {
    CanvasViewSettings view = mView.Settings();
    view.gridShown = shown;
    ApplyView(view);
}

void CanvasPane::SetGridSpacing(int spacing) {
    CanvasViewSettings view = mView.Settings();
    view.gridSpacing = spacing;
    ApplyView(view);
}

void CanvasPane::ApplyView(const CanvasViewSettings& view) {
    const bool changed = mView.Set(view);
    mCanvas->FollowView();
    mZoomLabel->setText(tr("Zoom: %1").arg(ZoomText(mView.Zoom())));
    {
        const QSignalBlocker blockGrid(mGridBox);
        const QSignalBlocker blockSpacing(mSpacingBox);
        mGridBox->setChecked(mView.GridShown());
        mSpacingBox->setValue(mView.GridSpacing());
    }
    if (mGridAction)
        mGridAction->setChecked(mView.GridShown());
    if (changed)
        WriteCanvasView(mSettings, mView.Settings());
}

bool CanvasPane::eventFilter(QObject* watched, QEvent* event) {
    // A press on the grey room around the page gives the canvas the keyboard, as a press on the
    // page does; the left button also lets go of the selection, as on the free page.
    if (watched == mScroll->viewport() && event->type() == QEvent::MouseButtonPress) {
        mCanvas->setFocus(Qt::MouseFocusReason);
        if (static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton && !mCanvas->Tool().Busy())
            mDocument->Select(QString());
    }
    // Ctrl+wheel zooms around the pointer; the plain wheel scrolls as ever.
    if (watched == mScroll->viewport() && event->type() == QEvent::Wheel) {
        auto* wheel = static_cast<QWheelEvent*>(event);
        if (wheel->modifiers().testFlag(Qt::ControlModifier)) {
            const int steps = mWheel.Take(wheel->angleDelta().y());
            if (steps != 0)
                SetZoom(mView.Zoom() + steps, wheel->position().toPoint());
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

} // namespace zel
