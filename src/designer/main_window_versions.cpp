// The versions check run when the window is first shown. It runs in the background so the window
// is usable at once; its lines join the log pane when it ends.

#include "designer/main_window.h"
#include "update/versions_check.h"
#include "update/versions_url.h"

#include <QLabel>
#include <QSettings>

namespace zel {

void TSMain::CheckVersions() {
    // A child of the window: closing the window ends a check still running, without a report.
    auto* check = new VersionsCheck(mBaseFolder, VersionsCheck::kDefaultRequestTimeout, this);
    // Until the check ends, the connection step compares with the copy saved by an earlier run.
    mFirmwareVersion = check->FirmwareVersion();

    connect(check, &VersionsCheck::ProgressText, this, [this](const QString& text) {
        // While a connection runs the progress line is the connection's.
        if (mCloseGuard)
            mLbprogress->setText(text);
    });
    connect(check, &VersionsCheck::Finished, this, [this, check](const QStringList& lines) {
        for (const QString& line : lines)
            AppendLog(line);
        mFirmwareVersion = check->FirmwareVersion();
        check->deleteLater();
    });

    const QString key =
        QLatin1String(kVersionsUrlSection) + QLatin1Char('/') + QLatin1String(kVersionsUrlKey);
    check->CheckVersions(VersionsFileUrl(mSettings->value(key).toString()));
}

} // namespace zel
