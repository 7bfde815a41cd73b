// The "Page uploader" tab: the "Set COM" and "Set page" menus, "Start" and "Abort".

#include "designer/main_window.h"

#include <QMenu>

namespace zel {

void TSMain::CreateUploaderMenus() {
    mPortMenu = new QMenu(this);
    mPortMenu->setObjectName(QStringLiteral("PopupMenuCom"));
    mPageMenu = new QMenu(this);
    mPageMenu->setObjectName(QStringLiteral("PopupMenuPage"));
}

void TSMain::pncomClick(QPoint globalPos) {
    mPortMenu->popup(globalPos);
}

void TSMain::pnpageClick(QPoint globalPos) {
    mPageMenu->popup(globalPos);
}

void TSMain::pnupdateClick() {}

void TSMain::lbabortClick() {
    mAbortRequested = true;
}

} // namespace zel
