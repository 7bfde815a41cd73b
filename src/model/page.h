#pragma once

// The page being designed: its elements in stacking order and the operations on them, nothing
// else (what is selected and whether the page is saved belong to the document that edits it).
// Every change of a page goes through the operations below, and each one tells the views through
// a signal.

#include "model/element.h"

#include <QList>
#include <QObject>
#include <QString>

namespace zel {

class Page : public QObject {
    Q_OBJECT

public:
    static constexpr int kMaxFields = 99; // field numbers 1..99
    static constexpr int kMaxLabels = 20; // label numbers 1..20

    explicit Page(QObject* parent = nullptr);

    // The elements in stacking order: first at the bottom, last on top.
    const QList<Element>& Elements() const { return mElements; }
    bool IsEmpty() const { return mElements.isEmpty(); }

    // The element with this name, or nullptr. The pointer stays valid until the page next
    // changes.
    const Element* Find(const QString& name) const;

    // Lowest field number (1..99) / label number (1..20) no element uses; 0 when all are used.
    int NextFreeFieldNumber() const;
    int NextFreeLabelNumber() const;

    // False when an element of the page has this field kind. Free text labels never match.
    bool IsKindFree(int kind) const;

    // Puts the element on top. Refused (false, nothing changes) when its name is no field name
    // AF01..AF99 or label name AT01..AT20, or is already in use. The page rules (limits, one
    // field per kind) are the caller's: see CreateFromPalette.
    bool Add(const Element& element);
    // Removes the element. False when there is no such element.
    bool Remove(const QString& name);
    // Moves the element to the top / bottom of the stacking order. False when there is no such
    // element.
    bool BringToFront(const QString& name);
    bool SendToBack(const QString& name);
    // Removes every element (one Cleared, no ElementRemoved).
    void Clear();
    // Makes the page hold exactly `elements`, in their order, and tells the views only what
    // differs: ElementRemoved, ElementChanged and ElementAdded per element, OrderChanged when the
    // stacking order differs from what those leave. Refused (false, nothing changes) when a name
    // is no element name or comes twice. Undo and redo put a recorded page back this way.
    bool SetElements(const QList<Element>& elements);

    // Element edits. Each returns false, changing nothing, when there is no such element or the
    // edit is refused as described.

    // Moves to (left, top) without clamping (an element may be dragged past an edge). An axis
    // that the element's definition fixes keeps its fixed value.
    bool MoveTo(const QString& name, int left, int top);
    // Moves by (dx, dy) pixels, likewise without clamping and keeping fixed axes.
    bool MoveBy(const QString& name, int dx, int dy);
    // Brings the element back inside the page, in this order: left < 0 becomes 0, a right edge
    // past 240 moves left to 240 - width, top < 0 becomes 0, a bottom edge past 320 moves top to
    // 320 - height. An axis the definition fixes keeps its fixed value.
    bool KeepInside(const QString& name);
    // Position edits of the property panel: refused when left + width would pass 240 (top +
    // height pass 320), when the value is negative, or when the axis is fixed.
    bool SetLeftWithinPage(const QString& name, int left);
    bool SetTopWithinPage(const QString& name, int top);

    // Size of a resizable graphic field (a definition with a default width and height: the map
    // and the thermal assistant); refused for every other element. Sizes below 0 become 0.
    bool Resize(const QString& name, int width, int height);
    // A step of a resize gesture: width grows by dx and height by dy, or becomes the new width
    // when the definition is square. The size is not limited during the gesture.
    bool ResizeBy(const QString& name, int dx, int dy);
    // The end of a resize gesture: width and height are brought within the definition's limits,
    // then cut so that the field ends at the right and bottom page edges.
    bool FinishResize(const QString& name);
    // Size edits of the property panel, with N the new value: a square field becomes N x N, the
    // map changes only the edited side. Refused when the new size would pass the right or
    // bottom page edge or lies outside the definition's limits, and for fields that cannot be
    // resized.
    bool SetWidthWithinPage(const QString& name, int width);
    bool SetHeightWithinPage(const QString& name, int height);

    // Writes one digit (0..9) at 1-based `position` of the attribute string; a data field then
    // takes the size ComputeFieldGeometry gives for its new digits. Refused for a position
    // outside the string.
    bool SetAttributeDigit(const QString& name, int position, int digit);

    // Option edits of a data field (refused for other elements), as the property panel makes
    // them: the digit is written, the field is resized and, for size, border and label, moved
    // back inside the page where its new size would pass the right or bottom edge. Border style
    // none also turns the legend and the reversed colours off.
    bool SetDigitSize(const QString& name, DigitSize size);
    bool SetReverse(const QString& name, bool reverse);
    bool SetBorder(const QString& name, int borderStyle);
    bool SetLabelPosition(const QString& name, int labelPosition);

    // A free text label's new text, text size and text colour (refused for other elements), with
    // `size` the size its text measures. Where the new size would pass the right or bottom page
    // edge the label moves left (up) until it ends there. The text's rules are the caller's: see
    // FreeTextRefusal.
    bool SetFreeText(const QString& name, int textSize, int textColour, const QByteArray& text,
                     QSize size);

signals:
    void ElementAdded(const QString& name);
    // Position, size or attributes of the element changed.
    void ElementChanged(const QString& name);
    void ElementRemoved(const QString& name);
    void OrderChanged();
    // Every element is gone (sent instead of one ElementRemoved per element).
    void Cleared();

private:
    int IndexOf(const QString& name) const;
    // Applies a new state of the element at `index` and tells the views if anything changed.
    void Replace(int index, const Element& element);
    bool SetDataOption(const QString& name, int position, int digit, bool keepInside);

    QList<Element> mElements;
};

} // namespace zel
