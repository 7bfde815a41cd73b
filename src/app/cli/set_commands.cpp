/*
 * Carries out set make and set split, and the check and dump of page sets. make turns arguments
 * into numbered pages, loads them into one PageSet and writes its JSON; split goes the other way,
 * from a PageSet to one page file per destination. CheckSet and DumpSet share ReadSet and differ
 * in what they print on success. Reading and writing steps return a message, empty on success,
 * which the handler passes to Failed, while a malformed command line goes to UsageError instead.
 */
#include "app/cli/set_commands.h"

#include "app/cli/cli_commands.h"
#include "app/cli/cli_files.h"
#include "app/cli/cli_start.h"
#include "app/cli/command_handlers.h"
#include "app/cli/console.h"
#include "base/shown_input.h"
#include "base/whole_file.h"
#include "link/destination_pages.h"
#include "model/page.h"
#include "model/page_image.h"
#include "model/page_set.h"

#include <QDir>
#include <QFileInfo>

namespace zel {

namespace {

// A set given on standard input was read before its form was known; a named one is read here.
QString ReadSet(const QString& path, const QByteArray& bytes, PageSet& set, Console& console) {
    // bytes matters for standard input alone and is ignored for a named path. Standard input has
    // no folder of its own, so the current one is passed as the base.
    if (IsStandardStream(path)) {
        return PageSetFromJson(bytes, InputName(path), QDir::currentPath(), set,
                               MeasureStartingGraphics);
    }
    return ReadInputSet(path, set, console);
}

// One N=PAGE of `set make`.
struct SetMakePage {
    int number = 0;
    QString input;
};

int SetMake(const CommandCall& call, Console& console) {
    // The verb itself is arguments[0], so OUT.zelset and one page make three.
    if (call.arguments.size() < 3) {
        return UsageError(console, call.command,
                          QStringLiteral("set make expects OUT.zelset and N=PAGE at least once"));
    }
    const QString& output = call.arguments[1];
    if (!IsStandardStream(output) &&
        QFileInfo(output).suffix().toLower() != QLatin1String("zelset")) {
        return UsageError(
            console, call.command,
            QStringLiteral("the page set must end in .zelset: %1").arg(ShownInput(output)));
    }
    QList<SetMakePage> pages;
    bool standardInputTaken = false;
    for (const QString& argument : call.arguments.mid(2)) {
        // Splits at the first "=", so 1=a=b.dat means page 1 from a=b.dat. Without one, equals is
        // -1 and left and mid both give the whole argument, which is why equals must be tested
        // before the number.
        const qsizetype equals = argument.indexOf(QLatin1Char('='));
        const SetMakePage page{DestinationNumberOf(argument.left(equals)),
                               argument.mid(equals + 1)};
        if (equals < 0 || page.input.isEmpty()) {
            return UsageError(
                console, call.command,
                QStringLiteral("N=PAGE expected, not \"%1\"").arg(ShownInput(argument)));
        }
        if (page.number == 0) {
            return UsageError(console, call.command,
                              QStringLiteral("a destination page must be 1 to %1, not \"%2\"")
                                  .arg(PageSet::kDestinations)
                                  .arg(ShownInput(argument.left(equals))));
        }
        for (const SetMakePage& earlier : std::as_const(pages)) {
            if (earlier.number == page.number) {
                return UsageError(console, call.command,
                                  QStringLiteral("page %1 is given twice").arg(page.number));
            }
        }
        if (IsStandardStream(page.input)) {
            if (standardInputTaken) {
                return UsageError(console, call.command,
                                  QStringLiteral("standard input (-) can be read only once"));
            }
            standardInputTaken = true;
        }
        pages.append(page);
    }
    PageSet set;
    // Loading begins after the whole command line has been accepted, and the output is written
    // after the last page has passed, so a refused page leaves no partial set.
    for (const SetMakePage& input : std::as_const(pages)) {
        Page page;
        QString problem = OverwritesInput(input.input, output);
        if (problem.isEmpty()) {
            problem = LoadInputPage(input.input, page, console);
        }
        if (problem.isEmpty()) {
            problem = CheckPageForSet(page, InputName(input.input), MeasureStartingGraphics);
        }
        if (!problem.isEmpty()) {
            return Failed(console, problem);
        }
        set.SetPage(input.number, page.Elements(), InputName(input.input));
    }
    const QString problem = WriteOutput(output, PageSetToJson(set), console);
    return problem.isEmpty() ? kExitOk : Failed(console, problem);
}

int SetSplit(const CommandCall& call, Console& console) {
    if (call.arguments.size() != 3) {
        return UsageError(console, call.command,
                          QStringLiteral("set split expects SET.zelset and FOLDER"));
    }
    const QString& input = call.arguments[1];
    const QString& folder = call.arguments[2];
    PageSet set;
    QString problem = ReadInputSet(input, set, console);
    // Tested before the folder is made, so an empty set leaves no new folder behind.
    if (problem.isEmpty() && set.IsEmpty()) {
        problem = ShownInput(InputName(input)) + QStringLiteral(": the set assigns no page");
    }
    const QFileInfo folderInfo(folder);
    if (problem.isEmpty() && folderInfo.exists() && !folderInfo.isDir()) {
        problem = QStringLiteral("\"%1\" is not a folder").arg(ShownInput(folder));
    }
    // mkpath also succeeds when the folder exists, and it makes missing parents.
    if (problem.isEmpty() && !QDir().mkpath(folder)) {
        problem = QStringLiteral("Unable to create the folder \"%1\"").arg(ShownInput(folder));
    }
    if (!problem.isEmpty()) {
        return Failed(console, problem);
    }
    // Each page is written whole or not at all; one that cannot be written ends the command.
    for (int number : set.AssignedPages()) {
        const QString path = QDir(folder).filePath(SplitFileName(number));
        Page page;
        page.SetElements(set.Elements(number));
        problem = WriteWholeFile(path, EncodePage(page));
        if (!problem.isEmpty()) {
            return Failed(console, problem);
        }
        // Printed after the write, so a listed path has been written; when a later page fails, the
        // earlier files stay.
        console.Line(path);
    }
    return kExitOk;
}

} // namespace

// Drops the first two words of the caption and joins the rest: "Page 12 Map" gives "12-map.dat".
// The number is padded to two digits, so files sorted by name stand in destination order.
QString SplitFileName(int number) {
    // "Page 1 Tarvex flight thermal": the words after the number, in lower case.
    const QStringList words =
        DestinationCaption(number).toLower().split(QLatin1Char(' '), Qt::SkipEmptyParts).mid(2);
    return QStringLiteral("%1-%2.dat")
        .arg(number, 2, 10, QLatin1Char('0'))
        .arg(words.join(QLatin1Char('-')));
}

// The caller must pass at least one argument, since the verb is read by index. Verbs are matched
// exactly, in lower case.
int SetCommand(const CommandCall& call, Console& console) {
    const QString& verb = call.arguments[0];
    if (verb == QLatin1String("make")) {
        return SetMake(call, console);
    }
    if (verb == QLatin1String("split")) {
        return SetSplit(call, console);
    }
    return UsageError(
        console, call.command,
        QStringLiteral("set expects make or split, not \"%1\"").arg(ShownInput(verb)));
}

// Reading builds the set in full, and that is the whole check; the set is then discarded.
int CheckSet(const QString& path, const QByteArray& bytes, Console& console) {
    PageSet set;
    const QString problem = ReadSet(path, bytes, set, console);
    if (!problem.isEmpty()) {
        return Failed(console, problem);
    }
    console.Line(QStringLiteral("OK"));
    return kExitOk;
}

int DumpSet(const QString& path, const QByteArray& bytes, Console& console) {
    PageSet set;
    const QString problem = ReadSet(path, bytes, set, console);
    if (!problem.isEmpty()) {
        return Failed(console, problem);
    }
    // Write adds no line break, so the JSON goes out just as PageSetToJson made it.
    console.Write(PageSetToJson(set));
    return kExitOk;
}

} // namespace zel
