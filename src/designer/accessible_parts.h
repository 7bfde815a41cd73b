#pragma once

class QWidget;

namespace zel {

class PageCanvas;

// How the window's own painted parts present themselves to assistive technology: the palette's
// items as buttons named by their captions (a press places the item), the groups' headers as
// buttons that say whether their group is expanded, and the canvas (below). Safe to call more
// than once.
void InstallAccessibleParts();

// A palette group was expanded or collapsed by its header.
void AnnounceExpanded(QWidget* header);

// The canvas as assistive technology sees it: a list named "Page" whose items are the page's
// elements in stacking order, each with its caption, its kind, place and size, and whether it is
// selected; the current element is the focused item while the canvas has the keyboard. Selection
// changes and elements coming and going are announced, on whichever document the canvas shows.
// Call once per canvas.
void MakeCanvasAccessible(PageCanvas* canvas);

} // namespace zel
