#pragma once

// What the property panel shows and allows for an element, as plain data: which editors are
// enabled, their values and ranges, "Fixed" beside a position or size the element cannot change,
// and the border rule. An editor that is disabled still shows the element's own value, or no
// choice at all where the element has no such option.

#include "model/catalogue.h"
#include "model/element.h"

#include <QString>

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
};

struct ChoiceEditorState {
    bool enabled = false;
    int item = -1; // -1: no item chosen
};

struct PanelState {
    QString name;
    NumberEditorState x, y, width, height;
    CheckEditorState reverse;
    ChoiceEditorState border, label, size;
};

// The items of the size choice: "Normal", "48 px", "72 px".
int SizeChoiceItem(int sizeCode);
DigitSize SizeForChoiceItem(int item);

// The panel for a selected element. `report` shows a definition lookup's message; an element
// whose definition is missing shows its name, position and size with every editor disabled.
PanelState PanelStateFor(const Element& element, const Report& report = {});

// The position and size editors.
enum class PanelNumber { X, Y, Width, Height };

struct NumberLimits {
    int minimum = 0;
    int maximum = 0; // below minimum: no value fits where the element stands
};

// The values an editor accepts for the element where it stands now: the editor's range narrowed
// by the page's edges (for a square field, by both of them).
NumberLimits AcceptedValues(const Element& element, PanelNumber number);

// Whether the width (or height) editor acts on the element at all: only a graphic field whose
// definition gives it a default size on that side (the map and the thermal assistant).
bool SizeEditable(const Element& element, bool width);

} // namespace zel
