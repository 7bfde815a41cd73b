/*
 * Carries out the commands once their command line has been split into a CommandCall. Handlers
 * check usage first, then do their work as a chain of steps that each run only while `problem` is
 * empty, so the first failure is the one reported and output is written last. UsageError and
 * Failed turn a message into an error line and an exit status. Drawing commands must have
 * StartGraphics succeed before they call Drawing, and page sets are handed on to CheckSet and
 * DumpSet.
 */
#include "app/cli/command_handlers.h"

#include "app/cli/cli_commands.h"
#include "app/cli/cli_files.h"
#include "app/cli/cli_settings.h"
#include "app/cli/cli_start.h"
#include "app/cli/console.h"
#include "app/cli/set_commands.h"
#include "app/cli/upload_command.h"
#include "base/shown_input.h"
#include "base/whole_file.h"
#include "link/destination_pages.h"
#include "link/port_discovery.h"
#include "model/page.h"
#include "model/page_image.h"
#include "model/page_input.h"
#include "model/page_json.h"
#include "model/page_set.h"

#include <QFile>
#include <QFileInfo>
#include <sys/stat.h>

namespace zel {

namespace {

// True when both paths name one existing file, through symbolic and hard links alike.
bool SameFile(const QString& first, const QString& second) {
    struct stat a {};
    struct stat b {};
    // stat follows symbolic links, and inode numbers are unique only within one device, so both
    // numbers must match. When either path does not exist the result is false, which lets a new
    // output file through.
    return ::stat(QFile::encodeName(first).constData(), &a) == 0 &&
           ::stat(QFile::encodeName(second).constData(), &b) == 0 && a.st_dev == b.st_dev &&
           a.st_ino == b.st_ino;
}

} // namespace

QString OverwritesInput(const QString& input, const QString& output) {
    // A stream has no path to compare; without this test "-" would be looked up as a file of that
    // name.
    if (IsStandardStream(input) || IsStandardStream(output) || !SameFile(input, output)) {
        return {};
    }
    return QStringLiteral("%1 is the input %2 itself: give another output file")
        .arg(ShownInput(output), ShownInput(input));
}

int Failed(Console& console, const QString& problem) {
    console.Error(problem);
    return kExitFailure;
}

namespace {

// The form an output is written in ("png"): --format when given, else the extension of the
// output, else (standard output) `standard`. Returns kExitOk or the usage error.
int ChooseFormat(const CommandCall& call, Console& console, const QStringList& formats,
                 const QString& standard, const QString& what, QString& format) {
    // The output is the last positional argument, so a command using this must require at least
    // one.
    const QString& output = call.arguments.constLast();
    // An explicit --format wins over the extension: "out.bmp --format PNG" gives "png" and the
    // name is not looked at. The value is lowered for the comparison, but the message quotes it as
    // typed.
    if (const std::optional<QString> given = call.Value(QStringLiteral("format"))) {
        format = given->toLower();
        if (!formats.contains(format)) {
            return UsageError(console, call.command,
                              QStringLiteral("--format must be %1, not \"%2\"")
                                  .arg(formats.join(QStringLiteral(" or ")), ShownInput(*given)));
        }
        return kExitOk;
    }
    if (IsStandardStream(output)) {
        format = standard;
        return kExitOk;
    }
    // "page.PNG" gives "png". A name without a dot gives an empty suffix, which is in no list and
    // so is refused.
    format = QFileInfo(output).suffix().toLower();
    if (formats.contains(format)) {
        return kExitOk;
    }
    // For the formats bmp and png the message reads "must end in .bmp or .png".
    QStringList endings;
    for (const QString& ending : formats) {
        endings.append(QLatin1Char('.') + ending);
    }
    return UsageError(console, call.command,
                      QStringLiteral("the %1 must end in %2 (or give --format): %3")
                          .arg(what, endings.join(QStringLiteral(" or ")), ShownInput(output)));
}

// A picture or sheet as the drawing module encoded it, written out; empty bytes could not be
// encoded.
QString WriteDrawn(const QString& output, const QByteArray& bytes, Console& console) {
    // Returning before WriteOutput keeps an existing file from being replaced by an empty one.
    if (bytes.isEmpty()) {
        return QStringLiteral("%1: the picture could not be encoded").arg(ShownInput(output));
    }
    return WriteOutput(output, bytes, console);
}

} // namespace

std::optional<QString> CommandCall::Value(const QString& name) const {
    // An option that was not given has an empty list and yields nullopt, while one given with an
    // empty value yields an empty string. Upload relies on that difference to refuse an empty
    // --port.
    const QStringList values = options.value(name);
    return values.isEmpty() ? std::nullopt : std::optional<QString>(values.constLast());
}

int UsageError(Console& console, const QString& command, const QString& problem) {
    // An empty command means the error arose before a command was chosen, so the hint points to
    // the general help.
    const QString help = command.isEmpty() ? QStringLiteral("zelpage --help")
                                           : QStringLiteral("zelpage %1 --help").arg(command);
    console.Error(QStringLiteral("%1 (see \"%2\")").arg(problem, help));
    return kExitUsage;
}

int Check(const CommandCall& call, Console& console) {
    const QString& path = call.arguments[0];
    InputForm form = InputForm::PageFile;
    QByteArray bytes;
    QString problem = ReadPageFileOrSet(path, form, bytes, console);
    // For a named set `bytes` is still empty and CheckSet has only the path to go by; for standard
    // input it holds the whole text.
    if (problem.isEmpty() && form == InputForm::Set) {
        return CheckSet(path, bytes, console);
    }
    // Standard input has already been consumed and cannot be read again, so its bytes are checked
    // in place.
    if (problem.isEmpty() && IsStandardStream(path)) {
        const QString reason = PageBlockProblem(bytes);
        if (!reason.isEmpty()) {
            problem = PageFileProblem(InputName(path), {PageFileRead::Outcome::Corrupted, reason});
        }
    } else if (problem.isEmpty()) {
        problem = ReadCheckedPageFile(path, bytes);
    }
    if (!problem.isEmpty()) {
        return Failed(console, problem);
    }
    console.Line(QStringLiteral("OK"));
    return kExitOk;
}

// Shows every page the designer opens, as it opens it. What the designer reports while reading
// it, every value reading changed and what build would not give back are warnings, so that no
// warning means build turns the output back into the same file.
int Dump(const CommandCall& call, Console& console) {
    const QString& path = call.arguments[0];
    InputForm form = InputForm::PageFile;
    QByteArray bytes;
    const QString problem = ReadPageFileOrSet(path, form, bytes, console);
    if (!problem.isEmpty()) {
        return Failed(console, problem);
    }
    if (form == InputForm::Set) {
        return DumpSet(path, bytes, console);
    }
    QStringList warnings;
    // One collector serves both callbacks, so the messages keep the order in which they were
    // reported. They are held back until the page has opened: if it does not, only the problem is
    // printed.
    const auto warn = [&warnings](const QString& message) { warnings << message; };
    Page page;
    const PageFileRead read = IsStandardStream(path)
                                  ? OpenPageBytes(bytes, page, MeasureStartingGraphics, warn, warn)
                                  : OpenPageFile(path, page, MeasureStartingGraphics, warn, warn);
    if (read.outcome != PageFileRead::Outcome::Sound) {
        return Failed(console, PageFileProblem(InputName(path), read));
    }
    warnings << RebuildDifferences(page, MeasureStartingGraphics);
    console.Write(PageToJson(page));
    // Warnings go to standard error, apart from the JSON, and leave the exit status at success.
    for (const QString& warning : std::as_const(warnings)) {
        console.Error(QStringLiteral("warning: %1: %2").arg(ShownInput(InputName(path)), warning));
    }
    return kExitOk;
}

int Build(const CommandCall& call, Console& console) {
    const QString& input = call.arguments[0];
    const QString& output = call.arguments[1];
    // The ending is checked before anything is read; "-" has none and is exempt.
    if (!IsStandardStream(output) && QFileInfo(output).suffix().toLower() != QLatin1String("dat")) {
        return UsageError(
            console, call.command,
            QStringLiteral("the page file must end in .dat: %1").arg(ShownInput(output)));
    }
    QString problem = OverwritesInput(input, output);
    QByteArray json;
    if (problem.isEmpty()) {
        problem = ReadInputJson(input, json, console);
    }
    Page page;
    if (problem.isEmpty()) {
        const QString refusal = BuildPageFromJson(json, page, MeasureStartingGraphics);
        if (!refusal.isEmpty()) {
            problem = ShownInput(InputName(input)) + QStringLiteral(": ") + refusal;
        }
    }
    // The output is touched only here, after the page was built, so a refused input leaves an
    // existing file as it was.
    if (problem.isEmpty()) {
        problem = WriteOutput(output, EncodePage(page), console);
    }
    return problem.isEmpty() ? kExitOk : Failed(console, problem);
}

int Export(const CommandCall& call, Console& console) {
    const QString& input = call.arguments[0];
    const QString& output = call.arguments[1];
    QString format;
    // The format is settled first, so a wrong output name is reported without loading the page.
    const int usage = ChooseFormat(call, console, {QStringLiteral("bmp"), QStringLiteral("png")},
                                   QStringLiteral("png"), QStringLiteral("picture"), format);
    if (usage != kExitOk) {
        return usage;
    }
    QString problem = OverwritesInput(input, output);
    Page page;
    if (problem.isEmpty()) {
        problem = LoadInputPage(input, page, console);
    }
    if (problem.isEmpty()) {
        // Loading the page may not have started graphics, since only measuring does, and Drawing
        // needs the module that this loads.
        problem = StartGraphics();
    }
    if (problem.isEmpty()) {
        // The page as the instrument shows it: no marks, and none of the canvas frame.
        const QByteArray encoding = format.toUpper().toLatin1();
        problem = WriteDrawn(output, Drawing().pagePicture(page.Elements(), encoding.constData()),
                             console);
    }
    return problem.isEmpty() ? kExitOk : Failed(console, problem);
}

int Ports(const CommandCall&, Console& console) {
    // Finding no device prints nothing and still counts as success.
    for (const QString& path : FindSerialDevices(ReadCliSettings(console).deviceFolder)) {
        console.Line(path);
    }
    return kExitOk;
}

int Upload(const CommandCall& call, Console& console) {
    const QStringList& inputs = call.arguments;
    const QStringList pages = call.Values(QStringLiteral("page"));
    const std::optional<QString> port = call.Value(QStringLiteral("port"));
    const std::optional<QString> setFile = call.Value(QStringLiteral("set"));
    if (port && port->isEmpty()) {
        return UsageError(console, call.command,
                          QStringLiteral("--port needs a device or \"auto\""));
    }
    UploadOptions options;
    // An empty port in the options stands for "not given", which is why an explicitly empty one
    // was refused above.
    options.port = port.value_or(QString());
    if (setFile) {
        if (!inputs.isEmpty() || !pages.isEmpty() || setFile->isEmpty()) {
            return UsageError(console, call.command,
                              QStringLiteral("--set takes one set file and no pages"));
        }
        options.setFile = *setFile;
        return RunUpload(options, console);
    }
    if (inputs.isEmpty()) {
        return UsageError(console, call.command,
                          QStringLiteral("upload expects a page (IN) or --set"));
    }
    // Equal lengths also make pages[i] valid in the loop below.
    if (pages.size() != inputs.size()) {
        return UsageError(console, call.command,
                          pages.isEmpty() ? QStringLiteral("--page N is missing")
                                          : QStringLiteral("every page needs its own --page N"));
    }
    if (inputs.count(QStringLiteral("-")) > 1) {
        return UsageError(console, call.command,
                          QStringLiteral("standard input (-) can be read only once"));
    }
    for (qsizetype i = 0; i < inputs.size(); ++i) {
        // The rule of the set file's destination keys, so that a page number means the same
        // wherever it is written.
        const int number = DestinationNumberOf(pages[i]);
        if (number == 0) {
            return UsageError(console, call.command,
                              QStringLiteral("--page must be 1 to %1, not \"%2\"")
                                  .arg(DestinationPages.size())
                                  .arg(ShownInput(pages[i])));
        }
        // Only the destination must be unique: "a.dat --page 1 a.dat --page 2" passes, while
        // "a.dat --page 2 b.dat --page 2" fails at the second page.
        for (const UploadInput& earlier : std::as_const(options.pages)) {
            if (earlier.pageNumber == number) {
                return UsageError(console, call.command,
                                  QStringLiteral("page %1 is given twice").arg(number));
            }
        }
        options.pages.append({inputs[i], number});
    }
    return RunUpload(options, console);
}

int Sheet(const CommandCall& call, Console& console) {
    const QString& setPath = call.arguments[0];
    const QString& output = call.arguments[1];
    QString format;
    const int usage = ChooseFormat(call, console, {QStringLiteral("pdf"), QStringLiteral("png")},
                                   QStringLiteral("pdf"), QStringLiteral("sheet"), format);
    if (usage != kExitOk) {
        return usage;
    }
    QString problem = OverwritesInput(setPath, output);
    PageSet set;
    if (problem.isEmpty()) {
        problem = ReadInputSet(setPath, set, console);
    }
    // Testing `problem` first keeps a reading error from being replaced by this message.
    if (problem.isEmpty() && set.IsEmpty()) {
        problem = ShownInput(InputName(setPath)) + QStringLiteral(": the set assigns no page");
    }
    // Captions and pages are drawn.
    if (problem.isEmpty()) {
        problem = StartGraphics();
    }
    QList<SheetEntry> pages;
    // The output must not be one of the set's own pages either: "s.zelset a.dat --format pdf"
    // passes ChooseFormat, yet a.dat may be a page of the set. The loop goes on after a problem,
    // but the entries it gathers are then never drawn.
    for (int number : set.AssignedPages()) {
        if (problem.isEmpty()) {
            problem = OverwritesInput(set.Source(number), output);
        }
        pages.append({DestinationCaption(number), QFileInfo(set.Source(number)).fileName(),
                      set.Elements(number)});
    }
    if (problem.isEmpty()) {
        // A set named "dir/a.zelset" is titled "Page set a.zelset", and one from standard input
        // "Page set standard input".
        const QString title =
            QStringLiteral("Page set ") + QFileInfo(InputName(setPath)).fileName();
        const QByteArray encoding = format.toUpper().toLatin1();
        problem = WriteDrawn(output, Drawing().sheet(title, pages, encoding.constData()), console);
    }
    return problem.isEmpty() ? kExitOk : Failed(console, problem);
}

} // namespace zel
