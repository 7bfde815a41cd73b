/*
 * Derives what the property panel shows, and which numbers it accepts, from elements and their
 * catalogue definitions. PanelStateFor starts with the editors disabled and opens what the
 * element's class and definition allow; PanelStateForSelection builds one such state for each
 * element it finds and merges them. AcceptedValues narrows the ranges of PanelStateFor by the
 * page's edges, so a change to those ranges reaches the limits too. Nothing is kept between calls.
 */
#include "editing/panel_rules.h"

#include <QCoreApplication>
#include <algorithm>

namespace zel {

namespace {

// Keeps the two flags opposite for a single element. The merged width and height of several
// elements have both flags false, so one cannot be derived from the other in general.
void SetFree(NumberEditorState& editor, bool free) {
    editor.enabled = free;
    editor.fixed = !free;
}

} // namespace

int SizeChoiceItem(int sizeCode) {
    switch (DigitSizeOf(sizeCode)) {
    case DigitSize::Px48:
        return 1;
    case DigitSize::Px72:
        return 2;
    case DigitSize::Normal:
        break;
    }
    return 0;
}

// Any item other than 1 or 2, -1 included, gives the normal size.
DigitSize SizeForChoiceItem(int item) {
    return item == 1 ? DigitSize::Px48 : item == 2 ? DigitSize::Px72 : DigitSize::Normal;
}

PanelState PanelStateFor(const Element& element, const Report& report) {
    PanelState state;
    state.name = element.name;
    // The braces fill enabled, fixed, value, minimum and maximum in that order. A missing
    // definition below breaks out early and leaves exactly this closed state.
    state.x = {false, true, element.left, 0, kPageWidth};
    state.y = {false, true, element.top, 0, kPageHeight};
    state.width = {false, true, element.width, 0, kPageWidth};
    state.height = {false, true, element.height, 0, kPageHeight};

    switch (ClassOf(element)) {
    case ElementClass::FreeText: {
        // A label moves freely; its size is its text's, which changes with its text and text size.
        SetFree(state.x, true);
        SetFree(state.y, true);
        state.freeText = true;
        state.text = {true, QString::fromUtf8(TextOf(element))};
        const int textSize = TextSizeOf(element);
        // A size outside 0 to 2 matches no item, so the editor stays enabled with nothing chosen.
        state.textSize = {true, textSize >= 0 && textSize <= 2 ? textSize : -1};
        state.textColour = {true, TextColourChoiceItem(TextColourOf(element))};
        break;
    }
    case ElementClass::GraphicField: {
        // The kind alone does not settle the definition of a graphic field: the first character of
        // its attributes takes part in the lookup.
        const auto index = FindGraphicDefinition(element.kind, element.attributes.left(1), report);
        if (!index) {
            break;
        }
        const GraphicFieldDefinition& definition = kGraphicFields[*index];
        // A fixed-size definition has no range (0 to 0); its editors keep the page's range so
        // that they can show the field's own size.
        if (definition.maxWidth > 0) {
            state.width.minimum = definition.minWidth;
            state.width.maximum = definition.maxWidth;
        }
        if (definition.maxHeight > 0) {
            state.height.minimum = definition.minHeight;
            state.height.maximum = definition.maxHeight;
        }
        SetFree(state.x, definition.fixedLeft == kFreePosition);
        SetFree(state.y, definition.fixedTop == kFreePosition);
        // A default size of 0 marks a side that cannot be edited. SizeEditable makes the same
        // test, so the two must change together.
        SetFree(state.width, definition.defaultWidth != 0);
        SetFree(state.height, definition.defaultHeight != 0);
        break;
    }
    case ElementClass::DataField: {
        const auto index = FindDataDefinition(element.kind, report);
        if (!index) {
            break;
        }
        const DataFieldDefinition& definition = kDataFields[*index];
        const DataFieldDigits digits = DataDigitsOf(element);
        SetFree(state.x, definition.fixedLeft == kFreePosition);
        SetFree(state.y, definition.fixedTop == kFreePosition);
        // The definition decides whether an option is enabled, the element's own digits decide its
        // value; an option that is not allowed therefore still shows what the element holds.
        state.reverse = {definition.reverseAllowed != 0, digits.reverse > 0};
        state.border = {definition.borderAllowed != 0, digits.border};
        state.label = {definition.labelAllowed != 0, digits.label};
        state.size = {definition.sizeAllowed != 0, SizeChoiceItem(digits.sizeCode)};
        // Border rule: without a border a data field has neither legend nor reversed colours.
        // With one, the two editors open where the definition allows them at all (the wind
        // field has no side legend or reversed glyphs, a reversed time field shows no value).
        if (state.border.item == kBorderNone) {
            state.label = {false, kLabelNone};
            state.reverse = {false, false};
        }
        break;
    }
    }
    return state;
}

int TextColourChoiceItem(int textColour) {
    return textColour == 0 ? 0 : textColour == 3 ? 1 : -1;
}

// Everything but item 1 becomes colour 0. A colour without an item, such as 5, turns into -1 and
// from there into 0, so it does not survive the way there and back.
int TextColourForChoiceItem(int item) {
    return item == 1 ? 3 : 0;
}

QRect SelectionBox(const Page& page, const QStringList& names) {
    QRect box;
    for (const QString& name : names) {
        if (const Element* element = page.Find(name)) {
            // Uniting with a null rectangle gives the other one, so the first element sets the box
            // and the origin is not drawn into it. Names not on the page are skipped.
            box |= element->Box();
        }
    }
    return box;
}

PanelState PanelStateForSelection(const Page& page, const QStringList& names,
                                  const QString& current, const Report& report) {
    QList<PanelState> states;
    const Element* currentElement = page.Find(current);
    for (const QString& name : names) {
        if (const Element* element = page.Find(name)) {
            // Only the current element's lookup gets the caller's report, so the other elements do
            // not each bring up a message of their own.
            states.append(PanelStateFor(*element, name == current ? report : Report()));
        }
    }
    // This counts the elements found, not the names: two names of which one is not on the page
    // show as a single element.
    if (states.size() <= 1) {
        return currentElement     ? PanelStateFor(*currentElement, report)
               : states.isEmpty() ? PanelState()
                                  : states.front();
    }
    PanelState state;
    state.name = QCoreApplication::translate("PanelRules", "%1 elements (%2)")
                     .arg(states.size())
                     .arg(current);
    // The box moves as one, so an axis is free only where it is free for every element.
    const QRect box = SelectionBox(page, names);
    // At least two states exist here, so all_of cannot come out true merely because the list is
    // empty.
    const auto allFree = [&states](NumberEditorState PanelState::*number) {
        return std::all_of(states.cbegin(), states.cend(),
                           [number](const PanelState& one) { return (one.*number).enabled; });
    };
    const bool xFree = allFree(&PanelState::x);
    const bool yFree = allFree(&PanelState::y);
    // The maximum grows with the box's position, so a box that starts beyond the page's right edge
    // still shows its true value instead of one cut to the range.
    state.x = {xFree, !xFree, box.left(), 0, std::max(kPageWidth, box.left())};
    state.y = {yFree, !yFree, box.top(), 0, std::max(kPageHeight, box.top())};
    // The box's size only follows from where the elements stand: shown, not edited.
    state.width = {false, false, box.width(), 0, std::max(kPageWidth, box.width())};
    state.height = {false, false, box.height(), 0, std::max(kPageHeight, box.height())};

    // An option: enabled where any element offers it, with the value those that offer it share
    // (where none does, the value every element shows), else none.
    const auto choice = [&states](ChoiceEditorState PanelState::*option) {
        ChoiceEditorState shown;
        shown.enabled =
            std::any_of(states.cbegin(), states.cend(),
                        [option](const PanelState& one) { return (one.*option).enabled; });
        bool first = true;
        for (const PanelState& one : states) {
            // Elements without the option are left out once any element offers it: items 2 and 2
            // from those that offer it and 0 from one that does not give 2.
            if (shown.enabled && !(one.*option).enabled) {
                continue;
            }
            if (first) {
                shown.item = (one.*option).item;
                first = false;
            } else if ((one.*option).item != shown.item) {
                // Once the items differ, the result stays at -1: for items 1, 2, 1 the last is
                // compared with -1, not with the first, and differs again.
                shown.item = -1;
            }
        }
        return shown;
    };
    state.border = choice(&PanelState::border);
    state.label = choice(&PanelState::label);
    state.size = choice(&PanelState::size);
    state.textSize = choice(&PanelState::textSize);
    state.textColour = choice(&PanelState::textColour);

    state.reverse.enabled = std::any_of(states.cbegin(), states.cend(),
                                        [](const PanelState& one) { return one.reverse.enabled; });
    int checked = 0;
    int counted = 0;
    for (const PanelState& one : states) {
        // The same rule as for the choices. One checked and one unchecked element that offer the
        // option, plus one that does not, give counted 2 and checked 1, which shows as mixed.
        if (!state.reverse.enabled || one.reverse.enabled) {
            ++counted;
            checked += one.reverse.checked ? 1 : 0;
        }
    }
    // counted is at least 1, since either some element offers the option or all of them are
    // counted; 0 == 0 cannot tick the box.
    state.reverse.checked = checked == counted;
    state.reverse.mixed = checked > 0 && checked < counted;

    state.freeText = std::all_of(states.cbegin(), states.cend(),
                                 [](const PanelState& one) { return one.freeText; });
    // One text box cannot show several texts.
    state.text = {false, QString()};
    return state;
}

NumberLimits AcceptedSelectionValues(const Page& page, const QStringList& names,
                                     PanelNumber number) {
    const QRect box = SelectionBox(page, names);
    switch (number) {
    case PanelNumber::X:
        // The whole box must fit, so its width comes off the page's. A box wider than the page
        // makes the maximum negative, and no value is accepted.
        return {0, kPageWidth - box.width()};
    case PanelNumber::Y:
        return {0, kPageHeight - box.height()};
    case PanelNumber::Width:
    case PanelNumber::Height:
        break;
    }
    // The minimum above the maximum is an empty range: the size of a selection takes no value.
    return {1, 0};
}

// The limits for X depend on the present width and those for the width on the present left edge,
// so they must be asked for again after each change to the element.
NumberLimits AcceptedValues(const Element& element, PanelNumber number) {
    const PanelState state = PanelStateFor(element);
    const int widthRoom = kPageWidth - element.left;
    const int heightRoom = kPageHeight - element.top;
    switch (number) {
    case PanelNumber::X:
        return {state.x.minimum, std::min(state.x.maximum, kPageWidth - element.width)};
    case PanelNumber::Y:
        return {state.y.minimum, std::min(state.y.maximum, kPageHeight - element.height)};
    case PanelNumber::Width:
    case PanelNumber::Height:
        break;
    }
    const GraphicFieldDefinition* definition = GraphicDefinitionOf(element);
    // With ranges of 50 to 300 and 40 to 250 and room for 200 by 400, both editors accept 50 to
    // 200.
    if (definition && definition->square) {
        // One side makes both: each must fit its range and its room.
        return {std::max(state.width.minimum, state.height.minimum),
                std::min({state.width.maximum, state.height.maximum, widthRoom, heightRoom})};
    }
    if (number == PanelNumber::Width) {
        return {state.width.minimum, std::min(state.width.maximum, widthRoom)};
    }
    return {state.height.minimum, std::min(state.height.maximum, heightRoom)};
}

bool SizeEditable(const Element& element, bool width) {
    if (ClassOf(element) != ElementClass::GraphicField) {
        return false;
    }
    const GraphicFieldDefinition* definition = GraphicDefinitionOf(element);
    return definition && (width ? definition->defaultWidth : definition->defaultHeight) != 0;
}

} // namespace zel
