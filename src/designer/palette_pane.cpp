#include "designer/palette_pane.h"

#include "designer/command_registry.h"
#include "designer/dialogs.h"
#include "designer/handler_guard.h"
#include "designer/layout_parts.h"
#include "designer/palette_item_widget.h"
#include "designer/palette_layout.h"
#include "designer/pictures.h"
#include "designer/placing.h"
#include "designer/roll_out_group.h"
#include "editing/palette_filter.h"
#include "editing/palette_rules.h"
#include "model/catalogue.h"

#include <QAction>
#include <QApplication>
#include <QDrag>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QStackedLayout>
#include <QStyle>
#include <QVBoxLayout>
#include <utility>

namespace zel {

namespace {

// Expanded heights of the eleven groups, header included, in palette order.
constexpr int kExpandedHeights[PalettePane::kGroupCount] = {360, 237, 120, 495, 292, 283,
                                                            241, 246, 232, 469, 460};

// Where a row of the matches keeps its item's kind (the palette name is under Qt::UserRole).
constexpr int kKindRole = Qt::UserRole + 1;

// The largest size within `room` in the proportions of `size`, never larger than `size`.
QSize FitWithin(QSize size, QSize room) {
    if (size.width() <= room.width() && size.height() <= room.height())
        return size;
    return size.scaled(room, Qt::KeepAspectRatio).expandedTo(QSize(1, 1));
}

} // namespace

PalettePane::PalettePane(PageDocument& document, Dialogs& dialogs, const CanvasView& view,
                         QWidget* parent)
    : QWidget(parent), mDocument(&document), mDialogs(dialogs), mView(view) {
    setObjectName(QStringLiteral("palette"));
    setAutoFillBackground(true);
    QPalette white = palette();
    white.setColor(QPalette::Window, Qt::white);
    setPalette(white);
    setFixedWidth(kWidth);
    // The search box first: Tab reaches it before the groups beneath it.
    BuildSearch();
    Build();

    // The search box over the column of groups; the matches take the column's place while
    // something is typed. The column grows with the window's height.
    QVBoxLayout* column = NewColumn(this);
    QVBoxLayout* searchRoom = NewColumn();
    searchRoom->setContentsMargins(2, 2, 2, 2);
    searchRoom->addWidget(mSearch);
    column->addLayout(searchRoom);
    auto* listRoom = new QStackedLayout;
    listRoom->setStackingMode(QStackedLayout::StackAll);
    listRoom->addWidget(mScroll);
    listRoom->addWidget(mMatches);
    listRoom->addWidget(mNoMatch);
    column->addLayout(listRoom, 1);
}

void PalettePane::Build() {
    const QPalette white = palette();
    mScroll = new QScrollArea(this);
    mScroll->setObjectName(QStringLiteral("paletteScroll"));
    mScroll->setFrameStyle(QFrame::NoFrame);
    mScroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    mScroll->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    mScroll->setWidgetResizable(true);
    mScroll->setPalette(white);
    mScroll->setBackgroundRole(QPalette::Window);
    // No stop of its own for Tab: it scrolls to the header or item that has the keyboard.
    mScroll->setFocusPolicy(Qt::NoFocus);

    auto* content = new QWidget;
    content->setPalette(white);
    auto* stack = new QVBoxLayout(content);
    stack->setContentsMargins(0, 0, 0, 0);
    stack->setSpacing(0);

    // Items keep their places whether or not the scroll bar shows, so they are laid out for the
    // narrower body.
    mBodyWidth = kWidth - mScroll->style()->pixelMetric(QStyle::PM_ScrollBarExtent);

    for (int g = 0; g < kGroupCount; ++g) {
        const PaletteGroup& group = kPaletteGroups[g];
        auto* rollOut = new RollOutGroup(CaptionText(group.caption), kExpandedHeights[g], content);
        rollOut->setObjectName(QStringLiteral("paletteGroup%1").arg(g + 1));
        mGroups[g] = rollOut;
        stack->addWidget(rollOut);
        connect(rollOut, &RollOutGroup::ExpandedChanged, this, [this, rollOut, g](bool expanded) {
            if (expanded)
                FillGroup(g);
            mOpenedGroup = expanded ? rollOut : nullptr;
        });
    }
    stack->addStretch(1);
    mScroll->setWidget(content);
    connect(mScroll->verticalScrollBar(), &QScrollBar::rangeChanged, this, [this] {
        if (!mOpenedGroup)
            return;
        QScrollBar* bar = mScroll->verticalScrollBar();
        bar->setValue(ScrollForOpenedGroup(bar->value(), mOpenedGroup->y(), mOpenedGroup->height(),
                                           RollOutGroup::kHeaderHeight,
                                           mScroll->viewport()->height()));
        mOpenedGroup = nullptr;
    });
}

void PalettePane::FillGroup(int g) {
    // The pictures of a group are drawn when it first opens: the window comes up without
    // drawing 73 pictures nobody sees yet.
    if (mFilled[g])
        return;
    mFilled[g] = true;
    RollOutGroup* rollOut = mGroups[g];
    const PaletteGroup& group = kPaletteGroups[g];
    std::vector<PaletteSlot> itemSlots;
    std::vector<PaletteItemWidget*> items;
    QString previousCaption;
    bool previousGraphic = false;
    for (const PaletteItem& entry : ItemsOf(group)) {
        const QString name = QString::fromLatin1(entry.name);
        auto* item = new PaletteItemWidget(name, entry.kind, static_cast<char>('0' + entry.variant),
                                           PaletteItemPicture(name), rollOut->Body());
        const QString caption = CaptionText(entry.caption);
        item->setAccessibleName(PaletteSearchCaption(entry));
        const bool graphic = entry.itemClass == PaletteClass::GraphicField;
        // The two variants of a graphic field stand together under one caption.
        const bool pairs =
            graphic && previousGraphic && !caption.isEmpty() && caption == previousCaption;
        itemSlots.push_back({item->size(), caption, pairs});
        items.push_back(item);
        previousCaption = caption;
        previousGraphic = graphic;

        connect(item, &PaletteItemWidget::DoubleClicked, this, [this](PaletteItemWidget* sender) {
            RunGuarded(mDialogs, window(), [&] { OnDoubleClicked(sender); });
        });
        connect(item, &PaletteItemWidget::DragStarted, this, &PalettePane::RunDrag);
        mItems.push_back(item);
    }

    const PaletteLayout layout = LayOutPaletteGroup(itemSlots, mBodyWidth);
    for (size_t i = 0; i < items.size(); ++i) {
        const PalettePlace& place = layout.places[i];
        items[i]->move(place.picture);
        if (place.hasCaption) {
            auto* caption = new QLabel(itemSlots[i].caption, rollOut->Body());
            caption->move(place.caption);
            caption->adjustSize();
        }
    }
    // Tab goes from the header through its items in reading order; made late, they would come
    // last in the window.
    QWidget* before = rollOut->Header();
    for (PaletteItemWidget* item : items) {
        setTabOrder(before, item);
        before = item;
    }
    // A body already on screen does not show children that arrive later by itself.
    for (QWidget* child : rollOut->Body()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        child->show();
}

PaletteItemWidget* PalettePane::Item(const QString& paletteName) {
    for (int g = 0; g < kGroupCount; ++g)
        FillGroup(g);
    for (PaletteItemWidget* item : mItems)
        if (item->PaletteName() == paletteName)
            return item;
    return nullptr;
}

void PalettePane::BuildSearch() {
    mSearch = new QLineEdit(this);
    mSearch->setObjectName(QStringLiteral("paletteSearch"));
    mSearch->setAccessibleName(tr("Search the palette"));
    mSearch->setPlaceholderText(tr("Search (Ctrl+F)"));
    mSearch->setFixedHeight(kSearchHeight - 4);
    mSearch->installEventFilter(this);

    // The matches take the groups' place while something is typed; the groups stay as they were.
    mMatches = new QListWidget(this);
    mMatches->setObjectName(QStringLiteral("paletteMatches"));
    mMatches->setAccessibleName(tr("Items found"));
    mMatches->setFrameStyle(QFrame::NoFrame);
    mMatches->setIconSize(kMatchPictureSize);
    mMatches->setFocusPolicy(Qt::NoFocus);
    mMatches->setPalette(palette());
    mMatches->hide();
    // A row is dragged onto the page like the item it stands for.
    mMatches->viewport()->installEventFilter(this);
    mNoMatch = new QLabel(tr("No field matches"), this);
    mNoMatch->setObjectName(QStringLiteral("paletteNoMatch"));
    mNoMatch->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    mNoMatch->setContentsMargins(0, 12, 0, 0);
    mNoMatch->hide();
    connect(mSearch, &QLineEdit::textChanged, this, &PalettePane::ShowMatches);
    // The clear button's picture comes from the icon theme, whose look-up is slow: it is added
    // when something is first typed, not while the window comes up.
    connect(mSearch, &QLineEdit::textChanged, this, [this](const QString& typed) {
        if (!typed.isEmpty() && !mSearch->isClearButtonEnabled())
            mSearch->setClearButtonEnabled(true);
    });
    connect(mMatches, &QListWidget::itemDoubleClicked, this, [this](QListWidgetItem* item) {
        mMatches->setCurrentItem(item);
        RunGuarded(mDialogs, window(), [this] { PlaceChosenMatch(); });
    });
}

void PalettePane::BindCommands(const CommandRegistry& commands) {
    mCommands = &commands;
    const auto bind = [this, &commands](Command command, auto run) {
        connect(commands.Action(command), &QAction::triggered, this,
                [this, run] { RunGuarded(mDialogs, window(), run); });
    };
    bind(Command::SearchPalette, [this] {
        mSearch->setFocus(Qt::ShortcutFocusReason);
        mSearch->selectAll();
    });
    bind(Command::PreviousMatch, [this] { StepChoice(-1); });
    bind(Command::NextMatch, [this] { StepChoice(1); });
    bind(Command::PlaceMatch, [this] { PlaceChosenMatch(); });
    bind(Command::LeaveSearch, [this] {
        mSearch->clear();
        emit KeyboardReturned();
    });
}

void PalettePane::ShowMatches(const QString& typed) {
    mMatches->clear();
    const bool searching = !typed.trimmed().isEmpty();
    const QList<int> found = searching ? PaletteMatches(typed) : QList<int>();
    mScroll->setVisible(!searching);
    mMatches->setVisible(searching && !found.isEmpty());
    mNoMatch->setVisible(searching && found.isEmpty());
    for (int index : found) {
        const PaletteItem& entry = kPaletteItems[index];
        const QString name = QString::fromLatin1(entry.name);
        const QImage picture = PaletteItemPicture(name);
        auto* line = new QListWidgetItem(QIcon(QPixmap::fromImage(MatchPicture(picture))),
                                         PaletteSearchCaption(entry) + QStringLiteral("\n") +
                                             CaptionText(GroupOfPaletteItem(index).caption),
                                         mMatches);
        line->setData(Qt::UserRole, name);
        line->setData(kKindRole, entry.kind);
        line->setToolTip(name);
    }
    // The first match is chosen at once: typing and Enter place it.
    mMatches->setCurrentRow(mMatches->count() > 0 ? 0 : -1);
}

QImage PalettePane::MatchPicture(const QImage& picture) {
    // The item's picture within the row's picture room, in its own proportions and never enlarged,
    // in the middle of the room.
    QImage room(kMatchPictureSize, QImage::Format_ARGB32_Premultiplied);
    room.fill(Qt::transparent);
    if (picture.isNull())
        return room;
    const QSize fitted = FitWithin(picture.size(), kMatchPictureSize);
    QPainter painter(&room);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, fitted != picture.size());
    painter.drawImage(QRect(QPoint((kMatchPictureSize.width() - fitted.width()) / 2,
                                   (kMatchPictureSize.height() - fitted.height()) / 2),
                            fitted),
                      picture);
    return room;
}

bool PalettePane::eventFilter(QObject* watched, QEvent* event) {
    if (watched == mMatches->viewport())
        return MatchPointerEvent(event) || QWidget::eventFilter(watched, event);
    // The search box's keys run their commands' actions.
    if (watched == mSearch && event->type() == QEvent::KeyPress && mCommands) {
        const QKeyCombination key = static_cast<QKeyEvent*>(event)->keyCombination();
        if (QAction* action = mCommands->ActionForKey(KeyScope::PaletteSearch, key)) {
            action->trigger();
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void PalettePane::StepChoice(int step) {
    mMatches->setCurrentRow(StepPaletteChoice(mMatches->currentRow(), mMatches->count(), step));
}

bool PalettePane::PlaceChosenMatch() {
    const QListWidgetItem* chosen = mMatches->currentItem();
    if (!mMatches->isVisible() || !chosen)
        return false;
    if (!Place(chosen->data(Qt::UserRole).toString()))
        return false;
    // Placed: the palette shows its groups again and the canvas has the keyboard for the arrows.
    mSearch->clear();
    emit KeyboardReturned();
    return true;
}

void PalettePane::OnDoubleClicked(PaletteItemWidget* item) {
    Place(item->PaletteName());
}

bool PalettePane::Place(const QString& paletteName) {
    if (mPageGate && !mPageGate())
        return false;
    PlacementRequest request;
    request.paletteName = PaletteId::Parse(paletteName.toLatin1());
    request.path = PlacementPath::DoubleClick;
    return PlaceFromPalette(*mDocument, mDialogs, window(), request);
}

void PalettePane::StartDrag(PaletteItemWidget* item, QPoint grab) {
    mDrag = PaletteDrag{PaletteId::Parse(item->PaletteName().toLatin1()), item->Kind(),
                        item->Picture().size(), grab};
}

void PalettePane::StartMatchDrag(int row) {
    const QListWidgetItem* line = mMatches->item(row);
    if (!line)
        return;
    const QString name = line->data(Qt::UserRole).toString();
    const QSize size = PaletteItemPicture(name).size();
    // A row shows the item smaller than it lands: the pointer holds the middle of the item.
    mDrag = PaletteDrag{PaletteId::Parse(name.toLatin1()), line->data(kKindRole).toInt(), size,
                        QPoint(size.width() / 2, size.height() / 2)};
}

void PalettePane::EndDrag() {
    mDrag.reset();
}

void PalettePane::RunDrag(PaletteItemWidget* item, QPoint grab) {
    StartDrag(item, grab);
    ExecDrag(item, item->Picture());
}

void PalettePane::ExecDrag(QObject* source, const QImage& picture) {
    // The drag runs its own event loop until the button is released.
    auto* drag = new QDrag(source);
    auto* mime = new QMimeData;
    mime->setData(QString::fromLatin1(PaletteDrag::kMimeType), mDrag->Encode());
    drag->setMimeData(mime);
    // Hard pixels at the canvas' zoom, whole device pixels each as on the canvas; the pointer
    // holds the middle of the grabbed pixel.
    const qreal ratio = devicePixelRatioF();
    const int zoom = DeviceScale(mView.Zoom(), ratio);
    QPixmap pixmap = QPixmap::fromImage(
        picture.scaled(picture.size() * zoom, Qt::IgnoreAspectRatio, Qt::FastTransformation));
    pixmap.setDevicePixelRatio(ratio);
    drag->setPixmap(pixmap);
    drag->setHotSpot((QPointF(mDrag->grab * zoom + QPoint(zoom / 2, zoom / 2)) / ratio).toPoint());
    if (mDragRunner)
        mDragRunner(*drag);
    else
        drag->exec(Qt::CopyAction);
    EndDrag();
}

bool PalettePane::MatchPointerEvent(QEvent* event) {
    // A left press on a row, then a move beyond the platform's drag distance, starts a drag of
    // its item, as on the item in its group. The list chooses the row as ever.
    const QEvent::Type type = event->type();
    if (type != QEvent::MouseButtonPress && type != QEvent::MouseMove &&
        type != QEvent::MouseButtonRelease)
        return false;
    const auto* mouse = static_cast<QMouseEvent*>(event);
    switch (type) {
    case QEvent::MouseButtonPress:
        mMatchPress = mouse->button() == Qt::LeftButton
                          ? mMatches->indexAt(mouse->position().toPoint()).row()
                          : -1;
        mMatchPressAt = mouse->position().toPoint();
        return false;
    case QEvent::MouseMove: {
        if (mMatchPress < 0 || !(mouse->buttons() & Qt::LeftButton) ||
            (mouse->position().toPoint() - mMatchPressAt).manhattanLength() <
                QApplication::startDragDistance())
            return false;
        const int row = std::exchange(mMatchPress, -1);
        mMatches->setCurrentRow(row);
        StartMatchDrag(row);
        if (mDrag)
            ExecDrag(mMatches,
                     PaletteItemPicture(mMatches->item(row)->data(Qt::UserRole).toString()));
        return true;
    }
    case QEvent::MouseButtonRelease:
        mMatchPress = -1;
        return false;
    default:
        return false;
    }
}

} // namespace zel
