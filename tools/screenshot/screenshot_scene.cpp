/*
 * Turns a scene text into calls on the window and its document, one command at a time from left to
 * right. Each command is cut into a verb and an argument, and a chain of comparisons picks the
 * call. Later commands build on what earlier ones left, such as the selection that relabel works
 * on. A failed command does not stop the scene; its text is collected for the returned message.
 */
#include "screenshot_scene.h"

#include "designer/canvas_pane.h"
#include "designer/log_pane.h"
#include "designer/main_window.h"
#include "designer/palette_pane.h"
#include "designer/pictures.h"
#include "designer/roll_out_group.h"
#include "editing/label_edits.h"
#include "editing/page_document.h"
#include "model/placement.h"

#include <QLineEdit>
#include <QRegularExpression>
#include <QTabWidget>

namespace zel {

namespace {

// "ITEM@X,Y" or "ITEM@X,Y=TEXT".
bool ParsePlacement(const QString& argument, PlacementRequest& request) {
    // The text group is greedy and comes last, so the text may itself hold = or @. Without the =
    // part it is captured as empty.
    static const QRegularExpression pattern(QStringLiteral("^(\\w+)@(-?\\d+),(-?\\d+)(?:=(.*))?$"));
    const QRegularExpressionMatch match = pattern.match(argument);
    if (!match.hasMatch())
        return false;
    request.paletteName = PaletteId::Parse(match.captured(1).toLatin1());
    request.path = PlacementPath::Drop;
    request.left = match.captured(2).toInt();
    request.top = match.captured(3).toInt();
    request.text = match.captured(4).toUtf8();
    return true;
}

} // namespace

QString PlayScene(MainWindow& window, const QString& scene) {
    QStringList problems;
    PageDocument& document = window.Document();
    for (const QString& command : scene.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        const QString verb = command.section(QLatin1Char(':'), 0, 0).trimmed();
        // Takes everything after the first colon, so log:Time 12:30 keeps its second colon. Unlike
        // the verb, the argument keeps its outer spaces.
        const QString argument = command.section(QLatin1Char(':'), 1);
        // Commands without a check of their own leave this true, so undo, zoom, search, maximise
        // and log are never reported.
        bool done = true;
        if (verb == QLatin1String("expand")) {
            // toInt gives 0 for text that is no number, which becomes -1 here and fails the range
            // check.
            const int group = argument.toInt() - 1;
            done = group >= 0 && group < PalettePane::kGroupCount;
            if (done)
                window.Palette()->Group(group)->SetExpanded(true);
        } else if (verb == QLatin1String("place") || verb == QLatin1String("text")) {
            // img26@10,20 gives left 10, top 20 and an empty text. Place runs only after a
            // successful parse, since a failed one leaves the request unfilled.
            PlacementRequest request;
            done = ParsePlacement(argument, request) &&
                   document.Place(request, FreeTextMeasure()).Placed();
        } else if (verb == QLatin1String("select")) {
            done = document.CurrentPage().Find(argument) != nullptr;
            document.Select(argument);
        } else if (verb == QLatin1String("add")) {
            done = document.AddToSelection(argument);
        } else if (verb == QLatin1String("digits")) {
            // NAME=DIGITS: a data field's five attribute digits.
            const QString name = argument.section(QLatin1Char('='), 0, 0);
            const QString digits = argument.section(QLatin1Char('='), 1);
            // The length is tested first, so that digits.at stays in range inside the edit.
            done = digits.size() == 5 && document.Edit(QStringLiteral("Options"), [&](Page& page) {
                bool changed = false;
                // The call stands left of the ||, so all five digits are set; the other way round,
                // the first change would skip the rest.
                for (int position = 1; position <= 5; ++position)
                    changed = page.SetAttributeDigit(name, position,
                                                     digits.at(position - 1).digitValue()) ||
                              changed;
                return changed;
            });
        } else if (verb == QLatin1String("relabel")) {
            LabelChange change;
            change.text = argument.toUtf8();
            done = ChangeSelectedLabels(document, change, FreeTextMeasure(), QStringLiteral("Text"))
                       .isEmpty();
        } else if (verb == QLatin1String("undo")) {
            document.Undo();
        } else if (verb == QLatin1String("zoom")) {
            window.CanvasArea()->SetZoom(argument.toInt());
        } else if (verb == QLatin1String("search")) {
            window.Palette()->SearchBox()->setText(argument);
        } else if (verb == QLatin1String("maximise")) {
            window.showMaximized();
        } else if (verb == QLatin1String("tab")) {
            auto* tabs = window.findChild<QTabWidget*>(QStringLiteral("tabs"));
            // findChild returns null when no tab widget has that name, so tabs is tested before
            // count().
            done = tabs && argument.toInt() >= 0 && argument.toInt() < tabs->count();
            if (done)
                tabs->setCurrentIndex(argument.toInt());
        } else if (verb == QLatin1String("log")) {
            window.Log()->Append(argument);
        } else {
            done = false;
        }
        if (!done)
            problems.append(command);
    }
    return problems.isEmpty() ? QString()
                              : QStringLiteral("Not done: ") + problems.join(QLatin1String("; "));
}

} // namespace zel
