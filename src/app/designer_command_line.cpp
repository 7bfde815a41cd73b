/*
 * Turns the designer's arguments into an outcome for main to act on, without printing or exiting
 * itself. main parses twice: first before the application exists, acting only on Print, then on
 * the arguments Qt has left, acting on every outcome.
 */
#include "app/designer_command_line.h"

#include "update/program_version.h"

#include <QCommandLineParser>

namespace zel {

namespace {

QString Help() {
    return QStringLiteral(
        "Usage: zelpages [FILE]\n"
        "Opens the page designer, with FILE when it is given, as its Open command would.\n"
        "\n"
        "Options:\n"
        "  -h, --help    show this help\n"
        "  --version     show the version of zelpages\n");
}

DesignerCommandLine UsageError(const QString& problem) {
    return {DesignerCommandLine::Outcome::Usage,
            QStringLiteral("zelpages: %1 (see zelpages --help)\n").arg(problem),
            {}};
}

} // namespace

DesignerCommandLine ParseDesignerCommandLine(const QStringList& arguments) {
    QCommandLineParser parser;
    // Reads -help as --help; by default it would be the short options h, e, l and p.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    const QCommandLineOption help(QStringList{QStringLiteral("h"), QStringLiteral("help")});
    const QCommandLineOption version(QStringLiteral("version"));
    parser.addOption(help);
    parser.addOption(version);
    // The parser takes the first entry for the program's name, so without one in front it would
    // skip a real argument.
    if (!parser.parse(QStringList{QStringLiteral("zelpages")} + arguments))
        return UsageError(parser.errorText());
    if (parser.isSet(help))
        return {DesignerCommandLine::Outcome::Print, Help(), {}};
    if (parser.isSet(version)) {
        return {DesignerCommandLine::Outcome::Print,
                QStringLiteral("zelpages ") + QLatin1String(ProgramVersion) + QLatin1Char('\n'),
                {}};
    }
    return {DesignerCommandLine::Outcome::Run, {}, parser.positionalArguments()};
}

} // namespace zel
