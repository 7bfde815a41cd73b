#include "designer/canvas_pane.h"

#include "designer/command_registry.h"
#include "designer/page_canvas.h"
#include "editing/page_document.h"

#include <QAction>
#include <QCheckBox>
#include <QFrame>
#include <QLabel>
#include <QMouseEvent>
#include <QScrollArea>
#include <QScrollBar>
#include <QSettings>
#include <QSpinBox>
#include <QWheelEvent>

namespace zel {

namespace {

// The lines under the canvas: the cursor position, then zoom and grid.
constexpr int kFooterHeight = CanvasPane::kHeight - PageCanvas::kHeight;

QLabel* MakeLabel(const QString& text, const QRect& place, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    label->setGeometry(place);
    return label;
}

} // namespace

CanvasPane::CanvasPane(PageDocument& document, Dialogs& dialogs, QSettings& settings,
                       QWidget* parent)
    : QWidget(parent), mDocument(document), mSettings(settings) {
    setObjectName(QStringLiteral("canvasPane"));
    mScroll = new QScrollArea(this);
    mScroll->setObjectName(QStringLiteral("canvasScroll"));
    mScroll->setFrameStyle(QFrame::NoFrame);
    mScroll->setBackgroundRole(QPalette::Mid);
    // A page smaller than the room sits in its middle; a larger one scrolls.
    mScroll->setAlignment(Qt::AlignCenter);
    mScroll->setWidgetResizable(false);
    mCanvas = new PageCanvas(document, dialogs, nullptr);
    mScroll->setWidget(mCanvas);
    mScroll->viewport()->installEventFilter(this);

    // The cursor, zoom and grid row reads as the canvas area's status row: a line sets it apart.
    mFooter = new QWidget(this);
    mFooter->setObjectName(QStringLiteral("canvasStatusRow"));
    mFooterLine = new QFrame(mFooter);
    mFooterLine->setFrameShape(QFrame::HLine);
    mFooterLine->setFrameShadow(QFrame::Sunken);
    auto* caption = MakeLabel(QStringLiteral("Cursor position:"), {1, 4, 111, 14}, mFooter);
    caption->setAlignment(Qt::AlignRight | Qt::AlignTop);
    MakeLabel(QStringLiteral("X:"), {120, 4, 14, 14}, mFooter);
    mPointerX = MakeLabel(QStringLiteral("0"), {136, 4, 32, 14}, mFooter);
    mPointerX->setObjectName(QStringLiteral("pointerXLabel"));
    MakeLabel(QStringLiteral("Y:"), {170, 4, 14, 14}, mFooter);
    mPointerY = MakeLabel(QStringLiteral("0"), {186, 4, 40, 14}, mFooter);
    mPointerY->setObjectName(QStringLiteral("pointerYLabel"));
    connect(mCanvas, &PageCanvas::PointerPositionChanged, this,
            [this](const QString& x, const QString& y) {
                mPointerX->setText(x);
                mPointerY->setText(y);
            });

    mZoomLabel = MakeLabel(QString(), {1, 24, 70, 18}, mFooter);
    mZoomLabel->setObjectName(QStringLiteral("zoomLabel"));
    mGridBox = new QCheckBox(QStringLiteral("Grid"), mFooter);
    mGridBox->setObjectName(QStringLiteral("gridCheck"));
    mGridBox->setGeometry(80, 24, 50, 18);
    mGridBox->setFocusPolicy(Qt::NoFocus);
    mSpacingBox = new QSpinBox(mFooter);
    mSpacingBox->setObjectName(QStringLiteral("gridSpacingSpin"));
    mSpacingBox->setGeometry(132, 22, 56, 22);
    mSpacingBox->setRange(kMinGridSpacing, kMaxGridSpacing);
    mSpacingBox->setSuffix(QStringLiteral(" px"));
    mSpacingBox->setToolTip(QStringLiteral("Grid spacing in page pixels"));
    connect(mGridBox, &QCheckBox::toggled, this, &CanvasPane::SetGridShown);
    connect(mSpacingBox, &QSpinBox::valueChanged, this, &CanvasPane::SetGridSpacing);

    resize(kWidth, kHeight);
    ApplyView(ReadCanvasView(mSettings));
}

void CanvasPane::BindCommands(const CommandRegistry& commands) {
    mCanvas->BindCommands(commands);
    const auto bind = [this, &commands](Command command, auto run) {
        connect(commands.Action(command), &QAction::triggered, this, run);
    };
    bind(Command::ZoomIn, [this] { SetZoom(ZoomIn(mView.zoom)); });
    bind(Command::ZoomOut, [this] { SetZoom(ZoomOut(mView.zoom)); });
    bind(Command::ZoomReset, [this] { SetZoom(kMinZoom); });
    bind(Command::ZoomFit, [this] { Fit(); });
    mGridAction = commands.Action(Command::Grid);
    mGridAction->setChecked(mView.gridShown);
    bind(Command::Grid, [this](bool shown) { SetGridShown(shown); });
}

void CanvasPane::SetZoom(int zoom, std::optional<QPoint> anchor) {
    zoom = std::clamp(zoom, kMinZoom, kMaxZoom);
    if (zoom == mView.zoom)
        return;
    QScrollBar* horizontal = mScroll->horizontalScrollBar();
    QScrollBar* vertical = mScroll->verticalScrollBar();
    const QPoint scroll(horizontal->value(), vertical->value());
    const QSize visible = mScroll->viewport()->size();
    // The keys zoom around the middle of the part of the page in view, so what the pilot looks
    // at stays in view even while the whole canvas is smaller than the room it has.
    const QRect shown = QRect(QPoint(0, 0), visible) & QRect(-scroll, mCanvas->size());
    const QPoint pointer = anchor.value_or(shown.center());
    const int oldZoom = mView.zoom;
    CanvasViewSettings view = mView;
    view.zoom = zoom;
    ApplyView(view);
    // The scroll bars know their new range once the canvas has its new size.
    const QPoint maxScroll(horizontal->maximum(), vertical->maximum());
    const QPoint target = ScrollForZoom({scroll, pointer, QPoint(0, 0)}, oldZoom, zoom, maxScroll);
    horizontal->setValue(target.x());
    vertical->setValue(target.y());
}

int CanvasPane::FitZoomNow() const {
    // The room without scroll bars: at the fitting zoom there are none.
    return FitZoom(QSize(PageCanvas::kWidth, PageCanvas::kHeight), mScroll->maximumViewportSize());
}

void CanvasPane::Fit() {
    SetZoom(FitZoomNow());
}

void CanvasPane::ShowPageOrigin() {
    mScroll->horizontalScrollBar()->setValue(0);
    mScroll->verticalScrollBar()->setValue(0);
}

void CanvasPane::SetGridShown(bool shown) {
    CanvasViewSettings view = mView;
    view.gridShown = shown;
    ApplyView(view);
}

void CanvasPane::SetGridSpacing(int spacing) {
    CanvasViewSettings view = mView;
    view.gridSpacing = std::clamp(spacing, kMinGridSpacing, kMaxGridSpacing);
    ApplyView(view);
}

void CanvasPane::ApplyView(const CanvasViewSettings& view) {
    const bool changed = view != mView;
    mView = view;
    mCanvas->SetView(view);
    mZoomLabel->setText(QStringLiteral("Zoom: ") + ZoomText(view.zoom));
    {
        const QSignalBlocker blockGrid(mGridBox);
        const QSignalBlocker blockSpacing(mSpacingBox);
        mGridBox->setChecked(view.gridShown);
        mSpacingBox->setValue(view.gridSpacing);
    }
    if (mGridAction)
        mGridAction->setChecked(view.gridShown);
    if (changed) {
        WriteCanvasView(mSettings, view);
        emit ViewChanged(view);
    }
}

bool CanvasPane::eventFilter(QObject* watched, QEvent* event) {
    // A press on the grey room around the page gives the canvas the keyboard, as a press on the
    // page does; the left button also lets go of the selection, as on the free page.
    if (watched == mScroll->viewport() && event->type() == QEvent::MouseButtonPress) {
        mCanvas->setFocus(Qt::MouseFocusReason);
        if (static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton && !mCanvas->Tool().Busy())
            mDocument.Select(QString());
    }
    // Ctrl+wheel zooms around the pointer; the plain wheel scrolls as ever.
    if (watched == mScroll->viewport() && event->type() == QEvent::Wheel) {
        auto* wheel = static_cast<QWheelEvent*>(event);
        if (wheel->modifiers().testFlag(Qt::ControlModifier)) {
            const int steps = mWheel.Take(wheel->angleDelta().y());
            if (steps != 0)
                SetZoom(mView.zoom + steps, wheel->position().toPoint());
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void CanvasPane::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    mScroll->setGeometry(0, 0, width(), height() - kFooterHeight);
    mFooter->setGeometry(0, height() - kFooterHeight, width(), kFooterHeight);
    mFooterLine->setGeometry(0, 0, width(), 1);
}

} // namespace zel
