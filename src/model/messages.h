#pragma once

#include <QCoreApplication>
#include <QString>

// Messages of the page rules, shared by the designer window and the command-line tool. The texts
// are the program's own and are shown exactly as they stand: in English by the command-line tool,
// which loads no catalogue, and in the window's language by the window.

namespace zel {

inline constexpr char kMaxComponentsMessage[] =
    QT_TRANSLATE_NOOP("zel::Messages", "You have reach the maximum components per page allowed.");
inline constexpr char kMaxLabelsMessage[] = QT_TRANSLATE_NOOP(
    "zel::Messages", "You have reach the maximum free text labels per page allowed.");
inline constexpr char kOnePerKindMessage[] =
    QT_TRANSLATE_NOOP("zel::Messages", "Only one component for each type allowed per page.");
inline constexpr char kTextLengthMessage[] =
    QT_TRANSLATE_NOOP("zel::Messages", "The free text label length can be maximum 20 char.");
// A free text label wider than the page: placed by double-click, and dropped on the canvas.
inline constexpr char kTextWidthDoubleClickMessage[] =
    QT_TRANSLATE_NOOP("zel::Messages", "The free text label size exceeded screen width.");
inline constexpr char kTextWidthDropMessage[] =
    QT_TRANSLATE_NOOP("zel::Messages", "The free text label size can be maximum 239 px.");
// A page file whose digest does not match its content (or that has the wrong length).
inline constexpr char kCorruptedPageFileMessage[] =
    QT_TRANSLATE_NOOP("zel::Messages", "Error on page file load. Page file corrupted");

// One of the messages above in the language the program speaks.
inline QString MessageText(const char* message) {
    return QCoreApplication::translate("zel::Messages", message);
}

} // namespace zel
