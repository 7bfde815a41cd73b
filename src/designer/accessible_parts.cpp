#include "designer/accessible_parts.h"

#include "designer/page_canvas.h"
#include "designer/palette_item_widget.h"
#include "designer/roll_out_group.h"
#include "editing/element_spoken.h"
#include "editing/page_document.h"
#include "model/page.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QHash>
#include <QPointer>
#include <QPushButton>
#include <QWidget>
#include <QWindow>

namespace zel {

namespace {

const Element* ElementNamed(const PageCanvas* canvas, const QString& name) {
    return canvas ? canvas->Document().CurrentPage().Find(name) : nullptr;
}

// One element of the page. It holds only the element's name: everything it says is read from
// the page when asked, and it stops being valid when the element leaves the page.
class ElementAccessible : public QAccessibleInterface {
public:
    ElementAccessible(PageCanvas* canvas, const QString& name) : mCanvas(canvas), mName(name) {}

    bool isValid() const override { return ElementNamed(mCanvas, mName) != nullptr; }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override {
        return mCanvas ? mCanvas->window()->windowHandle() : nullptr;
    }
    QAccessibleInterface* parent() const override {
        return QAccessible::queryAccessibleInterface(mCanvas.data());
    }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessibleInterface* focusChild() const override { return nullptr; }
    QList<QPair<QAccessibleInterface*, QAccessible::Relation>>
    relations(QAccessible::Relation) const override {
        return {};
    }

    QString text(QAccessible::Text kind) const override {
        const Element* element = ElementNamed(mCanvas, mName);
        if (!element)
            return {};
        switch (kind) {
        case QAccessible::Name:
            return SpokenName(*element);
        case QAccessible::Description:
            return SpokenDescription(*element);
        default:
            return {};
        }
    }
    void setText(QAccessible::Text, const QString&) override {}

    QRect rect() const override {
        const Element* element = ElementNamed(mCanvas, mName);
        if (!element)
            return {};
        const QRect shown = mCanvas->WidgetBox(element->Box());
        return QRect(mCanvas->mapToGlobal(shown.topLeft()), shown.size());
    }
    QAccessible::Role role() const override { return QAccessible::ListItem; }
    QAccessible::State state() const override {
        QAccessible::State state;
        if (!isValid()) {
            state.invalid = true;
            return state;
        }
        const Selection& selection = mCanvas->Document().Selected();
        state.selectable = true;
        state.multiSelectable = true;
        state.focusable = true;
        state.selected = selection.Contains(mName);
        state.focused = mCanvas->hasFocus() && selection.Current() == mName;
        return state;
    }

private:
    QPointer<PageCanvas> mCanvas;
    QString mName;
};

// The canvas: a list of its elements. The elements' interfaces are kept by Qt's register of
// interfaces, one per element name, and let go when the element leaves the page or the canvas
// goes.
class CanvasAccessible : public QAccessibleWidget {
public:
    explicit CanvasAccessible(PageCanvas* canvas) : QAccessibleWidget(canvas, QAccessible::List) {}
    ~CanvasAccessible() override {
        for (const QAccessible::Id id : std::as_const(mChildren))
            QAccessible::deleteAccessibleInterface(id);
    }

