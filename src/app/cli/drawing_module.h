#pragma once

// What zelpage's drawing module offers: measuring labels and drawing pages and sheets, with the
// graphical application they need. The module holds Qt's graphics library, so a command that
// measures and draws nothing never loads it. Only plain values cross between the two: no page
// object, no Qt meta-object of either side.

#include "model/element.h"

#include <QByteArray>
#include <QList>
#include <QSize>
#include <QString>

class QCoreApplication;

namespace zel {

// One page of a sheet: its destination's caption, its file's name and its elements.
struct SheetEntry {
    QString destination;
    QString fileName;
    QList<Element> elements;
};

struct DrawingEntries {
    // A graphical application (the platform as QT_QPA_PLATFORM says), which the caller owns.
    // `argc` and `argv` must outlive it.
    QCoreApplication* (*startGraphics)(int& argc, char** argv);
    // A free text label's size as the renderer draws it.
    QSize (*measureFreeText)(int textSize, const QByteArray& text);
    // The page as the instrument shows it, encoded in `format` ("BMP", "PNG"); empty when it
    // cannot be encoded.
    QByteArray (*pagePicture)(const QList<Element>& elements, const char* format);
    // The sheet of the pages under `title`, as an A4 PDF ("PDF") or a picture ("PNG"); empty
    // when it cannot be encoded.
    QByteArray (*sheet)(const QString& title, const QList<SheetEntry>& pages, const char* format);
};

// The module's entry point: its table of functions.
using DrawingEntriesFunction = const DrawingEntries* (*)();
inline constexpr char kDrawingModuleName[] = "libzelpages_drawing.so";
inline constexpr char kDrawingEntriesEntry[] = "ZelDrawingEntries";

} // namespace zel
