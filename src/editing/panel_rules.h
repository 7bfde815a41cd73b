#pragma once

// What the property panel shows and allows for an element, as plain data: which editors are
// enabled, their values and ranges, "Fixed" beside a position or size the element cannot change,
// and the border rule. An editor that is disabled still shows the element's own value, or no
// choice at all where the element has no such option.

#include "model/catalogue.h"
#include "model/element.h"
#include "model/page.h"

#include <QRect>
#include <QString>
#include <QStringList>

namespace zel {

struct NumberEditorState {
    bool enabled = false;
    bool fixed = true; // "Fixed" shows beside the editor
    int value = 0;
    int minimum = 0;
    int maximum = 0;
};

struct CheckEditorState {
    bool enabled = false;
    bool checked = false;
    bool mixed = false; // several elements differ: shown partially checked
};

struct TextEditorState {
    bool enabled = false;
    QString text;
};

struct ChoiceEditorState {
    bool enabled = false;
    int item = -1; // -1: no item chosen (or, for several elements, they differ)
};

struct PanelState {
    QString name;
    NumberEditorState x, y, width, height;
    CheckEditorState reverse;
    ChoiceEditorState border, label, size;
    // Every element shown is a free text label: the panel shows a label's editors (its text, its
    // text size and colour) where a data field's options stand.
    bool freeText = false;
    TextEditorState text;
    ChoiceEditorState textSize, textColour;
};

// The items of the size choice: "Normal", "48 px", "72 px".
int SizeChoiceItem(int sizeCode);
DigitSize SizeForChoiceItem(int item);

// The items of a free text label's colour choice: "Black" (text colour 0), "Grey" (3). The items
// of its size choice are its text sizes 0, 1, 2.
int TextColourChoiceItem(int textColour);
int TextColourForChoiceItem(int item);

// The panel for a selected element. `report` shows a definition lookup's message; an element
// whose definition is missing shows its name, position and size with every editor disabled.
PanelState PanelStateFor(const Element& element, const Report& report = {});

// The panel for the selected elements (`names`, `current` the one named among them). One
// element shows as PanelStateFor. Several show how many, with the current one named; their
// selection's box (the smallest rectangle holding every one) in the position and size editors,
// X and Y enabled where every one is free on that axis (they then move together), width and
// height disabled; an option enabled where any one offers it, showing the value they share or,
// where those that offer it differ, none (the check box partially checked).
PanelState PanelStateForSelection(const Page& page, const QStringList& names,
                                  const QString& current, const Report& report = {});

// The box of the elements named, in page pixels; empty when none is on the page.
QRect SelectionBox(const Page& page, const QStringList& names);

// The position and size editors.
enum class PanelNumber { X, Y, Width, Height };

struct NumberLimits {
    int minimum = 0;
    int maximum = 0; // below minimum: no value fits where the element stands
    bool operator==(const NumberLimits&) const = default;
};

// The values an editor accepts for the element where it stands now: the editor's range narrowed
// by the page's edges (for a square field, by both of them).
NumberLimits AcceptedValues(const Element& element, PanelNumber number);

// The values the X or Y editor accepts for several elements where they stand now: those that
// keep their box on the page.
NumberLimits AcceptedSelectionValues(const Page& page, const QStringList& names,
                                     PanelNumber number);

// Whether the width (or height) editor acts on the element at all: only a graphic field whose
// definition gives it a default size on that side (the map and the thermal assistant).
bool SizeEditable(const Element& element, bool width);

} // namespace zel
