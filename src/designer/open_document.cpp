/*
 * Keeps the window's parts on one page at a time. Changes of the set arrive in FollowSet, which
 * picks the current page or the blank one and hands it to Show; Show rebinds the parts and
 * announces the change. Opening a set first closes the former one, and closing moves each part off
 * the set's pages before the set is freed.
 */
#include "designer/open_document.h"

#include "designer/canvas_pane.h"
#include "designer/destinations_view.h"
#include "designer/history_commands.h"
#include "designer/page_canvas.h"
#include "designer/palette_pane.h"
#include "designer/pictures.h"
#include "designer/property_panel.h"
#include "designer/set_commands.h"
#include "designer/uploader_tab.h"
#include "editing/set_document.h"
#include "model/page_set.h"

#include <QFileInfo>

namespace zel {

// Binds nothing: Show returns early for the lone page, so the parts must already be on it.
OpenDocument::OpenDocument(PageDocument& lonePage, const Parts& parts, QObject* parent)
    : QObject(parent), mLonePage(lonePage), mParts(parts), mShown(&lonePage) {}

OpenDocument::~OpenDocument() {
    // The parts let go of the set's pages before they go.
    if (mSet) {
        mParts.destinations->ShowSet(nullptr);
        mParts.setCommands->ShowSet(nullptr);
    }
}

void OpenDocument::OpenSet(std::unique_ptr<SetDocument> set) {
    CloseSet();
    mLonePage.StartNew();
    mSet = std::move(set);
    // Connected before SetStateChanged: direct connections run in this order, so its listeners
    // find the new page already shown.
    connect(mSet.get(), &SetDocument::CurrentChanged, this, &OpenDocument::FollowSet);
    connect(mSet.get(), &SetDocument::CurrentChanged, this, &OpenDocument::SetStateChanged);
    connect(mSet.get(), &SetDocument::UnsavedChanged, this, &OpenDocument::SetStateChanged);
    connect(mSet.get(), &SetDocument::FileChanged, this, &OpenDocument::SetStateChanged);
    connect(mSet.get(), &SetDocument::DestinationChanged, this, [this](int number) {
        if (number == mSet->Current())
            FollowSet();
    });
    mParts.destinations->ShowSet(mSet.get());
    mParts.setCommands->ShowSet(mSet.get());
    mParts.history->Follow(*mSet);
    FollowSet();
    emit SetStateChanged();
}

QString OpenDocument::OpenSetFile(const QString& path) {
    PageSet pages;
    const QString problem = ReadPageSet(path, pages, FreeTextMeasure());
    if (!problem.isEmpty())
        return problem;
    auto set = std::make_unique<SetDocument>();
    // Filled before OpenSet connects to it, so these changes reach no part.
    set->StartFrom(pages, QFileInfo(path).absoluteFilePath());
    OpenSet(std::move(set));
    return {};
}

void OpenDocument::CloseSet() {
    if (!mSet)
        return;
    mParts.destinations->ShowSet(nullptr);
    mParts.setCommands->ShowSet(nullptr);
    mParts.history->Follow(mLonePage);
    mParts.uploader->FollowDestination(0);
    Show(mLonePage);
    // The parts no longer refer to its pages.
    mSet.reset();
    // Sent after the reset, so listeners asking Set() get null.
    emit SetStateChanged();
}

void OpenDocument::FollowSet() {
    PageDocument* page = mSet->CurrentPage();
    Show(page ? *page : mNoPage);
    // "Start" sends the shown page where the set puts it.
    mParts.uploader->FollowDestination(mSet->Current());
}

void OpenDocument::Show(PageDocument& page) {
    const bool editable = &page != &mNoPage;
    mParts.canvas->Canvas()->setEnabled(editable);
    mParts.panel->setEnabled(editable);
    // Going from one empty destination to another ends here, since both show mNoPage; FollowSet
    // still passes the new number to the uploader.
    if (&page == mShown)
        return;
    mShown = &page;
    mParts.canvas->SetDocument(page);
    mParts.panel->SetDocument(page);
    mParts.palette->SetDocument(page);
    mParts.uploader->SetDocument(editable ? &page : nullptr);
    emit ShownChanged();
}

// Shown() may be the blank page before this call, so take the reference again afterwards.
void OpenDocument::MakeShownEditable() {
    if (mSet && !mSet->CurrentPage())
        mSet->AddNewPage(mSet->Current());
}

} // namespace zel
