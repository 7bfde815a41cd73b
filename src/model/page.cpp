/*
 * Keeps a page's elements in one list whose order is the stacking order, and carries out the edits
 * on it. An edit of a single element finds it by name, changes a copy, and hands the copy to
 * Replace, which stores it and signals only when something differs. A refused edit returns before
 * that point, so the page stays as it was. The helpers at the top check names, find free numbers,
 * and derive a data field's size from its attribute digits. That size has to be derived before an
 * element is pushed back from the page edges, because the push uses the new width and height.
 */
#include "model/page.h"

#include "model/catalogue.h"
#include "model/field_geometry.h"

#include <QSet>
#include <QStringList>
#include <algorithm>
#include <utility>

namespace zel {

namespace {

// The number in "AF07" / "AT12", or 0 when the name is not of that form and range.
int NumberOf(const QString& name, QLatin1String prefix, int maximum) {
    // The length check comes first, so that reading characters 2 and 3 stays within the name.
    if (name.size() != 4 || !name.startsWith(prefix) || !name.at(2).isDigit() ||
        !name.at(3).isDigit()) {
        return 0;
    }
    // "AF00" passes the form check but gives 0, which is below the range and so counts as no
    // number. With a maximum of 20, "AT21" gives 0 too.
    const int number = name.mid(2).toInt();
    return number >= 1 && number <= maximum ? number : 0;
}

// The lowest number of 1..maximum that no element's name uses with this prefix; 0 if none.
int LowestFreeNumber(const QList<Element>& elements, QLatin1String prefix, int maximum) {
    // Slot 0 collects the names that NumberOf turns down, such as labels while fields are counted,
    // so the loop needs no test of its own. With AF01, AF03 and AT02 on the page, slots 0, 1 and 3
    // are set for "AF" and the result is 2.
    QList<bool> used(maximum + 1, false);
    for (const Element& element : elements) {
        used[NumberOf(element.name, prefix, maximum)] = true;
    }
    for (int number = 1; number <= maximum; ++number) {
        if (!used[number]) {
            return number;
        }
    }
    return 0;
}

bool IsElementName(const QString& name) {
    return NumberOf(name, QLatin1String("AF"), Page::kMaxFields) != 0 ||
           NumberOf(name, QLatin1String("AT"), Page::kMaxLabels) != 0;
}

// A data field always has the size of its picture, which follows from its digits.
void FitDataField(Element& element) {
    // Graphic fields and labels get their sizes elsewhere, so they pass through unchanged.
    if (ClassOf(element) != ElementClass::DataField) {
        return;
    }
    const DataFieldDigits digits = DataDigitsOf(element);
    // For size code 6, four digits, a border and a side legend, the base 53 x 24 grows by 9 and 6
    // to 68 x 30, and the fixed frame width then makes it 69 x 30.
    const FieldGeometry geometry = ComputeFieldGeometry(
        element.kind, digits.sizeCode, digits.digitCount, digits.border, digits.label);
    element.width = geometry.width;
    element.height = geometry.height;
}

// Pushes the element back so that it ends at the right and bottom page edges at the latest.
void KeepRightBottomInside(Element& element) {
    // A field 69 wide at left 200 would end at 269, so its left becomes 240 - 69 = 171. Only the
    // right and bottom edges are looked at, so an element wider than the page gets a negative
    // left.
    if (element.left + element.width > kPageWidth) {
        element.left = kPageWidth - element.width;
    }
    if (element.top + element.height > kPageHeight) {
        element.top = kPageHeight - element.height;
    }
}

// Has to run after the new coordinates are set, so that a fixed value replaces them. kFreePosition
// marks an axis that the definition leaves free.
void ApplyFixedAxes(Element& element) {
    const FixedAxes fixed = FixedAxesOf(element);
    if (fixed.left != kFreePosition) {
        element.left = fixed.left;
    }
    if (fixed.top != kFreePosition) {
        element.top = fixed.top;
    }
}

} // namespace

Page::Page(QObject* parent) : QObject(parent) {}

// Add and SetElements refuse duplicate names, so the first match is the only one. The index holds
// only until the list is reordered or an element is removed.
int Page::IndexOf(const QString& name) const {
    for (int i = 0; i < mElements.size(); ++i) {
        if (mElements[i].name == name) {
            return i;
        }
    }
    return -1;
}

const Element* Page::Find(const QString& name) const {
    const int index = IndexOf(name);
    return index < 0 ? nullptr : &mElements[index];
}

int Page::NextFreeFieldNumber() const {
    return LowestFreeNumber(mElements, QLatin1String("AF"), kMaxFields);
}

int Page::NextFreeLabelNumber() const {
    return LowestFreeNumber(mElements, QLatin1String("AT"), kMaxLabels);
}

// The class is tested as well as the kind number, so labels already on the page never make a kind
// count as taken. On an empty page every kind is free.
bool Page::IsKindFree(int kind) const {
    return std::none_of(mElements.begin(), mElements.end(), [kind](const Element& element) {
        return ClassOf(element) != ElementClass::FreeText && element.kind == kind;
    });
}

bool Page::Add(const Element& element) {
    if (!IsElementName(element.name) || IndexOf(element.name) >= 0) {
        return false;
    }
    // Appending puts the element on top. The signal follows the change, so a view that handles it
    // can already find the element. Position and size are stored as given.
    mElements.append(element);
    emit ElementAdded(element.name);
    return true;
}

bool Page::Remove(const QString& name) {
    const int index = IndexOf(name);
    if (index < 0) {
        return false;
    }
    mElements.removeAt(index);
    emit ElementRemoved(name);
    return true;
}

bool Page::BringToFront(const QString& name) {
    const int index = IndexOf(name);
    if (index < 0) {
        return false;
    }
    // An element already on top causes no signal, yet the call still succeeds. Otherwise the
    // elements above it each move down one place and keep their order among themselves.
    if (index != mElements.size() - 1) {
        mElements.move(index, mElements.size() - 1);
        emit OrderChanged();
    }
    return true;
}

bool Page::SendToBack(const QString& name) {
    const int index = IndexOf(name);
    if (index < 0) {
        return false;
    }
    if (index != 0) {
        mElements.move(index, 0);
        emit OrderChanged();
    }
    return true;
}

void Page::Clear() {
    mElements.clear();
    emit Cleared();
}

bool Page::SetElements(const QList<Element>& elements) {
    // All names are checked before anything is touched, so a refusal leaves both the page and the
    // views alone.
    QSet<QString> names;
    for (const Element& element : elements) {
        if (!IsElementName(element.name) || names.contains(element.name)) {
            return false;
        }
        names.insert(element.name);
    }
    QStringList removed;
    QStringList changed;
    QStringList added;
    // The order the element signals alone would leave: the kept ones where they were, the added
    // ones on top.
    QStringList order;
    for (const Element& element : mElements) {
        if (!names.contains(element.name)) {
            removed.append(element.name);
        } else {
            order.append(element.name);
        }
    }
    // The old list is still in place here, which is what makes the comparison possible. A kept
    // element that differs only in its place in the order is not a change; the order check below
    // deals with it.
    for (const Element& element : elements) {
        const int index = IndexOf(element.name);
        if (index < 0) {
            added.append(element.name);
            order.append(element.name);
        } else if (mElements[index] != element) {
            changed.append(element.name);
        }
    }
    // With AF01, AF02 on the page and AF02, AF01 wanted, no element signal is due, but the
    // expected order differs at index 0 and OrderChanged follows. The size comparison also keeps
    // order[i] within its list.
    bool reordered = order.size() != elements.size();
    for (qsizetype i = 0; i < elements.size() && !reordered; ++i) {
        reordered = order[i] != elements[i].name;
    }
    // The whole new page is stored before the first signal, so a view handling any of them already
    // sees the final state, including elements whose ElementAdded is still to come.
    mElements = elements;
    for (const QString& name : std::as_const(removed)) {
        emit ElementRemoved(name);
    }
    for (const QString& name : std::as_const(changed)) {
        emit ElementChanged(name);
    }
    for (const QString& name : std::as_const(added)) {
        emit ElementAdded(name);
    }
    if (reordered) {
        emit OrderChanged();
    }
    return true;
}

// The index must be valid and the element must keep its name, since neither is checked here.
// Comparing first means that an edit without effect sends no signal.
void Page::Replace(int index, const Element& element) {
    if (mElements[index] != element) {
        mElements[index] = element;
        emit ElementChanged(element.name);
    }
}

bool Page::MoveTo(const QString& name, int left, int top) {
    const int index = IndexOf(name);
    if (index < 0) {
        return false;
    }
    Element element = mElements[index];
    element.left = left;
    element.top = top;
    // Dragging a field along a fixed axis therefore ends in an unchanged copy: no signal is sent,
    // but the move still counts as done.
    ApplyFixedAxes(element);
    Replace(index, element);
    return true;
}

bool Page::MoveBy(const QString& name, int dx, int dy) {
    const Element* element = Find(name);
    return element && MoveTo(name, element->left + dx, element->top + dy);
}

bool Page::KeepInside(const QString& name) {
    const int index = IndexOf(name);
    if (index < 0) {
        return false;
    }
    Element element = mElements[index];
    const FixedAxes fixed = FixedAxesOf(element);
    // An element 30 high at left -5 and top 310 ends at left 0 and top 290. The right and bottom
    // checks come after the left and top ones and win when the element is larger than the page.
    if (element.left < 0) {
        element.left = 0;
    }
    if (element.left + element.width > kPageWidth) {
        element.left = kPageWidth - element.width;
    }
    if (element.top < 0) {
        element.top = 0;
    }
    if (element.top + element.height > kPageHeight) {
        element.top = kPageHeight - element.height;
    }
    // A fixed axis stays put, even where the picture passes the edge by a pixel.
    if (fixed.left != kFreePosition) {
        element.left = fixed.left;
    }
    if (fixed.top != kFreePosition) {
        element.top = fixed.top;
    }
    Replace(index, element);
    return true;
}

bool Page::SetLeftWithinPage(const QString& name, int left) {
    const int index = IndexOf(name);
    if (index < 0) {
        return false;
    }
    Element element = mElements[index];
    // Ending exactly on the edge is allowed: a field 69 wide can go as far as left 171. A value
    // outside is refused instead of being clamped.
    if (left < 0 || left + element.width > kPageWidth ||
        FixedAxesOf(element).left != kFreePosition) {
        return false;
    }
    element.left = left;
    Replace(index, element);
    return true;
}

bool Page::SetTopWithinPage(const QString& name, int top) {
    const int index = IndexOf(name);
    if (index < 0) {
        return false;
    }
    Element element = mElements[index];
    if (top < 0 || top + element.height > kPageHeight ||
        FixedAxesOf(element).top != kFreePosition) {
        return false;
    }
    element.top = top;
    Replace(index, element);
    return true;
}

// The other size edits of resizable fields end here. Definition limits and page edges are not
// checked, so a caller that needs them must apply them first.
bool Page::Resize(const QString& name, int width, int height) {
    const int index = IndexOf(name);
    if (index < 0 || !IsResizable(mElements[index])) {
        return false;
    }
    Element element = mElements[index];
    element.width = std::max(width, 0);
    element.height = std::max(height, 0);
    Replace(index, element);
    return true;
}

bool Page::ResizeBy(const QString& name, int dx, int dy) {
    const Element* element = Find(name);
    if (!element || !IsResizable(*element)) {
        return false;
    }
    const int width = element->width + dx;
    // For a square definition dy is ignored: 100 x 100 with dx 5 and dy 20 becomes 105 x 105.
    // Reading the definition relies on the IsResizable check above.
    const int height = GraphicDefinitionOf(*element)->square ? width : element->height + dy;
    return Resize(name, width, height);
}

bool Page::FinishResize(const QString& name) {
    const Element* element = Find(name);
    if (!element || !IsResizable(*element)) {
        return false;
    }
    const GraphicFieldDefinition& definition = *GraphicDefinitionOf(*element);
    int width =
        std::max(std::min(element->width, int(definition.maxWidth)), int(definition.minWidth));
    int height =
        std::max(std::min(element->height, int(definition.maxHeight)), int(definition.minHeight));
    // The page edge is applied after the limits and has the last word: at left 200 a width of 100
    // is cut to 40, even if the minimum is larger. If nothing is left, Resize turns a negative
    // result into 0.
    if (element->left + width > kPageWidth) {
        width = kPageWidth - element->left;
    }
    if (element->top + height > kPageHeight) {
        height = kPageHeight - element->top;
    }
    return Resize(name, width, height);
}

bool Page::SetWidthWithinPage(const QString& name, int width) {
    const Element* element = Find(name);
    if (!element || !IsResizable(*element)) {
        return false;
    }
    const GraphicFieldDefinition& definition = *GraphicDefinitionOf(*element);
    if (width < definition.minWidth || width > definition.maxWidth ||
        element->left + width > kPageWidth) {
        return false;
    }
    // The new width is also the height of a square field, so it must pass the height limits and
    // the bottom edge too. At top 250 a width of 80 would end at 330 and is refused.
    if (definition.square) {
        if (width < definition.minHeight || width > definition.maxHeight ||
            element->top + width > kPageHeight) {
            return false;
        }
        return Resize(name, width, width);
    }
    return Resize(name, width, element->height);
}

bool Page::SetHeightWithinPage(const QString& name, int height) {
    const Element* element = Find(name);
    if (!element || !IsResizable(*element)) {
        return false;
    }
    const GraphicFieldDefinition& definition = *GraphicDefinitionOf(*element);
    if (height < definition.minHeight || height > definition.maxHeight ||
        element->top + height > kPageHeight) {
        return false;
    }
    // The mirror of the width edit: the new height must also fit as a width. At left 180 a height
    // of 70 would end at 250 and is refused.
    if (definition.square) {
        if (height < definition.minWidth || height > definition.maxWidth ||
            element->left + height > kPageWidth) {
            return false;
        }
        return Resize(name, height, height);
    }
    return Resize(name, element->width, height);
}

// Works on any class of element, and unlike the option edits it does not move a field that has
// grown past an edge.
bool Page::SetAttributeDigit(const QString& name, int position, int digit) {
    const int index = IndexOf(name);
    if (index < 0) {
        return false;
    }
    Element element = mElements[index];
    if (!WriteAttributeDigit(element, position, digit)) {
        return false;
    }
    FitDataField(element);
    Replace(index, element);
    return true;
}

// The common path of the four option edits. All digits, the size and the position change in one
// copy, so the views hear of a single change.
bool Page::SetDataOption(const QString& name, int position, int digit, bool keepInside) {
    const int index = IndexOf(name);
    if (index < 0 || ClassOf(mElements[index]) != ElementClass::DataField) {
        return false;
    }
    Element element = mElements[index];
    if (!WriteAttributeDigit(element, position, digit)) {
        return false;
    }
    // Without a border there is nothing to hold a legend or a black background.
    if (position == kBorderPosition && digit == kBorderNone) {
        WriteAttributeDigit(element, kLabelPosition, kLabelNone);
        WriteAttributeDigit(element, kReversePosition, 0);
    }
    // The size is worked out after the legend digit may have been cleared, because border and
    // legend both count in it. Turning on a border without a legend takes a four-digit field of
    // size code 6 from 53 x 24 to 59 x 30, so at left 187 it moves to 181.
    FitDataField(element);
    if (keepInside) {
        KeepRightBottomInside(element);
    }
    Replace(index, element);
    return true;
}

bool Page::SetDigitSize(const QString& name, DigitSize size) {
    const Element* element = Find(name);
    // The size code depends on the field's kind as well as on the wanted size, so the element is
    // looked up first; an unknown name stops here.
    return element &&
           SetDataOption(name, kSizeCodePosition, SizeCodeFor(element->kind, size), true);
}

bool Page::SetReverse(const QString& name, bool reverse) {
    // The reverse flag never changes the size, so the field stays where it is.
    return SetDataOption(name, kReversePosition, reverse ? 1 : 0, false);
}

bool Page::SetBorder(const QString& name, int borderStyle) {
    return SetDataOption(name, kBorderPosition, borderStyle, true);
}

bool Page::SetLabelPosition(const QString& name, int labelPosition) {
    return SetDataOption(name, kLabelPosition, labelPosition, true);
}

bool Page::SetFreeText(const QString& name, int textSize, int textColour, const QByteArray& text,
                       QSize size) {
    const int index = IndexOf(name);
    if (index < 0 || ClassOf(mElements[index]) != ElementClass::FreeText) {
        return false;
    }
    Element element = mElements[index];
    // The whole attribute string is rebuilt from the new values, and the size is taken from the
    // caller without measuring. A label at left 200 whose new text is 60 wide moves to 180.
    element.attributes = FreeTextAttributes(textSize, textColour, text);
    element.width = size.width();
    element.height = size.height();
    KeepRightBottomInside(element);
    Replace(index, element);
    return true;
}

} // namespace zel
