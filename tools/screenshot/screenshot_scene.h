#pragma once

#include <QString>

namespace zel {

class MainWindow;

// Sets the window up for a picture of it (the README's screenshot), from a scene text of
// commands separated by ";":
//   expand:N             expands palette group N (1 to 11)
//   place:ITEM@X,Y       drops palette item ITEM ("img26", "gra150") with its corner at X, Y
//   text:ITEM@X,Y=TEXT   drops free text sample ITEM ("txt130") with TEXT at X, Y
//   select:NAME          selects element NAME ("AF01")
//   add:NAME             adds element NAME to the selection, as its current element
//   digits:NAME=DIGITS   gives data field NAME the five attribute digits DIGITS ("74122")
//   relabel:TEXT         changes the text of the selected free text labels to TEXT
//   undo                 undoes the last step
//   zoom:N               zooms the canvas to N (1 to 8)
//   search:TEXT          types TEXT into the palette's search box
//   maximise             maximises the window
//   tab:N                shows tab N (0 designer, 1 uploader)
//   log:TEXT             appends a line to the log pane
// Returns an empty text, or what in the scene could not be done. Nothing is written to disk.
QString PlayScene(MainWindow& window, const QString& scene);

} // namespace zel