    int childCount() const override { return int(Elements().size()); }
    QAccessibleInterface* child(int index) const override {
        const QList<Element>& elements = Elements();
        if (index < 0 || index >= elements.size())
            return nullptr;
        return ChildNamed(elements[index].name);
    }
    int indexOfChild(const QAccessibleInterface* child) const override {
        const QList<Element>& elements = Elements();
        for (int i = 0; i < elements.size(); ++i)
            if (mChildren.value(elements[i].name) ==
                QAccessible::uniqueId(const_cast<QAccessibleInterface*>(child)))
                return i;
        return -1;
    }
    QAccessibleInterface* childAt(int x, int y) const override {
        const QPoint page = Canvas()->PagePixel(QPointF(Canvas()->mapFromGlobal(QPoint(x, y))));
        const QList<Element>& elements = Elements();
        // The topmost element under the point, as a click finds it.
        for (auto it = elements.crbegin(); it != elements.crend(); ++it)
            if (it->Box().contains(page))
                return ChildNamed(it->name);
        return nullptr;
    }
    QAccessibleInterface* focusChild() const override {
        const QString current = Canvas()->Document().Selected().Current();
        if (!Canvas()->hasFocus() || current.isEmpty())
            return nullptr;
        return ChildNamed(current);
    }
    QAccessible::State state() const override {
        QAccessible::State state = QAccessibleWidget::state();
        state.multiSelectable = true;
        return state;
    }

    QAccessibleInterface* ChildNamed(const QString& name) const {
        if (!ElementNamed(Canvas(), name))
            return nullptr;
        auto found = mChildren.constFind(name);
        if (found != mChildren.constEnd())
            return QAccessible::accessibleInterface(*found);
        auto* child = new ElementAccessible(Canvas(), name);
        mChildren.insert(name, QAccessible::registerAccessibleInterface(child));
        return child;
    }
    // Lets go of the interfaces of elements no longer on the page.
    void Forget() {
        for (auto it = mChildren.begin(); it != mChildren.end();) {
            if (ElementNamed(Canvas(), it.key())) {
                ++it;
                continue;
            }
            QAccessible::deleteAccessibleInterface(it.value());
            it = mChildren.erase(it);
        }
    }

private:
    PageCanvas* Canvas() const { return static_cast<PageCanvas*>(widget()); }
    const QList<Element>& Elements() const { return Canvas()->Document().CurrentPage().Elements(); }

