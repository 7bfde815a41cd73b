#pragma once

// The page canvas of the designer tab: a 244 x 324 picture at 1x, 244z x 324z at zoom z, that
// shows the page picture with the page's 240 x 320 pixels at its top left, every page pixel a hard
// z x z square (never smoothed). Never in the page picture, it draws the grid beneath the
// elements and the guide lines of the snaps that hold over them. It holds no page of its own: it
// draws the document's page and forwards pointer and key events, in page pixels, to its select/move
// tool, which decides what each key does: each key of the canvas runs its command's action, which
// hands the key to the tool. It takes palette items dropped on it, carries the element menu (with
// "Arrange" and "Keys…") and the canvas menu of the free page, draws the rubber band, and carries
// out what needs the window: the delete question and the clipboard.

#include "designer/app_pointer.h"
#include "designer/handler_guard.h"
#include "editing/canvas_mapping.h"
#include "editing/canvas_view.h"
#include "editing/select_move_tool.h"
#include "editing/snapping.h"
#include "render/enlarged_canvas.h"
#include "render/kept_page_picture.h"

#include <QImage>
#include <QKeyCombination>
#include <QWidget>
#include <memory>
#include <optional>

class QAction;
class QMenu;

namespace zel {

class CommandRegistry;
class Dialogs;
class PageDocument;
struct PaletteDrag;

// The note shown when the clipboard holds text that is no page elements.
inline constexpr char kNoElementsToPaste[] =
    QT_TRANSLATE_NOOP("zel::PageCanvas", "The clipboard holds no page elements to paste.");

class PageCanvas : public QWidget, private GuardedHandlers {
    Q_OBJECT
public:
    static constexpr int kWidth = 244;
    static constexpr int kHeight = 324;

    // `view` is how the pilot looks at the page; the canvas area changes it and calls FollowView.
    PageCanvas(PageDocument& document, Dialogs& dialogs, const CanvasView& view, QWidget* parent);

    // The canvas' commands run through their actions: its keys and its menus' entries.
    void BindCommands(const CommandRegistry& commands);
    // Shows and edits another document (another page of a set); the tool starts idle on it.
    void SetDocument(PageDocument& document);

    // The picture as shown, at one pixel per page pixel.
    const QImage& Picture() const { return mKept.Picture(); }
    // Between the canvas' device pixels and page pixels: whole device pixels per page pixel, so
    // at a screen scale of 1.5 every page pixel covers the same square. At scale 1 device pixels
    // are widget pixels.
    CanvasMapping Mapping() const;
    // A box of page pixels as it shows on the canvas, and the page pixel under a widget point.
    QRect WidgetBox(const QRect& pageBox) const;
    QPoint PagePixel(QPointF widget) const;
    SelectMoveTool& Tool() { return *mTool; }
    const PageDocument& Document() const { return *mDocument; }

    // The zoom or the grid changed: the canvas takes the size of the zoomed page and draws again.
    void FollowView();
    const CanvasView& View() const { return mView; }
    // The guides shown now: those of the gesture or of the palette item dragged over the canvas.
    QList<SnapGuide> Guides() const;

    // A palette item dragged over the canvas at `pos` (widget pixels): shows where its corner
    // would land, snapped unless Ctrl is held, and returns whether it may be dropped there.
    bool DragOver(const PaletteDrag& drag, QPoint pos, Qt::KeyboardModifiers modifiers = {});
    // A palette item dropped at `pos` (widget pixels) is placed with its corner at the page pixel
    // under pos - grab, snapped as while it was dragged.
    void Drop(const PaletteDrag& drag, QPoint pos, Qt::KeyboardModifiers modifiers = {});
    void DragLeft();

    // The clipboard and editing keys, acting on the selected elements.
    void CopySelected();
    void CutSelected();
    void Paste();
    void DuplicateSelected();
    // The selected free text label's text, in the input box placing asks it in.
    void EditSelectedLabel();

    // The element menu's commands, acting on the selected elements: one question and one step
    // for all of them; restacking keeps their order among themselves.
    void DeleteSelected();
    void BringSelectedToFront();
    void SendSelectedToBack();

signals:
    // The pointer position line under the canvas.
    void PointerPositionChanged(const QString& x, const QString& y);
    // A short note for the status row under the canvas: why a key's command does not run now.
    void Note(const QString& text);
    // It shows another document now.
    void DocumentChanged();
    // The keyboard went to another element or moved it: its box, in widget pixels, should show.
    void KeyboardPlaceChanged(const QRect& box);

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    void dragLeaveEvent(QDragLeaveEvent* event) override;

private:
    // The menu key: the selected element's menu, or the page's when none is selected.
    void ShowMenuByKey();
    // The page or its marks changed: the kept picture follows, and only the boxes that changed
    // are painted again (a drag step at 8x would otherwise repaint the whole visible canvas).
    void FollowPage();
    // One element changed in its place in the stacking order: a drag step, once per element.
    void FollowElement(const QString& name);
    void Repaint(const QList<QRect>& changed);
    // The widget pixels covering `device` pixels of the canvas, and the other way round.
    QRect ToWidget(const QRect& device) const;
    QRect ToDevice(const QRect& widget) const;
    QPoint ToDevice(QPoint widget) const;
    QSize DeviceSize() const;
    void InvalidateGuides();
    // The corner where a dragged palette item lands, with the guides that hold there.
    QPoint DropCorner(const PaletteDrag& drag, QPoint pos, Qt::KeyboardModifiers modifiers,
                      QList<SnapGuide>* guides) const;
    // The guide lines and the outline around each selected element, in device pixels.
    QList<ScreenFill> GuideFills() const;
    QList<ScreenFill> SelectionOutlineFills() const;
    QRect GuideRect(const SnapGuide& guide) const;
    // A key of the canvas, from its command's action: the key pressed, or the command's first
    // key when a menu ran it. The tool decides; returns whether it took the key.
    bool TakeKey(QKeyCombination key);
    void ShowKeyboardPlace();
    // What the tool hands back of a key: the commands that need the window.
    void CarryOut(CanvasKey command);
    void BuildElementMenu();
    void BuildCanvasMenu();
    // The widget pixels the rubber band's outline covers.
    QRect BandRect(const QRect& band) const;
    void PaintBand(QPainter& painter) const;
    // Listens to the document's page, selection and placing, and to a new tool on it.
    void FollowDocument();
    // Duplicate and "Edit text…" follow the selection: enabled when they can run, else disabled
    // with the reason as their tip.
    void FollowSelection();

    PageDocument* mDocument;
    Dialogs& mDialogs;
    const CanvasView& mView;
    QList<SnapGuide> mDropGuides;
    // The guides the screen shows now, to know what to redraw.
    QList<SnapGuide> mShownGuides;
    std::unique_ptr<SelectMoveTool> mTool;
    QList<QMetaObject::Connection> mDocumentLinks;
    AppPointer mAppPointer;
    QMenu* mElementMenu = nullptr;
    QMenu* mCanvasMenu = nullptr;
    const CommandRegistry* mCommands = nullptr;
    // The key pressed while its action runs.
    std::optional<QKeyCombination> mKeyInHand;
    bool mKeyTaken = false;
    // The page at one pixel per page pixel, laid again only where it changed; every repaint
    // enlarges straight from it into the widget, so no enlarged page is kept.
    // Laid again when it is painted or asked for.
    mutable KeptPagePicture mKept;
    // The rows of the enlarged page being painted, kept between paints; a few dozen rows of the
    // widest exposed rectangle.
    QImage mBand;
};

} // namespace zel
