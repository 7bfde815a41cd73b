#include "app/cli/cli_commands.h"

#include "app/cli/cli_settings.h"
#include "app/cli/console.h"
#include "app/cli/help_texts.h"
#include "app/cli/page_input.h"
#include "app/cli/upload_command.h"
#include "link/destination_pages.h"
#include "link/port_discovery.h"
#include "model/page.h"
#include "model/page_image.h"
#include "model/page_json.h"
#include "model/page_set.h"
#include "model/whole_file.h"
#include "render/field_renderer.h"
#include "render/page_renderer.h"
#include "render/page_sheet.h"
#include "update/program_version.h"

#include <QFileInfo>
#include <algorithm>
#include <optional>

namespace zel {

namespace {

// A command line that could not be understood: one error line pointing at the help.
int UsageError(Console& console, const QString& command, const QString& problem) {
    const QString help = command.isEmpty() ? QStringLiteral("zelpage --help")
                                           : QStringLiteral("zelpage %1 --help").arg(command);
    console.Error(QStringLiteral("%1 (see \"%2\")").arg(problem, help));
    return kExitUsage;
}

// The arguments of a command that are no options; an option it does not know is a usage error.
std::optional<QStringList> Positionals(const QStringList& arguments, Console& console,
                                       const QString& command, int& status) {
    for (const QString& argument : arguments) {
        if (argument.startsWith(QLatin1Char('-')) && argument != QLatin1String("-")) {
            status =
                UsageError(console, command, QStringLiteral("unknown option \"%1\"").arg(argument));
            return std::nullopt;
        }
    }
    return arguments;
}

// Checks the number of positional arguments; `shape` names them for the error line.
bool ExpectArguments(const QStringList& positionals, int count, Console& console,
                     const QString& command, const char* shape, int& status) {
    if (positionals.size() == count) {
        return true;
    }
    status = UsageError(console, command,
                        QStringLiteral("%1 expects %2").arg(command, QLatin1String(shape)));
    return false;
}

int Check(const QStringList& files, Console& console) {
    QByteArray block;
    const QString problem = ReadCheckedPageFile(files[0], block);
    if (!problem.isEmpty()) {
        console.Error(problem);
        return kExitFailure;
    }
    console.Line(QStringLiteral("OK"));
    return kExitOk;
}

// Shows every page the designer opens, as it opens it; what the designer reports while reading
// it and what build would not give back are warnings.
int Dump(const QStringList& files, Console& console) {
    const QString& path = files[0];
    QByteArray block;
    const QString problem = ReadCheckedPageFile(path, block);
    if (!problem.isEmpty()) {
        console.Error(problem);
        return kExitFailure;
    }
    QStringList warnings;
    Page page;
    DecodePage(QByteArrayView(block).first(kImageSize), page, MeasureFreeText,
               [&warnings](const QString& message) { warnings << message; });
    warnings << RebuildDifferences(page, MeasureFreeText);
    console.Write(PageToJson(page));
    for (const QString& warning : warnings) {
        console.Error(QStringLiteral("warning: %1: %2").arg(path, warning));
    }
    return kExitOk;
}

int Build(const QStringList& files, Console& console) {
    const QString& input = files[0];
    const QString& output = files[1];
    QByteArray json;
    const FileRead read = ReadFileWithin(input, kMaxPageJsonSize, json);
    QString problem = read.message;
    Page page;
    if (problem.isEmpty()) {
        const QString refusal = BuildPageFromJson(json, page, MeasureFreeText);
        if (!refusal.isEmpty()) {
            problem = input + QStringLiteral(": ") + refusal;
        }
    }
    if (problem.isEmpty()) {
        problem = WriteWholeFile(output, EncodePage(page));
    }
    if (!problem.isEmpty()) {
        console.Error(problem);
        return kExitFailure;
    }
    return kExitOk;
}

int Export(const QStringList& files, Console& console) {
    const QString& input = files[0];
    const QString& output = files[1];
    const QString suffix = QFileInfo(output).suffix().toLower();
    const char* format = suffix == QLatin1String("bmp")   ? "BMP"
                         : suffix == QLatin1String("png") ? "PNG"
                                                          : nullptr;
    if (!format) {
        return UsageError(console, QStringLiteral("export"),
                          QStringLiteral("the picture must end in .bmp or .png: %1").arg(output));
    }
    Page page;
    QString problem = LoadPage(input, page, MeasureFreeText);
    if (problem.isEmpty()) {
        // The page as the instrument shows it: no marks, and none of the canvas frame.
        const QImage picture = PagePicture(page);
        problem = WriteWholeImage(output, picture, format);
    }
    if (!problem.isEmpty()) {
        console.Error(problem);
        return kExitFailure;
    }
    return kExitOk;
}

int Ports(Console& console) {
    for (const QString& path : FindSerialDevices(ReadCliSettings().deviceFolder)) {
        console.Line(path);
    }
    return kExitOk;
}

int Upload(const QStringList& arguments, Console& console) {
    const QString command = QStringLiteral("upload");
    QStringList inputs;
    QStringList pages;
    std::optional<QString> port;
    std::optional<QString> setFile;
    for (int i = 0; i < arguments.size(); ++i) {
        const QString& argument = arguments[i];
        QString name;
        for (const char* option : {"--page", "--port", "--set"}) {
            const QString optionName = QLatin1String(option);
            if (argument == optionName || argument.startsWith(optionName + QLatin1Char('='))) {
                name = optionName;
            }
        }
        if (name.isEmpty()) {
            if (argument.startsWith(QLatin1Char('-'))) {
                return UsageError(console, command,
                                  QStringLiteral("unknown option \"%1\"").arg(argument));
            }
            inputs.append(argument);
            continue;
        }
        QString value;
        if (argument != name) {
            value = argument.mid(name.size() + 1);
        } else if (i + 1 < arguments.size()) {
            value = arguments[++i];
        } else {
            return UsageError(console, command, QStringLiteral("%1 needs a value").arg(name));
        }
        if (name == QLatin1String("--page")) {
            pages.append(value);
        } else if (name == QLatin1String("--port")) {
            port = value;
        } else {
            setFile = value;
        }
    }
    if (port && port->isEmpty()) {
        return UsageError(console, command, QStringLiteral("--port needs a device or \"auto\""));
    }
    UploadOptions options;
    options.port = port.value_or(QString());
    if (setFile) {
        if (!inputs.isEmpty() || !pages.isEmpty() || setFile->isEmpty()) {
            return UsageError(console, command,
                              QStringLiteral("--set takes one set file and no pages"));
        }
        options.setFile = *setFile;
        return RunUpload(options, console);
    }
    if (inputs.isEmpty()) {
        return UsageError(console, command, QStringLiteral("upload expects a page (IN) or --set"));
    }
    if (pages.size() != inputs.size()) {
        return UsageError(console, command,
                          pages.isEmpty() ? QStringLiteral("--page N is missing")
                                          : QStringLiteral("every page needs its own --page N"));
    }
    for (qsizetype i = 0; i < inputs.size(); ++i) {
        bool isNumber = false;
        const int number = pages[i].toInt(&isNumber);
        if (!isNumber || number < 1 || number > static_cast<int>(DestinationPages.size())) {
            return UsageError(console, command,
                              QStringLiteral("--page must be 1 to %1, not \"%2\"")
                                  .arg(DestinationPages.size())
                                  .arg(pages[i]));
        }
        for (const UploadInput& earlier : std::as_const(options.pages)) {
            if (earlier.pageNumber == number) {
                return UsageError(console, command,
                                  QStringLiteral("page %1 is given twice").arg(number));
            }
        }
        options.pages.append({inputs[i], number});
    }
    return RunUpload(options, console);
}

int Sheet(const QStringList& files, Console& console) {
    const QString& setPath = files[0];
    const QString& output = files[1];
    const QString suffix = QFileInfo(output).suffix().toLower();
    if (suffix != QLatin1String("pdf") && suffix != QLatin1String("png")) {
        return UsageError(console, QStringLiteral("sheet"),
                          QStringLiteral("the sheet must end in .pdf or .png: %1").arg(output));
    }
    PageSet set;
    QString problem = ReadPageSet(setPath, set);
    if (problem.isEmpty() && set.IsEmpty()) {
        problem = setPath + QStringLiteral(": the set assigns no page");
    }
    QList<SheetPage> pages;
    for (int number : set.AssignedPages()) {
        if (!problem.isEmpty()) {
            break;
        }
        Page page;
        problem = LoadPage(set.PageFile(number), page, MeasureFreeText);
        pages.append({QString::fromLatin1(DestinationPages[number - 1].caption),
                      QFileInfo(set.PageFile(number)).fileName(), PagePicture(page)});
    }
    if (problem.isEmpty()) {
        const QString title = QStringLiteral("Page set ") + QFileInfo(setPath).fileName();
        problem = suffix == QLatin1String("pdf")
                      ? WriteWholeFile(output, PageSheetPdf(title, pages))
                      : WriteWholeImage(output, RenderPageSheet(title, pages), "PNG");
    }
    if (!problem.isEmpty()) {
        console.Error(problem);
        return kExitFailure;
    }
    return kExitOk;
}

} // namespace

int RunZelPage(const QStringList& arguments, Console& console) {
    auto isHelp = [](const QString& argument) {
        return argument == QLatin1String("--help") || argument == QLatin1String("-h");
    };
    if (arguments.isEmpty()) {
        console.WriteError(ToolHelp());
        return kExitUsage;
    }
    const QString command = arguments[0];
    QStringList rest = arguments.mid(1);
    if (isHelp(command)) {
        console.Write(ToolHelp());
        return kExitOk;
    }
    if (command == QLatin1String("--version")) {
        console.Line(QStringLiteral("zelpage ") + QLatin1String(ProgramVersion));
        return kExitOk;
    }
    if (command == QLatin1String("help")) {
        if (rest.isEmpty()) {
            console.Write(ToolHelp());
            return kExitOk;
        }
        const QByteArray help = CommandHelp(rest[0]);
        if (help.isEmpty()) {
            return UsageError(console, {}, QStringLiteral("unknown command \"%1\"").arg(rest[0]));
        }
        console.Write(help);
        return kExitOk;
    }
    const QByteArray help = CommandHelp(command);
    if (help.isEmpty()) {
        return UsageError(console, {}, QStringLiteral("unknown command \"%1\"").arg(command));
    }
    if (std::any_of(rest.cbegin(), rest.cend(), isHelp)) {
        console.Write(help);
        return kExitOk;
    }
    if (command == QLatin1String("upload")) {
        return Upload(rest, console);
    }

    int status = kExitOk;
    const std::optional<QStringList> positionals = Positionals(rest, console, command, status);
    if (!positionals) {
        return status;
    }
    if (command == QLatin1String("check")) {
        return ExpectArguments(*positionals, 1, console, command, "one page file", status)
                   ? Check(*positionals, console)
                   : status;
    }
    if (command == QLatin1String("dump")) {
        return ExpectArguments(*positionals, 1, console, command, "one page file", status)
                   ? Dump(*positionals, console)
                   : status;
    }
    if (command == QLatin1String("build")) {
        return ExpectArguments(*positionals, 2, console, command, "FILE.json and OUT.dat", status)
                   ? Build(*positionals, console)
                   : status;
    }
    if (command == QLatin1String("export")) {
        return ExpectArguments(*positionals, 2, console, command, "IN and OUT", status)
                   ? Export(*positionals, console)
                   : status;
    }
    if (command == QLatin1String("sheet")) {
        return ExpectArguments(*positionals, 2, console, command, "SET.zelset and OUT", status)
                   ? Sheet(*positionals, console)
                   : status;
    }
    return ExpectArguments(*positionals, 0, console, command, "no arguments", status)
               ? Ports(console)
               : status;
}

} // namespace zel
