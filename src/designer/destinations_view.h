#pragma once

// The twelve destinations of the open page set, on the designer tab under the canvas area. Each
// shows its state (empty, a page, an unsaved page) and takes the canvas to its page with one
// click. At the window's smallest they are a row of numbered buttons in the room under the
// canvas' status lines, with the caption in each tip; in a taller window a strip of thumbnails
// with their captions. While a destination has the keyboard, undo and redo act on the set's own
// changes; its context menu (right click, the menu key) holds the set's commands.

#include "designer/handler_guard.h"

#include <QAbstractButton>
#include <QImage>
#include <QList>
#include <QMetaObject>
#include <QWidget>
#include <array>

class QHBoxLayout;

namespace zel {

class Dialogs;
class PageDocument;
class SetDocument;

// One destination: its number, or its caption over a thumbnail of its page.
class DestinationButton : public QAbstractButton {
    Q_OBJECT
public:
    static constexpr QSize kCompactSize{20, 20};
    static constexpr QSize kThumbnail{60, 80};
    static constexpr QSize kStripSize{72, 122};

    DestinationButton(int number, QWidget* parent);

    int Number() const { return mNumber; }
    // What it shows: the page (null for an empty destination) and whether it is unsaved.
    void Show(const PageDocument* page, bool unsaved);
    void SetStrip(bool strip);
    bool IsUnsaved() const { return mUnsaved; }
    bool IsEmpty() const { return !mPage; }
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void PaintCompact(QPainter& painter);
    void PaintStrip(QPainter& painter);
    const QImage& Thumbnail();

    int mNumber;
    const PageDocument* mPage = nullptr;
    bool mUnsaved = false;
    bool mStrip = false;
    QImage mThumbnail; // drawn when first shown after a change
};

class DestinationsView : public QWidget, private GuardedHandlers {
    Q_OBJECT
public:
    // The row's height at the window's smallest, and the strip's.
    static constexpr int kRowHeight = 22;
    static constexpr int kStripHeight = 128;

    DestinationsView(Dialogs& dialogs, QWidget* parent);
    ~DestinationsView() override;

    // The set shown; null shows the "Page set" button that makes one instead. The set must
    // outlive the view or be replaced before it goes.
    void ShowSet(SetDocument* set);
    // The strip of thumbnails instead of the row of numbers.
    void SetStrip(bool strip);
    // The strip shows while the widget the view stands in is at least this large; the row
    // otherwise.
    void ShowStripFrom(QSize room);
    bool IsStrip() const { return mStrip; }
    DestinationButton* Button(int number) const { return mButtons[size_t(number - 1)]; }

    QAbstractButton* MakeSetButton() const { return mMakeSet; }

signals:
    // A context click or the menu key on a destination, which is shown by then, or the "Page
    // set" button while no set is open.
    void MenuRequested(QPoint globalPos);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Refresh(int number);
    void ShowCurrent(int number);
    void OnFocusChanged(QWidget* now);

    SetDocument* mSet = nullptr;
    bool mStrip = false;
    QSize mStripRoom;
    std::array<DestinationButton*, 12> mButtons{};
    QHBoxLayout* mRow = nullptr;
    QAbstractButton* mMakeSet = nullptr;
    QList<QMetaObject::Connection> mSetLinks;
};

} // namespace zel
