#pragma once

// The palette at the right edge of the window: a search box over eleven roll-out groups of palette
// items in a vertically scrolling column. A double-click on an item places it at the page's
// corner; dragging an item carries it to the canvas, which places it where it is dropped. Typing in
// the search box lists the items whose caption holds the text, across the groups, in place of the
// groups: Up and Down choose one, Enter places it as a double-click does, Escape empties the box.

#include "designer/palette_drag.h"
#include "editing/canvas_view.h"

#include <QImage>
#include <QSize>
#include <QWidget>
#include <array>
#include <functional>
#include <optional>
#include <vector>

class QDrag;
class QLabel;
class QLineEdit;
class QListWidget;
class QScrollArea;

namespace zel {

class CommandRegistry;
class Dialogs;
class PageDocument;
class PaletteItemWidget;
class RollOutGroup;

class PalettePane : public QWidget {
    Q_OBJECT
public:
    static constexpr int kGroupCount = 11;
    static constexpr int kWidth = 260;
    static constexpr int kSearchHeight = 26;

    // `view` is the canvas' view: the drag image shows an item as large as it will be on the
    // canvas.
    PalettePane(PageDocument& document, Dialogs& dialogs, const CanvasView& view, QWidget* parent);

    // The item with this palette name ("img26"), or null. Makes the items of groups not yet
    // opened.
    PaletteItemWidget* Item(const QString& paletteName);
    RollOutGroup* Group(int index) const { return mGroups[index]; }

    // A drag of an item: it starts with the item and the grab point, and ends after the drop or
    // without one. The drag under way, if any.
    void StartDrag(PaletteItemWidget* item, QPoint grab);
    void EndDrag();
    const std::optional<PaletteDrag>& CurrentDrag() const { return mDrag; }

    // A drag of the item a row of the matches stands for, held at its middle.
    void StartMatchDrag(int row);
    // Runs a drag instead of the platform's drag loop (a test drops it where it likes).
    void SetDragRunner(std::function<void(QDrag&)> runner) { mDragRunner = std::move(runner); }

    QLineEdit* SearchBox() const { return mSearch; }
    QListWidget* Matches() const { return mMatches; }
    // The room a row of the matches gives its item's picture, which keeps its proportions there.
    static constexpr QSize kMatchPictureSize{64, 40};
    static QImage MatchPicture(const QImage& picture);
    // The search commands run through their actions: Ctrl+F puts the keyboard in the search box,
    // whose keys run the commands that choose, place and leave.
    void BindCommands(const CommandRegistry& commands);
    // Places the item chosen in the list of matches, as a double-click on it would. Returns
    // whether an element was placed.
    bool PlaceChosenMatch();
    // Asked before a double-click or Enter places an item: brings the page in sight and says
    // whether it may change now; false places nothing. Without one the page is always in sight.
    void SetPageGate(std::function<bool()> gate) { mPageGate = std::move(gate); }
    // Places on another document (another page of a set).
    void SetDocument(PageDocument& document) { mDocument = &document; }

signals:
    // Escape in the search box, or an item placed from it: the keyboard goes back to the canvas.
    void KeyboardReturned();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Build();
    void BuildSearch();
    void ShowMatches(const QString& typed);
    // Chooses the match `step` lines down (up when negative).
    void StepChoice(int step);
    bool Place(const QString& paletteName);
    void FillGroup(int group);
    void OnDoubleClicked(PaletteItemWidget* item);
    void RunDrag(PaletteItemWidget* item, QPoint grab);
    // Runs the drag under way to its end, showing `picture` at the canvas' zoom.
    void ExecDrag(QObject* source, const QImage& picture);
    // A press and move on a row of the matches; true when it started a drag.
    bool MatchPointerEvent(QEvent* event);

    PageDocument* mDocument;
    Dialogs& mDialogs;
    const CanvasView& mView;
    const CommandRegistry* mCommands = nullptr;
    QScrollArea* mScroll = nullptr;
    QLineEdit* mSearch = nullptr;
    QListWidget* mMatches = nullptr;
    QLabel* mNoMatch = nullptr;
    // The row a left press took hold of (-1: none) and where.
    int mMatchPress = -1;
    QPoint mMatchPressAt;
    std::function<void(QDrag&)> mDragRunner;
    std::array<RollOutGroup*, kGroupCount> mGroups{};
    std::array<bool, kGroupCount> mFilled{};
    int mBodyWidth = 0;
    std::vector<PaletteItemWidget*> mItems;
    std::optional<PaletteDrag> mDrag;
    std::function<bool()> mPageGate;
    // The group just opened, brought into view once the column has made room for it.
    RollOutGroup* mOpenedGroup = nullptr;
};

} // namespace zel
