#pragma once

// Messages of the page rules, shared by the designer window and the command-line tool. The texts
// are the program's own and are shown exactly as they stand.

namespace zel {

inline constexpr char kMaxComponentsMessage[] =
    "You have reach the maximum components per page allowed.";
inline constexpr char kMaxLabelsMessage[] =
    "You have reach the maximum free text labels per page allowed.";
inline constexpr char kOnePerKindMessage[] = "Only one component for each type allowed per page.";
inline constexpr char kTextLengthMessage[] = "The free text label length can be maximum 20 char.";
// A free text label wider than the page: placed by double-click, and dropped on the canvas.
inline constexpr char kTextWidthDoubleClickMessage[] =
    "The free text label size exceeded screen width.";
inline constexpr char kTextWidthDropMessage[] = "The free text label size can be maximum 239 px.";
// A page file whose digest does not match its content (or that has the wrong length).
inline constexpr char kCorruptedPageFileMessage[] = "Error on page file load. Page file corrupted";

} // namespace zel
