#include "editing/panel_rules.h"

#include <algorithm>

namespace zel {

namespace {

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

DigitSize SizeForChoiceItem(int item) {
    return item == 1 ? DigitSize::Px48 : item == 2 ? DigitSize::Px72 : DigitSize::Normal;
}

PanelState PanelStateFor(const Element& element, const Report& report) {
    PanelState state;
    state.name = element.name;
    state.x = {false, true, element.left, 0, kPageWidth};
    state.y = {false, true, element.top, 0, kPageHeight};
    state.width = {false, true, element.width, 0, kPageWidth};
    state.height = {false, true, element.height, 0, kPageHeight};

    switch (ClassOf(element)) {
    case ElementClass::FreeText:
        // A label moves freely; its size is its text's.
        SetFree(state.x, true);
        SetFree(state.y, true);
        break;
    case ElementClass::GraphicField: {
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
