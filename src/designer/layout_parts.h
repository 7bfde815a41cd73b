#pragma once

// Small pieces the window's parts build their layouts from. The parts keep the design's sizes
// and gaps at the window's smallest; a layout then hands a larger window's room to the parts
// that grow, and a part whose text needs more room than the design gave it grows for it.

#include <QBoxLayout>
#include <QSize>

class QCheckBox;
class QTabWidget;
class QWidget;

namespace zel {

// The room a tab of the window gives its page at the window's smallest: the tab bar and the
// tab's frame take the rest of the tabs' 446 x 422.
constexpr QSize kTabPageSize{442, 396};

// A box without margins or gaps of its own: the design's gaps are added where they are.
QHBoxLayout* NewRow(QWidget* owner = nullptr);
QVBoxLayout* NewColumn(QWidget* owner = nullptr);

// A part at its own size, `left` and `top` pixels in from the top left corner of its room.
QBoxLayout* Inset(QWidget* part, int left, int top);

// The design's size is the least the part gets; it keeps that size wherever the room is larger,
// and a text that needs more room (a translation, a larger font) makes it larger.
void SetDesignSize(QWidget* part, QSize size);

// A check box at the design's size, wider only where its caption needs more: the style's own
// hint asks a few pixels more than the design, which an English caption does not use.
void SetCheckBoxDesignSize(QCheckBox* box, QSize size);

// Lays out the pages behind the one in front of `tabs` for the same room whenever it changes, so
// that their parts stand where they will be shown.
void LayOutPagesBehind(QTabWidget* tabs);

} // namespace zel
