/*
 * Drives the main window through a script of "verb:argument" commands parted by semicolons, run
 * from left to right. A command that fails does not stop the ones after it; the failed ones are
 * gathered and returned in one message, which is empty when all were done.
 */
#include "designer/screenshot_scene.h"

#include "designer/main_window.h"
#include "designer/pictures.h"
#include "designer/roll_out_group.h"
#include "model/page.h"
#include "model/placement.h"

#include <QRegularExpression>
#include <QTabWidget>

namespace zel {

namespace {

// "ITEM@X,Y" or "ITEM@X,Y=TEXT".
bool ParsePlacement(const QString& argument, PlacementRequest& request) {
    static const QRegularExpression pattern(QStringLiteral("^(\\w+)@(-?\\d+),(-?\\d+)(?:=(.*))?$"));
    const QRegularExpressionMatch match = pattern.match(argument);
    if (!match.hasMatch())
        return false;
    request.paletteName = match.captured(1).toLatin1();
    request.path = PlacementPath::Drop;
    request.left = match.captured(2).toInt();
    request.top = match.captured(3).toInt();
    // Without "=TEXT" the fourth group did not take part in the match and the text is empty, the
    // same as after a bare "=".
    request.text = match.captured(4).toUtf8();
    return true;
}

} // namespace

QString PlayScene(TSMain& window, const QString& scene) {
    QStringList problems;
    for (const QString& command : scene.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        const QString verb = command.section(QLatin1Char(':'), 0, 0).trimmed();
        // Takes everything after the first colon, so a text may hold colons itself, but no
        // semicolon, as the scene is split there first.
        const QString argument = command.section(QLatin1Char(':'), 1);
        bool done = true;
        if (verb == QLatin1String("expand")) {
            // Groups count from 1 in a scene: "expand:1" opens group 0. An argument that is no
            // number converts to 0, becomes -1 and is refused.
            const int group = argument.toInt() - 1;
            done = group >= 0 && group < TSMain::kPaletteGroupCount;
            if (done)
                window.RollOut(group)->SetExpanded(true);
        } else if (verb == QLatin1String("place") || verb == QLatin1String("text")) {
            PlacementRequest request;
            // Nothing is created on the page unless the argument parsed.
            done = ParsePlacement(argument, request) &&
                   CreateFromPalette(window.ThePage(), request, FreeTextMeasure()).Placed();
        } else if (verb == QLatin1String("select")) {
            done = window.ThePage().Find(argument) != nullptr;
            window.SelectElement(argument);
        } else if (verb == QLatin1String("tab")) {
            auto* tabs = window.findChild<QTabWidget*>(QStringLiteral("PageControl1"));
            // Tabs count from 0, unlike the groups of expand.
            done = tabs && argument.toInt() >= 0 && argument.toInt() < tabs->count();
            if (done)
                tabs->setCurrentIndex(argument.toInt());
        } else if (verb == QLatin1String("log")) {
            window.AppendLog(argument);
        } else {
            done = false;
        }
        if (!done)
            problems.append(command);
    }
    return problems.isEmpty() ? QString() : QStringLiteral("Not done: ") + problems.join(QLatin1String("; "));
}

} // namespace zel
