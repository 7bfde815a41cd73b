#pragma once

// The canvas part of the designer tab: the page canvas in a scroll area that takes all the room
// the window gives it, and under it the cursor position, the zoom and the grid controls. It owns
// how the pilot looks at the page (zoom 1x..8x, the grid and its spacing), keeps that in the
// settings file, and runs the zoom and grid commands.

#include "editing/canvas_view.h"

#include <QPoint>
#include <QWidget>
#include <optional>

class QAction;
class QCheckBox;
class QFrame;
class QLabel;
class QScrollArea;
class QSettings;
class QSpinBox;
class QTimer;

namespace zel {

class CommandRegistry;
class Dialogs;
class PageCanvas;
class PageDocument;

class CanvasPane : public QWidget {
    Q_OBJECT
public:
    // The two status lines under the canvas: the cursor position, then zoom and grid.
    static constexpr int kStatusHeight = 46;

    CanvasPane(PageDocument& document, Dialogs& dialogs, QSettings& settings, QWidget* parent);

    PageCanvas* Canvas() const { return mCanvas; }
    // Shows and edits another document (another page of a set).
    void SetDocument(PageDocument& document);
    QScrollArea* ScrollArea() const { return mScroll; }
    // How the pilot looks at the page now; the canvas, its tool and the palette drag read the
    // same view state.
    const CanvasViewSettings& View() const { return mView.Settings(); }

    // Zooms, keeping the page pixel under `anchor` (a point of the visible part) where it is;
    // without an anchor, the one at the middle of the visible part.
    void SetZoom(int zoom, std::optional<QPoint> anchor = std::nullopt);
    // Fit (Ctrl+9): the largest whole zoom at which the whole page is in view.
    void Fit();
    int FitZoomNow() const;
    // Scrolls to the page's top left corner (a page that fits is centred anyway).
    void ShowPageOrigin();
    void SetGridShown(bool shown);
    void SetGridSpacing(int spacing);

    // The zoom and grid commands (and the canvas' own) run through their actions; the grid's
    // action is checked while the grid shows.
    void BindCommands(const CommandRegistry& commands);

    // Shows a short note over the status row for a few seconds (the canvas' Note).
    void ShowNote(const QString& text);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void ApplyView(const CanvasViewSettings& view);

    PageDocument* mDocument;
    QSettings& mSettings;
    CanvasView mView;
    WheelZoomSteps mWheel;
    QScrollArea* mScroll = nullptr;
    PageCanvas* mCanvas = nullptr;
    QWidget* mFooter = nullptr;
    QFrame* mFooterLine = nullptr;
    QLabel* mPointerX = nullptr;
    QLabel* mPointerY = nullptr;
    QLabel* mZoomLabel = nullptr;
    QCheckBox* mGridBox = nullptr;
    QSpinBox* mSpacingBox = nullptr;
    QAction* mGridAction = nullptr;
    QLabel* mNote = nullptr;
    QTimer* mNoteTime = nullptr;
};

} // namespace zel
