#include "designer/page_canvas.h"

#include <QContextMenuEvent>
#include <QDragMoveEvent>
#include <QDropEvent>
#include <QKeyEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>

namespace zel {

const char* const PageCanvas::kPaletteMimeType = "application/x-zelpages-palette-item";

PageCanvas::PageCanvas(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("ZelPage"));
    setFixedSize(kWidth, kHeight);
    setAcceptDrops(true);
    setMouseTracking(true);
    setFocusPolicy(Qt::ClickFocus);
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void PageCanvas::SetPictureSource(std::function<QImage()> source) {
    mSource = std::move(source);
    Invalidate();
}

void PageCanvas::Invalidate() {
    mValid = false;
    update();
}

const QImage& PageCanvas::Picture() const {
    if (!mValid) {
        mPicture = mSource ? mSource() : QImage();
        mValid = true;
    }
    return mPicture;
}

void PageCanvas::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.fillRect(rect(), palette().color(QPalette::Mid));
    const QImage& picture = Picture();
    if (!picture.isNull())
        painter.drawImage(QRect(QPoint(0, 0), picture.size()), picture);
}

void PageCanvas::mousePressEvent(QMouseEvent* event) {
    emit MousePressed(event->button(), event->modifiers(), event->position().toPoint(),
                      event->globalPosition().toPoint());
}

void PageCanvas::mouseMoveEvent(QMouseEvent* event) {
    emit MouseMoved(event->buttons(), event->modifiers(), event->position().toPoint(),
                    event->globalPosition().toPoint());
}

void PageCanvas::mouseReleaseEvent(QMouseEvent* event) {
    emit MouseReleased(event->button(), event->modifiers(), event->position().toPoint(),
                       event->globalPosition().toPoint());
}

void PageCanvas::leaveEvent(QEvent* event) {
    QWidget::leaveEvent(event);
    emit MouseLeft();
}

void PageCanvas::contextMenuEvent(QContextMenuEvent* event) {
    emit ContextMenuRequested(event->pos(), event->globalPos());
}

void PageCanvas::keyPressEvent(QKeyEvent* event) {
    emit KeyPressed(event->key(), event->modifiers());
}

void PageCanvas::dragEnterEvent(QDragEnterEvent* event) {
    // Only palette items of this program are taken; the first answer comes with the first move.
    if (event->mimeData()->hasFormat(QString::fromLatin1(kPaletteMimeType)))
        event->acceptProposedAction();
    else
        event->ignore();
}

void PageCanvas::dragMoveEvent(QDragMoveEvent* event) {
    const bool accept = event->mimeData()->hasFormat(QString::fromLatin1(kPaletteMimeType)) &&
                        dragOverHook && dragOverHook(event->position().toPoint());
    // No answer rectangle: every move is asked again, since the answer depends on the point.
    if (accept)
        event->acceptProposedAction();
    else
        event->ignore();
}

void PageCanvas::dropEvent(QDropEvent* event) {
    if (!event->mimeData()->hasFormat(QString::fromLatin1(kPaletteMimeType))) {
        event->ignore();
        return;
    }
    event->acceptProposedAction();
    if (dropHook)
        dropHook(event->position().toPoint());
}

} // namespace zel
