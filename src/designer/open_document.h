#pragma once

// What the window has open: a lone page, or a page set of which one destination is shown. The
// canvas, the property panel, the palette, the uploader's "Start" and undo all act on the page
// shown; this binds them to it whenever another page comes into view (another destination, a
// page added to or removed from the shown one, a set opened or closed). An empty destination
// shows a blank page that cannot be edited: placing an item there first adds a new page.

#include "editing/page_document.h"

#include <QObject>
#include <memory>

namespace zel {

class CanvasPane;
class DestinationsView;
class HistoryCommands;
class PalettePane;
class PropertyPanel;
class SetCommands;
class SetDocument;
class UploaderTab;

class OpenDocument : public QObject {
    Q_OBJECT
public:
    // The parts that follow the shown page; all of them outlive this.
    struct Parts {
        CanvasPane* canvas;
        PropertyPanel* panel;
        PalettePane* palette;
        UploaderTab* uploader;
        HistoryCommands* history;
        DestinationsView* destinations;
        SetCommands* setCommands;
    };

    OpenDocument(PageDocument& lonePage, const Parts& parts, QObject* parent);
    ~OpenDocument() override;

    // The page shown: the lone page, the shown destination's page, or the blank page of an empty
    // destination.
    PageDocument& Shown() const { return *mShown; }
    // The open set, or null while the lone page is open.
    SetDocument* Set() const { return mSet.get(); }
    // Whether the shown page may be edited: false for an empty destination.
    bool ShownIsEditable() const { return mShown != &mNoPage; }

    // Opens a set in place of what was open (the caller asked its question first); the lone
    // page is left empty. Its first page is shown.
    void OpenSet(std::unique_ptr<SetDocument> set);
    // Reads the set file and opens it as OpenSet does; returns "" or why the file was refused
    // (the open document stays as it was then).
    QString OpenSetFile(const QString& path);
    // Closes the set, if one is open: the lone page is shown again.
    void CloseSet();
    // Before an item is placed: an empty destination first gets a new page (a step of the set).
    void MakeShownEditable();

signals:
    // Another page is shown (bound to every part by then).
    void ShownChanged();
    // The open set was saved, changed its unsaved state or shows another destination: what the
    // title tells of it.
    void SetStateChanged();

private:
    void FollowSet();
    void Show(PageDocument& page);

    PageDocument& mLonePage;
    Parts mParts;
    PageDocument mNoPage;
    std::unique_ptr<SetDocument> mSet;
    PageDocument* mShown;
};

} // namespace zel