    mutable QHash<QString, QAccessible::Id> mChildren;
};

// A palette item: a button named by its caption, whose press places the item as a double-click
// does.
class PaletteItemAccessible : public QAccessibleWidget {
public:
    explicit PaletteItemAccessible(PaletteItemWidget* item)
        : QAccessibleWidget(item, QAccessible::Button) {}
    QStringList actionNames() const override { return {pressAction()}; }
    void doAction(const QString& action) override {
        if (action == pressAction())
            static_cast<PaletteItemWidget*>(widget())->Activate();
    }
};

// A palette group's header: a button that says whether its group is expanded or collapsed. It
// is asked for while the header is made (its caption is announced), before the group knows its
// header: the group is its parent.
class GroupHeaderAccessible : public QAccessibleWidget {
public:
    explicit GroupHeaderAccessible(QPushButton* header)
        : QAccessibleWidget(header, QAccessible::Button) {}
    QAccessible::State state() const override {
        QAccessible::State state = QAccessibleWidget::state();
        const auto* group = qobject_cast<const RollOutGroup*>(widget()->parentWidget());
        state.expandable = true;
        state.expanded = group && group->IsExpanded();
        state.collapsed = !state.expanded;
        return state;
    }
    QString text(QAccessible::Text kind) const override {
        if (kind == QAccessible::Name)
            return static_cast<QPushButton*>(widget())->text();
        return QAccessibleWidget::text(kind);
    }
    QStringList actionNames() const override { return {pressAction()}; }
    void doAction(const QString& action) override {
        if (action == pressAction())
            static_cast<QPushButton*>(widget())->click();
    }
};

QAccessibleInterface* PartsFactory(const QString& className, QObject* object) {
    if (!object || !object->isWidgetType())
        return nullptr;
    if (className == QLatin1String(PageCanvas::staticMetaObject.className()))
        return new CanvasAccessible(static_cast<PageCanvas*>(object));
    if (className == QLatin1String(PaletteItemWidget::staticMetaObject.className()))
        return new PaletteItemAccessible(static_cast<PaletteItemWidget*>(object));
    // A group's one button is its header.
    if (className == QLatin1String("QPushButton") && qobject_cast<RollOutGroup*>(object->parent()))
        return new GroupHeaderAccessible(static_cast<QPushButton*>(object));
    return nullptr;
}

// The canvas' interface while assistive technology listens; null otherwise, so that a drag step
// makes nothing nobody hears.
CanvasAccessible* CanvasInterface(PageCanvas* canvas) {
    if (!QAccessible::isActive())
        return nullptr;
    return static_cast<CanvasAccessible*>(QAccessible::queryAccessibleInterface(canvas));
}

// Elements came or went: the list is told to read its items again.
void AnnounceReorder(PageCanvas* canvas) {
    if (CanvasAccessible* list = CanvasInterface(canvas)) {
        list->Forget();
        QAccessibleEvent event(list, QAccessible::ObjectReorder);
        QAccessible::updateAccessibility(&event);
    }
}

// Follows the canvas' document, its elements and the selection, through one new child of
// `links`: deleting that child lets go of the document.
void FollowCanvasDocument(PageCanvas* canvas, QObject* links) {
    auto* follower = new QObject(links);
    const PageDocument& document = canvas->Document();
    const Page& page = document.CurrentPage();
    const auto reorder = [canvas] { AnnounceReorder(canvas); };
    for (auto signal : {&Page::ElementAdded, &Page::ElementRemoved})
        QObject::connect(&page, signal, follower, reorder);
    QObject::connect(&page, &Page::OrderChanged, follower, reorder);
    QObject::connect(&page, &Page::Cleared, follower, reorder);
    QObject::connect(&page, &Page::ElementChanged, follower, [canvas](const QString& name) {
        if (CanvasAccessible* list = CanvasInterface(canvas))
            if (QAccessibleInterface* item = list->ChildNamed(name)) {
                QAccessibleEvent moved(item, QAccessible::LocationChanged);
                QAccessible::updateAccessibility(&moved);
                QAccessibleEvent described(item, QAccessible::DescriptionChanged);
                QAccessible::updateAccessibility(&described);
            }
    });
    // The current element is announced as selected, and as focused where the keyboard is.
    QObject::connect(&document.Selected(), &Selection::Changed, follower, [canvas] {
        CanvasAccessible* list = CanvasInterface(canvas);
        if (!list)
            return;
        QAccessibleEvent within(list, QAccessible::SelectionWithin);
        QAccessible::updateAccessibility(&within);
        const QString current = canvas->Document().Selected().Current();
        if (QAccessibleInterface* item = list->ChildNamed(current)) {
            QAccessibleEvent selected(item, QAccessible::Selection);
            QAccessible::updateAccessibility(&selected);
            if (canvas->hasFocus()) {
                QAccessibleEvent focused(item, QAccessible::Focus);
                QAccessible::updateAccessibility(&focused);
            }
        }
    });
}

} // namespace

void InstallAccessibleParts() {
    static const bool installed = [] {
        QAccessible::installFactory(PartsFactory);
        return true;
    }();
    Q_UNUSED(installed);
}

void AnnounceExpanded(QWidget* header) {
    if (!QAccessible::isActive())
        return;
    QAccessible::State changed;
    changed.expanded = true;
    changed.collapsed = true;
    QAccessibleStateChangeEvent event(header, changed);
    QAccessible::updateAccessibility(&event);
}

void MakeCanvasAccessible(PageCanvas* canvas) {
    InstallAccessibleParts();
    auto* links = new QObject(canvas);
    FollowCanvasDocument(canvas, links);
    // Another page of a set: the announcements follow it, and the list is read again.
    QObject::connect(canvas, &PageCanvas::DocumentChanged, links, [canvas, links] {
        delete links->findChild<QObject*>(QString(), Qt::FindDirectChildrenOnly);
        FollowCanvasDocument(canvas, links);
        AnnounceReorder(canvas);
    });
}

} // namespace zel
