/*
 * Ties each command to one constant row that holds its texts, scope and keys, all fixed at compile
 * time. A caller goes from a Command to its row with EntryOf, then to usable keys with
 * CommandKeys, which merges the platform's bindings with the row's own and drops those that mean
 * something else in the row's scope. Texts are stored in English and marked for the catalogues, so
 * they have to be translated when shown. Pointer gestures stand in a second table, joined to the
 * first by the group's name alone.
 */
#pragma once

// The designer's commands as data: for each its action's name, its text, the keys that run it,
// where those keys work and how the keys window lists it. The window makes one action per row;
// menus, buttons, the canvas, the palette's search box and the keys window all use those actions,
// so a key is written here and nowhere else.

#include "editing/arrange.h"

#include <QKeyCombination>
#include <QKeySequence>
#include <QList>
#include <QtGlobal>
#include <array>
#include <optional>

namespace zel {

// A new command needs a row in kCommands as well, since EntryOf has no answer without one. The
// order here is free: rows are found by comparing commands, not by index, and LogMenu already
// stands elsewhere in the table than it does here.
enum class Command {
    // Has no row, so it must not be passed to EntryOf, which would run into Q_UNREACHABLE.
    None,
    // Ctrl+Z is the row's own key, with no platform binding asked for, so it is the same on each
    // desktop.
    Undo,
    // Two keys: Ctrl+Shift+Z comes first and is the one menus show, Ctrl+Y is the second.
    Redo,
    // Bound on the canvas alone, so the Delete key keeps its usual meaning while a number box has
    // the keyboard.
    Delete,
    EditLabel,
    // One command for all four arrow keys. The row does not say which way to move, so the
    // direction has to come from the key pressed.
    Nudge,
    // The same arrows with Shift. Like Nudge it fills all four key slots; a fifth key would need a
    // larger array in CommandEntry.
    NudgeFar,
    // Its row has no keys of its own and takes whatever the platform binds to "select all".
    SelectAll,
    // Escape on the canvas. LeaveSearch uses the same key in the search box, and the scope tells
    // them apart.
    SelectNone,
    SelectNext,
    SelectPrevious,
    // This and the next seven are the commands ArrangementOf turns into an Arrangement. The four
    // edges lie on Alt with A, D, W and S, placed like left, right, up and down.
    AlignLeft,
    AlignRight,
    AlignTop,
    AlignBottom,
    // Changes x: the boxes move sideways until their centres share one vertical line. With a
    // single box that line is the middle of the page.
    AlignHorizontalCentres,
    AlignVerticalCentres,
    // Alt+Shift+H, the key for horizontal centres with Shift added; the vertical pair does the
    // same with V. Fewer than three free boxes leave everything in place.
    DistributeHorizontally,
    DistributeVertically,
    // Reached without a key, as is SendToBack: the scope is None, and group and keys-window line
    // are null.
    BringToFront,
    SendToBack,
    // The Menu key, or Shift+F10 for keyboards that lack it.
    ElementMenu,
    // Shares both keys with ElementMenu; they do not clash because this one belongs to the log's
    // scope.
    LogMenu,
    // Ctrl+Equal is listed beside Ctrl+Plus because on many layouts plus is typed with Shift on
    // the equals key.
    ZoomIn,
    ZoomOut,
    ZoomReset,
    // The zoom itself is what FitZoom works out, which falls back to 1x when the page does not
    // fit.
    ZoomFit,
    // The one row that sets checkable, because its action shows a state, on or off, and not just a
    // deed.
    Grid,
    // F1, and the one row with Qt::WindowShortcut, so the list opens wherever the focus is in the
    // window.
    ShowKeys,
    // Copy, Cut and Paste name only the platform's standard keys, which may be several, such as
    // Ctrl+C and Ctrl+Insert.
    Copy,
    // Where the platform also cuts with Shift+Delete, CommandKeys leaves that key out, since on
    // the canvas it stands for Delete.
    Cut,
    // Clipboard text that is not page JSON is passed over without a message; page JSON that breaks
    // a rule is refused with one.
    Paste,
    // Works on free text labels alone; DuplicateRefusal gives the words for any other selection.
    Duplicate,
    // Scope Window, unlike the four search commands after it: it is what brings the user to the
    // search box, so it cannot wait for the box to have the keyboard.
    SearchPalette,
    // Up and Down here choose among the matches, while on the canvas the same keys are Nudge.
    PreviousMatch,
    NextMatch,
    // Return and Enter are two keys to Qt, the main one and the number pad's, so both are listed.
    PlaceMatch,
    LeaveSearch,
    Open,
    Save,
    // Ctrl+Shift+S is given as an own key; Open and Save use the platform's.
    SaveAs,
    // Has neither key nor keys-window line, so it is run from a menu or button.
    Clear,
    // Ctrl+PageUp and Ctrl+PageDown belong to the whole designer tab, so turning pages does not
    // need the canvas to have the keyboard.
    PreviousPage,
    NextPage,
    // From here to the end no command has a key, and CommandKeys returns an empty list for each.
    NewSet,
    StarterSet,
    NewPage,
    AddPageFromFile,
    AddStarterPage,
    RemovePage,
    PrintSheet,
    SaveSheet,
    UploadSet,
    // Its action is called "startAction", without the word "upload". Object names are not always
    // formed from the enumerator, so take them from the row.
    StartUpload,
    AbortUpload,
};

// Where a command's keys work.
enum class KeyScope {
    // Scopes let one key serve several commands, one in each place. CommandOfKey is asked with
    // scope and key together, so a key must be unique within its scope but not across the table.
    None,          // no key: a menu entry or a button only
    Window,        // anywhere in the main window
    // Rows with this scope carry Qt::WidgetWithChildrenShortcut, which is what makes the keys work
    // from any child widget of the tab.
    DesignerTab,   // wherever the focus is on the designer tab, number boxes included
    // Rows with this scope carry Qt::WidgetShortcut, so the keys do nothing while another widget
    // has the focus.
    Canvas,        // while the canvas has the keyboard: its select/move tool takes them
    PaletteSearch, // while the palette's search box has the keyboard
    Log,           // while the uploader's log has the keyboard
};

// A plain aggregate, filled by position in kCommands: moving or inserting a field means changing
// each row. Its members are constants and pointers to string literals, so the table needs no
// set-up at run time and owns no memory.
struct CommandEntry {
    // Must be unique in the table, as EntryOf stops at the first match.
    Command command;
    // Not marked for translation: code looks actions up by it, so it has to stay the same in any
    // language.
    const char* name;  // its action's object name
    // Rows of a group need not be neighbours: "Edit" comes back with ElementMenu after the
    // "Arrange" rows.
    const char* group; // its group in the keys window; null for a command without keys
    // The English source, which is also the key into the catalogue; changing a letter loses its
    // translations until they are made anew.
    const char* text;  // in menus and on buttons
    // Null exactly where group is null, so testing one of them is enough before listing a row.
    const char* does;  // its line in the keys window
    // Has to fit the context below: this one decides which keys CommandKeys keeps, the context
    // decides where Qt lets a shortcut fire.
    KeyScope scope;
    // Window, designer tab and log keys are the actions' own shortcuts, in this context; the
    // canvas and the search box hand their keys to the action themselves.
    Qt::ShortcutContext context;
    // The platform's keys for it (its copy key, say), listed before the keys of its own.
    QKeySequence::StandardKey standard;
    // Its own keys; menus show the first key of all.
    std::array<QKeyCombination, 4> keys;
    // Comes last and has a default, so rows that are not switches can leave it out.
    bool checkable = false;
};

// The catalogues' tool reads ZEL_COMMAND_TEXT as QT_TR_NOOP (translations/CMakeLists.txt), which
// files the texts of these namespace-level tables under the namespace's name.
inline constexpr char kCommandTextContext[] = "zel";
// QT_TRANSLATE_NOOP yields the text unchanged, so it can stand in a constexpr table; the lookup
// happens later, with kCommandTextContext. The context is spelled out again because the extracting
// tool reads source text and cannot follow a constant. The two must stay equal, or texts are filed
// under one name and sought under another.
#define ZEL_COMMAND_TEXT(text) QT_TRANSLATE_NOOP("zel", text)

// Every command, grouped as the keys window lists them.
// clang-format off
inline constexpr CommandEntry kCommands[] = {
    {Command::Undo, "undoAction", "Edit", ZEL_COMMAND_TEXT("Undo"),
     ZEL_COMMAND_TEXT("Undo the last change"), KeyScope::DesignerTab,
     Qt::WidgetWithChildrenShortcut, QKeySequence::UnknownKey, {Qt::ControlModifier | Qt::Key_Z}},
    {Command::Redo, "redoAction", "Edit", ZEL_COMMAND_TEXT("Redo"), ZEL_COMMAND_TEXT("Redo"),
     KeyScope::DesignerTab, Qt::WidgetWithChildrenShortcut, QKeySequence::UnknownKey,
     {Qt::ControlModifier | Qt::ShiftModifier | Qt::Key_Z, Qt::ControlModifier | Qt::Key_Y}},
    {Command::Delete, "deleteAction", "Edit", ZEL_COMMAND_TEXT("Delete"),
     ZEL_COMMAND_TEXT("Delete the selected elements"), KeyScope::Canvas, Qt::WidgetShortcut,
     QKeySequence::UnknownKey, {QKeyCombination(Qt::Key_Delete)}},
    {Command::EditLabel, "editLabelAction", "Edit", ZEL_COMMAND_TEXT("Edit text…"),
     ZEL_COMMAND_TEXT("Change the text of the selected free text label (or double-click it)"),
     KeyScope::Canvas, Qt::WidgetShortcut, QKeySequence::UnknownKey,
     {QKeyCombination(Qt::Key_F2)}},
    {Command::Nudge, "nudgeAction", "Edit", ZEL_COMMAND_TEXT("Move"),
     ZEL_COMMAND_TEXT("Move the selected elements one pixel"), KeyScope::Canvas,
     Qt::WidgetShortcut, QKeySequence::UnknownKey,
     {QKeyCombination(Qt::Key_Left), QKeyCombination(Qt::Key_Right), QKeyCombination(Qt::Key_Up),
      QKeyCombination(Qt::Key_Down)}},
    {Command::NudgeFar, "nudgeFarAction", "Edit", ZEL_COMMAND_TEXT("Move far"),
     ZEL_COMMAND_TEXT("Move them ten pixels (to the next grid line while the grid shows)"),
     KeyScope::Canvas, Qt::WidgetShortcut, QKeySequence::UnknownKey,
     {Qt::ShiftModifier | Qt::Key_Left, Qt::ShiftModifier | Qt::Key_Right,
      Qt::ShiftModifier | Qt::Key_Up, Qt::ShiftModifier | Qt::Key_Down}},
    {Command::SelectAll, "selectAllAction", "Select", ZEL_COMMAND_TEXT("Select all"),
     ZEL_COMMAND_TEXT("Select all elements"), KeyScope::Canvas, Qt::WidgetShortcut,
     QKeySequence::SelectAll, {}},
    {Command::SelectNone, "selectNoneAction", "Select", ZEL_COMMAND_TEXT("Select none"),
     ZEL_COMMAND_TEXT("Select none"), KeyScope::Canvas, Qt::WidgetShortcut,
     QKeySequence::UnknownKey, {QKeyCombination(Qt::Key_Escape)}},
    {Command::SelectNext, "selectNextAction", "Select", ZEL_COMMAND_TEXT("Select next"),
     ZEL_COMMAND_TEXT("Select the next element"), KeyScope::Canvas, Qt::WidgetShortcut,
     QKeySequence::UnknownKey, {QKeyCombination(Qt::Key_Tab)}},
    {Command::SelectPrevious, "selectPreviousAction", "Select", ZEL_COMMAND_TEXT("Select previous"),
     ZEL_COMMAND_TEXT("Select the previous element"), KeyScope::Canvas, Qt::WidgetShortcut,
     QKeySequence::UnknownKey, {Qt::ShiftModifier | Qt::Key_Tab}},
    {Command::AlignLeft, "alignLeftAction", "Arrange", ZEL_COMMAND_TEXT("Align left edges"),
     ZEL_COMMAND_TEXT("Align left edges"), KeyScope::Canvas, Qt::WidgetShortcut,
     QKeySequence::UnknownKey, {Qt::AltModifier | Qt::Key_A}},
    {Command::AlignRight, "alignRightAction", "Arrange", ZEL_COMMAND_TEXT("Align right edges"),
     ZEL_COMMAND_TEXT("Align right edges"), KeyScope::Canvas, Qt::WidgetShortcut,
     QKeySequence::UnknownKey, {Qt::AltModifier | Qt::Key_D}},
    {Command::AlignTop, "alignTopAction", "Arrange", ZEL_COMMAND_TEXT("Align top edges"),
     ZEL_COMMAND_TEXT("Align top edges"), KeyScope::Canvas, Qt::WidgetShortcut,
     QKeySequence::UnknownKey, {Qt::AltModifier | Qt::Key_W}},
    {Command::AlignBottom, "alignBottomAction", "Arrange", ZEL_COMMAND_TEXT("Align bottom edges"),
     ZEL_COMMAND_TEXT("Align bottom edges"), KeyScope::Canvas, Qt::WidgetShortcut,
     QKeySequence::UnknownKey, {Qt::AltModifier | Qt::Key_S}},
    {Command::AlignHorizontalCentres, "alignHorizontalCentresAction", "Arrange",
     ZEL_COMMAND_TEXT("Align horizontal centres"),
     ZEL_COMMAND_TEXT("Align horizontal centres (one element: centre on the page)"),
     KeyScope::Canvas, Qt::WidgetShortcut, QKeySequence::UnknownKey, {Qt::AltModifier | Qt::Key_H}},
    {Command::AlignVerticalCentres, "alignVerticalCentresAction", "Arrange",
     ZEL_COMMAND_TEXT("Align vertical centres"),
     ZEL_COMMAND_TEXT("Align vertical centres (one element: centre on the page)"),
     KeyScope::Canvas, Qt::WidgetShortcut, QKeySequence::UnknownKey, {Qt::AltModifier | Qt::Key_V}},
    {Command::DistributeHorizontally, "distributeHorizontallyAction", "Arrange",
     ZEL_COMMAND_TEXT("Distribute horizontally"),
     ZEL_COMMAND_TEXT("Distribute horizontally with equal gaps"), KeyScope::Canvas,
     Qt::WidgetShortcut, QKeySequence::UnknownKey,
     {Qt::AltModifier | Qt::ShiftModifier | Qt::Key_H}},
    {Command::DistributeVertically, "distributeVerticallyAction", "Arrange",
     ZEL_COMMAND_TEXT("Distribute vertically"),
     ZEL_COMMAND_TEXT("Distribute vertically with equal gaps"), KeyScope::Canvas,
     Qt::WidgetShortcut, QKeySequence::UnknownKey,
     {Qt::AltModifier | Qt::ShiftModifier | Qt::Key_V}},
    {Command::BringToFront, "bringToFrontAction", nullptr, ZEL_COMMAND_TEXT("Bring to front"),
     nullptr, KeyScope::None, Qt::WidgetShortcut, QKeySequence::UnknownKey, {}},
    {Command::SendToBack, "sendToBackAction", nullptr, ZEL_COMMAND_TEXT("Send to back"), nullptr,
     KeyScope::None, Qt::WidgetShortcut, QKeySequence::UnknownKey, {}},
    {Command::ElementMenu, "elementMenuAction", "Edit", ZEL_COMMAND_TEXT("Menu"),
     ZEL_COMMAND_TEXT("The menu of the selected element (of the page when none is selected)"),
     KeyScope::Canvas, Qt::WidgetShortcut, QKeySequence::UnknownKey,
     {QKeyCombination(Qt::Key_Menu), Qt::ShiftModifier | Qt::Key_F10}},
    {Command::ZoomIn, "zoomInAction", "View", ZEL_COMMAND_TEXT("Zoom in"),
     ZEL_COMMAND_TEXT("Zoom in"), KeyScope::DesignerTab, Qt::WidgetWithChildrenShortcut,
     QKeySequence::UnknownKey,
     {Qt::ControlModifier | Qt::Key_Plus, Qt::ControlModifier | Qt::Key_Equal}},
    {Command::ZoomOut, "zoomOutAction", "View", ZEL_COMMAND_TEXT("Zoom out"),
     ZEL_COMMAND_TEXT("Zoom out"), KeyScope::DesignerTab, Qt::WidgetWithChildrenShortcut,
     QKeySequence::UnknownKey, {Qt::ControlModifier | Qt::Key_Minus}},
    {Command::ZoomReset, "zoomResetAction", "View", ZEL_COMMAND_TEXT("Zoom 1x"),
     ZEL_COMMAND_TEXT("Zoom to 1x"), KeyScope::DesignerTab, Qt::WidgetWithChildrenShortcut,
     QKeySequence::UnknownKey, {Qt::ControlModifier | Qt::Key_0}},
    {Command::ZoomFit, "zoomFitAction", "View", ZEL_COMMAND_TEXT("Fit"),
     ZEL_COMMAND_TEXT("Fit: the largest whole zoom that shows the whole page"),
     KeyScope::DesignerTab, Qt::WidgetWithChildrenShortcut, QKeySequence::UnknownKey,
     {Qt::ControlModifier | Qt::Key_9}},
    {Command::Grid, "gridAction", "View", ZEL_COMMAND_TEXT("Grid"),
     ZEL_COMMAND_TEXT("Show or hide the grid"), KeyScope::DesignerTab,
     Qt::WidgetWithChildrenShortcut, QKeySequence::UnknownKey, {Qt::ControlModifier | Qt::Key_G},
     true},
    {Command::ShowKeys, "keysAction", "View", ZEL_COMMAND_TEXT("Keys…"),
     ZEL_COMMAND_TEXT("This list of keys"), KeyScope::Window, Qt::WindowShortcut,
     QKeySequence::UnknownKey, {QKeyCombination(Qt::Key_F1)}},
    {Command::Copy, "copyAction", "Clipboard", ZEL_COMMAND_TEXT("Copy"),
     ZEL_COMMAND_TEXT("Copy the selected elements"), KeyScope::Canvas, Qt::WidgetShortcut,
     QKeySequence::Copy, {}},
    {Command::Cut, "cutAction", "Clipboard", ZEL_COMMAND_TEXT("Cut"),
     ZEL_COMMAND_TEXT("Cut the selected elements"), KeyScope::Canvas, Qt::WidgetShortcut,
     QKeySequence::Cut, {}},
    {Command::Paste, "pasteAction", "Clipboard", ZEL_COMMAND_TEXT("Paste"),
     ZEL_COMMAND_TEXT("Paste"), KeyScope::Canvas, Qt::WidgetShortcut, QKeySequence::Paste, {}},
    {Command::Duplicate, "duplicateAction", "Clipboard", ZEL_COMMAND_TEXT("Duplicate"),
     ZEL_COMMAND_TEXT("Duplicate the selected elements"), KeyScope::Canvas, Qt::WidgetShortcut,
     QKeySequence::UnknownKey, {Qt::ControlModifier | Qt::Key_D}},
    {Command::SearchPalette, "paletteSearchAction", "Palette", ZEL_COMMAND_TEXT("Search"),
     ZEL_COMMAND_TEXT("Search the palette by caption"), KeyScope::Window,
     Qt::WidgetWithChildrenShortcut, QKeySequence::UnknownKey, {Qt::ControlModifier | Qt::Key_F}},
    {Command::PreviousMatch, "previousMatchAction", "Palette", ZEL_COMMAND_TEXT("Previous"),
     ZEL_COMMAND_TEXT("Choose the item found before"), KeyScope::PaletteSearch,
     Qt::WidgetShortcut, QKeySequence::UnknownKey, {QKeyCombination(Qt::Key_Up)}},
    {Command::NextMatch, "nextMatchAction", "Palette", ZEL_COMMAND_TEXT("Next"),
     ZEL_COMMAND_TEXT("Choose the item found after"), KeyScope::PaletteSearch, Qt::WidgetShortcut,
     QKeySequence::UnknownKey, {QKeyCombination(Qt::Key_Down)}},
    {Command::PlaceMatch, "placeMatchAction", "Palette", ZEL_COMMAND_TEXT("Place"),
     ZEL_COMMAND_TEXT("Place the chosen item, as a double-click does"), KeyScope::PaletteSearch,
     Qt::WidgetShortcut, QKeySequence::UnknownKey,
     {QKeyCombination(Qt::Key_Return), QKeyCombination(Qt::Key_Enter)}},
    {Command::LeaveSearch, "leaveSearchAction", "Palette", ZEL_COMMAND_TEXT("Leave the search"),
     ZEL_COMMAND_TEXT("Empty the search and return to the page"), KeyScope::PaletteSearch,
     Qt::WidgetShortcut, QKeySequence::UnknownKey, {QKeyCombination(Qt::Key_Escape)}},
    {Command::Open, "openAction", "File", ZEL_COMMAND_TEXT("Open"),
     ZEL_COMMAND_TEXT("Open a page file"), KeyScope::DesignerTab, Qt::WidgetWithChildrenShortcut,
     QKeySequence::Open, {}},
    {Command::Save, "saveAction", "File", ZEL_COMMAND_TEXT("Save"),
     ZEL_COMMAND_TEXT("Save over the open file, or under a new name"), KeyScope::DesignerTab, Qt::WidgetWithChildrenShortcut,
     QKeySequence::Save, {}},
    {Command::SaveAs, "saveAsAction", "File", ZEL_COMMAND_TEXT("Save as…"),
     ZEL_COMMAND_TEXT("Save under a new name"), KeyScope::DesignerTab,
     Qt::WidgetWithChildrenShortcut, QKeySequence::UnknownKey,
     {Qt::ControlModifier | Qt::ShiftModifier | Qt::Key_S}},
    {Command::Clear, "clearAction", nullptr, ZEL_COMMAND_TEXT("Clear"), nullptr, KeyScope::None,
     Qt::WidgetShortcut, QKeySequence::UnknownKey, {}},
    {Command::PreviousPage, "previousPageAction", "Page set", ZEL_COMMAND_TEXT("Previous page"),
     ZEL_COMMAND_TEXT("Show the page of the destination before"), KeyScope::DesignerTab,
     Qt::WidgetWithChildrenShortcut, QKeySequence::UnknownKey,
     {Qt::ControlModifier | Qt::Key_PageUp}},
    {Command::NextPage, "nextPageAction", "Page set", ZEL_COMMAND_TEXT("Next page"),
     ZEL_COMMAND_TEXT("Show the page of the destination after"), KeyScope::DesignerTab,
     Qt::WidgetWithChildrenShortcut, QKeySequence::UnknownKey,
     {Qt::ControlModifier | Qt::Key_PageDown}},
    {Command::LogMenu, "logMenuAction", "Log", ZEL_COMMAND_TEXT("Log menu"),
     ZEL_COMMAND_TEXT("The log's menu, to save the log"), KeyScope::Log, Qt::WidgetShortcut,
     QKeySequence::UnknownKey, {QKeyCombination(Qt::Key_Menu), Qt::ShiftModifier | Qt::Key_F10}},
    {Command::NewSet, "newSetAction", nullptr, ZEL_COMMAND_TEXT("New page set"), nullptr,
     KeyScope::None, Qt::WidgetShortcut, QKeySequence::UnknownKey, {}},
    {Command::StarterSet, "starterSetAction", nullptr, ZEL_COMMAND_TEXT("Starter set"), nullptr,
     KeyScope::None, Qt::WidgetShortcut, QKeySequence::UnknownKey, {}},
    {Command::NewPage, "newPageAction", nullptr, ZEL_COMMAND_TEXT("New page"), nullptr,
     KeyScope::None, Qt::WidgetShortcut, QKeySequence::UnknownKey, {}},
    {Command::AddPageFromFile, "addPageFromFileAction", nullptr,
     ZEL_COMMAND_TEXT("Add page from file…"), nullptr, KeyScope::None, Qt::WidgetShortcut,
     QKeySequence::UnknownKey, {}},
    {Command::AddStarterPage, "addStarterPageAction", nullptr,
     ZEL_COMMAND_TEXT("Add starter page"), nullptr, KeyScope::None, Qt::WidgetShortcut,
     QKeySequence::UnknownKey, {}},
    {Command::RemovePage, "removePageAction", nullptr, ZEL_COMMAND_TEXT("Remove page"), nullptr,
     KeyScope::None, Qt::WidgetShortcut, QKeySequence::UnknownKey, {}},
    {Command::PrintSheet, "printSheetAction", nullptr, ZEL_COMMAND_TEXT("Print sheet…"), nullptr,
     KeyScope::None, Qt::WidgetShortcut, QKeySequence::UnknownKey, {}},
    {Command::SaveSheet, "saveSheetAction", nullptr, ZEL_COMMAND_TEXT("Save sheet…"), nullptr,
     KeyScope::None, Qt::WidgetShortcut, QKeySequence::UnknownKey, {}},
    {Command::UploadSet, "uploadSetAction", nullptr, ZEL_COMMAND_TEXT("Upload set"), nullptr,
     KeyScope::None, Qt::WidgetShortcut, QKeySequence::UnknownKey, {}},
    {Command::StartUpload, "startAction", nullptr, ZEL_COMMAND_TEXT("Start"), nullptr,
     KeyScope::None, Qt::WidgetShortcut, QKeySequence::UnknownKey, {}},
    {Command::AbortUpload, "abortAction", nullptr, ZEL_COMMAND_TEXT("Abort"), nullptr,
     KeyScope::None, Qt::WidgetShortcut, QKeySequence::UnknownKey, {}},
};
// clang-format on

// What the keys window lists beside the keys: the pointer's gestures, each under its group,
// after the group's keys.
struct PointerLine {
    // Spelled exactly as a group in kCommands; the shared word is all that joins the two tables.
    const char* group;
    // Words for the reader, with no Command or key code behind them, so a change to how the
    // pointer behaves has to be carried over by hand.
    const char* gesture;
    // Set in each row, unlike the field of the same name in CommandEntry, which may be null.
    const char* does;
};
// Escape appears here too, because during a drag it undoes the drag, while the command table gives
// it as SelectNone.
inline constexpr PointerLine kPointerLines[] = {
    {"Edit", ZEL_COMMAND_TEXT("Ctrl while dragging"), ZEL_COMMAND_TEXT("Move without snapping")},
    {"Edit", ZEL_COMMAND_TEXT("Escape while dragging"),
     ZEL_COMMAND_TEXT("Put the dragged elements back where the drag began")},
    {"Select", ZEL_COMMAND_TEXT("Click"), ZEL_COMMAND_TEXT("Select one element")},
    {"Select", ZEL_COMMAND_TEXT("Shift+Click, Ctrl+Click"),
     ZEL_COMMAND_TEXT("Add an element to the selection or take it out")},
    {"Select", ZEL_COMMAND_TEXT("Drag on empty canvas"),
     ZEL_COMMAND_TEXT("Select every element the rectangle touches")},
    {"View", ZEL_COMMAND_TEXT("Ctrl+Wheel"), ZEL_COMMAND_TEXT("Zoom around the pointer")},
    {"File", ZEL_COMMAND_TEXT("Arrow on Open or Save, a long press, Alt+Down"),
     ZEL_COMMAND_TEXT("Their menus: the recent files; Save as…")},
    {"File", ZEL_COMMAND_TEXT("Drop a page file on the window"), ZEL_COMMAND_TEXT("Open it")},
    {"Palette", ZEL_COMMAND_TEXT("Double-click"),
     ZEL_COMMAND_TEXT("Place the item at the top left of the page")},
    {"Palette", ZEL_COMMAND_TEXT("Drag onto the page"),
     ZEL_COMMAND_TEXT("Place the item where it is dropped")},
};

// The row of a command.
const CommandEntry& EntryOf(Command command);

// The keys that run the command where its keys work: the platform's, then its own, without any
// that stands for another command there (the platform's Shift+Delete cut is Delete on the canvas,
// see CommandOfKey).
QList<QKeySequence> CommandKeys(const CommandEntry& entry);

// The arrangement an Arrange command stands for.
std::optional<Arrangement> ArrangementOf(Command command);

} // namespace zel
