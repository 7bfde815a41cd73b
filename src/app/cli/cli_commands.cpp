#include "app/cli/cli_commands.h"

#include "app/cli/command_handlers.h"
#include "app/cli/console.h"
#include "app/cli/help_texts.h"
#include "app/cli/set_commands.h"
#include "base/shown_input.h"
#include "update/program_version.h"

#include <QCommandLineParser>
#include <array>
#include <span>

namespace zel {

namespace {

// An option of a command; every one takes a value.
struct CommandOption {
    const char* name;      // without dashes
    const char* valueName; // as the help shows it
    bool repeatable;       // given once per page; any other option only once
};

// One command of zelpage: what the overview shows, its help, what its command line holds and
// what runs it.
struct Command {
    const char* name;
    // The forms of its command line after the name, one a line, each with the line of `summary`
    // of the same place.
    const char* synopsis;
    const char* summary;
    QByteArray (*help)();
    std::span<const CommandOption> options;
    int leastArguments;
    int mostArguments;          // -1: any number
    const char* argumentsShape; // "one page file", for the line refusing another number
    int (*handler)(const CommandCall& call, Console& console);
};

constexpr std::array<CommandOption, 3> kUploadOptions{
    {{"page", "N", true}, {"port", "PATH", false}, {"set", "FILE", false}}};
constexpr std::array<CommandOption, 1> kFormatOptions{{{"format", "FORMAT", false}}};

constexpr std::array<Command, 8> kCommands{{
    {"check",
     "FILE.dat | SET.zelset",
     "check a page file, or every page of a set",
     CheckHelp,
     {},
     1,
     1,
     "one page file or page set",
     Check},
    {"dump",
     "FILE.dat | SET.zelset",
     "print a page file or a page set as JSON",
     DumpHelp,
     {},
     1,
     1,
     "one page file or page set",
     Dump},
    {"build",
     "FILE.json OUT.dat",
     "build a page file from JSON under the designer's rules",
     BuildHelp,
     {},
     2,
     2,
     "FILE.json and OUT.dat",
     Build},
    {"export", "IN OUT [--format png|bmp]", "write the picture of a page as PNG or BMP", ExportHelp,
     kFormatOptions, 2, 2, "IN and OUT", Export},
    {"ports", "", "list the USB-serial devices", PortsHelp, {}, 0, 0, "no arguments", Ports},
    {"upload", "IN --page N [IN --page N ...] [--port PATH]\n--set SET.zelset [--port PATH]",
     "write pages into the instrument\nwrite the pages of a page set", UploadHelp, kUploadOptions,
     0, -1, "", Upload},
    {"sheet", "SET.zelset OUT [--format pdf|png]", "print the pages of a set on one A4 sheet",
     SheetHelp, kFormatOptions, 2, 2, "SET.zelset and OUT", Sheet},
    {"set",
     "make OUT.zelset N=PAGE [N=PAGE ...]\nsplit SET.zelset FOLDER",
     "make a page set of pages\nwrite each page of a set as a page file",
     SetHelp,
     {},
     1,
     -1,
     "make or split",
     SetCommand},
}};

const Command* FindCommand(const QString& name) {
    for (const Command& command : kCommands) {
        if (name == QLatin1String(command.name)) {
            return &command;
        }
    }
    return nullptr;
}

// The "Commands:" part of the overview: each form with its summary from column 38, or on a line
// of its own when the form is longer.
QByteArray CommandList() {
    constexpr int kSummaryColumn = 37;
    QByteArray list;
    for (const Command& command : kCommands) {
        const QList<QByteArray> forms = QByteArray(command.synopsis).split('\n');
        const QList<QByteArray> summaries = QByteArray(command.summary).split('\n');
        for (qsizetype i = 0; i < forms.size(); ++i) {
            QByteArray line = "  " + QByteArray(command.name);
            if (!forms[i].isEmpty()) {
                line += ' ' + forms[i];
            }
            if (line.size() < kSummaryColumn - 1) {
                line = line.leftJustified(kSummaryColumn, ' ');
            } else {
                line += '\n' + QByteArray(kSummaryColumn, ' ');
            }
            list += line + summaries.value(i) + '\n';
        }
    }
    return list;
}

// Why a command line the parser refused cannot be understood. An unknown option is named as it
// was written ("--speed", not the parser's "speed").
QString ParseProblem(const QCommandLineParser& parser, const QStringList& arguments) {
    const QStringList unknown = parser.unknownOptionNames();
    if (unknown.isEmpty()) {
        return ShownInput(parser.errorText());
    }
    QString written = QStringLiteral("--") + unknown.constFirst();
    for (const QString& argument : arguments) {
        const QString option = argument.section(QLatin1Char('='), 0, 0);
        if (option.startsWith(QLatin1Char('-')) &&
            QStringView(option).mid(option.startsWith(QLatin1String("--")) ? 2 : 1) ==
                unknown.constFirst()) {
            written = option;
            break;
        }
    }
    return QStringLiteral("unknown option \"%1\"").arg(ShownInput(written));
}

// An unknown command runs nothing: the error, then the overview, on standard error.
int UnknownCommand(Console& console, const QString& name) {
    console.Error(QStringLiteral("unknown command \"%1\"").arg(ShownInput(name)));
    console.WriteError(ToolHelp(CommandList()));
    return kExitUsage;
}

int RunCommand(const Command& command, const QStringList& arguments, Console& console) {
    const QString name = QLatin1String(command.name);
    QCommandLineParser parser;
    // "-page" is the option "page", never the letters p, a, g, e.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    const QCommandLineOption help(QStringList{QStringLiteral("h"), QStringLiteral("help")});
    parser.addOption(help);
    for (const CommandOption& option : command.options) {
        parser.addOption(QCommandLineOption(QLatin1String(option.name), QString(),
                                            QLatin1String(option.valueName)));
    }
    const bool parsed = parser.parse(QStringList{QStringLiteral("zelpage")} + arguments);
    if (parser.isSet(help)) {
        console.Write(command.help());
        return kExitOk;
    }
    if (!parsed) {
        return UsageError(console, name, ParseProblem(parser, arguments));
    }
    CommandCall call;
    call.command = name;
    call.arguments = parser.positionalArguments();
    for (const CommandOption& option : command.options) {
        const QString optionName = QLatin1String(option.name);
        const QStringList values = parser.values(optionName);
        if (values.size() > 1 && !option.repeatable) {
            return UsageError(
                console, name,
                QStringLiteral("--%1 is given twice; it takes one value").arg(optionName));
        }
        if (!values.isEmpty()) {
            call.options.insert(optionName, values);
        }
    }
    const int count = int(call.arguments.size());
    if (count < command.leastArguments ||
        (command.mostArguments >= 0 && count > command.mostArguments)) {
        return UsageError(
            console, name,
            QStringLiteral("%1 expects %2").arg(name, QLatin1String(command.argumentsShape)));
    }
    return command.handler(call, console);
}

} // namespace

int RunZelPage(const QStringList& arguments, Console& console) {
    QCommandLineParser parser;
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    // Everything from the command on is the command's own.
    parser.setOptionsAfterPositionalArgumentsMode(QCommandLineParser::ParseAsPositionalArguments);
    const QCommandLineOption help(QStringList{QStringLiteral("h"), QStringLiteral("help")});
    const QCommandLineOption version(QStringLiteral("version"));
    parser.addOption(help);
    parser.addOption(version);
    if (!parser.parse(QStringList{QStringLiteral("zelpage")} + arguments)) {
        return UsageError(console, {}, ParseProblem(parser, arguments));
    }
    const QStringList positionals = parser.positionalArguments();
    if (parser.isSet(version)) {
        if (parser.isSet(help) || !positionals.isEmpty()) {
            return UsageError(console, {}, QStringLiteral("--version takes no argument"));
        }
        console.Line(QStringLiteral("zelpage ") + QLatin1String(ProgramVersion));
        return kExitOk;
    }
    if (parser.isSet(help)) {
        console.Write(ToolHelp(CommandList()));
        return kExitOk;
    }
    if (positionals.isEmpty()) {
        console.WriteError(ToolHelp(CommandList()));
        return kExitUsage;
    }
    const QString name = positionals[0];
    if (name == QLatin1String("help")) {
        if (positionals.size() == 1) {
            console.Write(ToolHelp(CommandList()));
            return kExitOk;
        }
        const Command* command = FindCommand(positionals[1]);
        if (!command) {
            return UnknownCommand(console, positionals[1]);
        }
        if (positionals.size() > 2) {
            return UsageError(console, {}, QStringLiteral("help expects at most one command"));
        }
        console.Write(command->help());
        return kExitOk;
    }
    const Command* command = FindCommand(name);
    if (!command) {
        return UnknownCommand(console, name);
    }
    return RunCommand(*command, positionals.mid(1), console);
}

} // namespace zel
