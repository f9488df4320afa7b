/*
 * Entry point of the vellgard-records command-line tool. main sets up Qt, buffers stdout fully,
 * parses the arguments and hands over to Run, which dispatches on the first positional argument.
 * Every option is declared once in Options and registered for all commands. Run then rejects, per
 * command, options the command does not take, repeated -o or --into, and wrong argument counts,
 * each with exit status 2 through UsageError. Each command's work is done by a function from
 * commands.h, whose return value becomes the exit status.
 */
#include "formats/record_formats.h"
#include "mod/utf8_text.h"
#include "tools/commands.h"
#include "tools/console.h"
#include "tools/native_path.h"

#include <QCommandLineParser>
#include <QCoreApplication>

#include <cstdio>

namespace {

// Help text for --help, with the record file extensions spliced in from RecordExtensions.
QString Description()
{
    return QStringLiteral("Shows, checks, builds and changes Vellgard record files (") + RecordExtensions() +
           QStringLiteral(
               ") without the editor's window, and carries a whole folder of them through a spreadsheet.\n"
               "\n"
               "Commands:\n"
               "  show [--json | --csv] FILE...            each record's fields: a listing, one JSON document, or CSV "
               "for one kind\n"
               "  check [--json] PATH...                   files and folders: what the editor would change, short "
               "files, names, links\n"
               "  build FILE.json -o OUT                   writes the record described in the JSON, as show --json "
               "prints it\n"
               "  export FOLDER -o DIR [--force]           one CSV table per kind of the records under the folder\n"
               "  export FOLDER -o FILE.ods | --workbook -o DIR [--force]\n"
               "                                           one workbook (DIR/mod.ods), a sheet per kind, for "
               "spreadsheets\n"
               "  import TABLE... --into FOLDER [--dry-run]\n"
               "                                           writes the records of the rows that change (TABLE: a CSV "
               "table or a workbook)\n"
               "  set FILE... FIELD=VALUE...               changes fields of records in place\n"
               "  diff A B                                 the fields two records of one kind differ in\n"
               "  links FOLDER [--dot]                     the references between the records, both ways, or a "
               "Graphviz graph");
}

// Command names in help order. They feed the positional argument's help, both "no command" and
// "unknown command" messages, and the check that a command exists.
const QStringList kCommands = {QStringLiteral("show"),   QStringLiteral("check"),  QStringLiteral("build"),
                               QStringLiteral("export"), QStringLiteral("import"), QStringLiteral("set"),
                               QStringLiteral("diff"),   QStringLiteral("links")};

// Each option's help starts with the commands meant to take it; Run's kTaken table is what
// enforces that.
struct Options {
    QCommandLineOption json{QStringLiteral("json"), QStringLiteral("show, check: print JSON.")};
    QCommandLineOption csv{QStringLiteral("csv"), QStringLiteral("show: print CSV, one row per file.")};
    // -o and --output are one option; its last name, "output", is the one kTaken and StrayOptions
    // use.
    QCommandLineOption output{
        {QStringLiteral("o"), QStringLiteral("output")},
        QStringLiteral("build: the record file to write; export: the folder of the tables, or the workbook (.ods)."),
        QStringLiteral("OUT")};
    QCommandLineOption workbook{QStringLiteral("workbook"),
                                QStringLiteral("export: one workbook, mod.ods in the output folder, not CSV tables.")};
    QCommandLineOption into{QStringLiteral("into"), QStringLiteral("import: the folder of the records."),
                            QStringLiteral("FOLDER")};
    QCommandLineOption dryRun{QStringLiteral("dry-run"),
                              QStringLiteral("import: check every row and list what would be written.")};
    QCommandLineOption force{
        QStringLiteral("force"),
        QStringLiteral("export: replace tables or a workbook even where importing them would change records.")};
    QCommandLineOption dot{QStringLiteral("dot"), QStringLiteral("links: print a Graphviz graph.")};

    // Gives every option, both for registering them with the parser and for the stray check.
    QList<QCommandLineOption> all() const { return {json, csv, output, workbook, into, dryRun, force, dot}; }
};

// Prints the message with a pointer to --help and returns 2, the status every usage error exits
// with.
int UsageError(const QString &message)
{
    PrintError(message + QStringLiteral(" (see --help)"));
    return 2;
}

// The options given that the command does not take, by name.
QStringList StrayOptions(const QCommandLineParser &parser, const Options &options, const QStringList &taken)
{
    QStringList stray;
    for (const QCommandLineOption &option : options.all()) {
        // The last name is the long one where an option has two, so -o/--output checks as
        // "output"; a one-letter name would print with one dash.
        const QString name = option.names().last();
        if (parser.isSet(option) && !taken.contains(name))
            stray << (name.size() == 1 ? QStringLiteral("-") : QStringLiteral("--")) + name;
    }
    return stray;
}

int Run(const QCommandLineParser &parser, const Options &options)
{
    QStringList arguments = parser.positionalArguments();
    if (arguments.isEmpty())
        return UsageError(QStringLiteral("no command given: ") + kCommands.join(QStringLiteral(", ")));
    // takeFirst leaves only the command's own arguments in arguments.
    const QString command = arguments.takeFirst();
    if (!kCommands.contains(command))
        return UsageError(
            QStringLiteral("unknown command %1: %2").arg(Quoted(command), kCommands.join(QStringLiteral(", "))));
    // Long names of the options each command accepts. Commands absent here, set and diff, get an
    // empty list, so any option given to them is stray.
    static const QHash<QString, QStringList> kTaken = {
        {QStringLiteral("show"), {QStringLiteral("json"), QStringLiteral("csv")}},
        {QStringLiteral("check"), {QStringLiteral("json")}},
        {QStringLiteral("build"), {QStringLiteral("output")}},
        {QStringLiteral("export"), {QStringLiteral("output"), QStringLiteral("workbook"), QStringLiteral("force")}},
        {QStringLiteral("import"), {QStringLiteral("into"), QStringLiteral("dry-run")}},
        {QStringLiteral("links"), {QStringLiteral("dot")}},
    };
    if (const QStringList stray = StrayOptions(parser, options, kTaken.value(command)); !stray.isEmpty())
        return UsageError(QStringLiteral("%1 takes no %2").arg(command, stray.join(QStringLiteral(" and no "))));
    for (const QCommandLineOption &option : {options.output, options.into}) {
        // values() lists each occurrence, so "-o a -o b" counts as two and is refused.
        if (parser.values(option).size() > 1)
            return UsageError(
                QStringLiteral("%1 takes one %2")
                    .arg(command, option.names().size() > 1 ? QStringLiteral("-o") : QStringLiteral("--into")));
    }

    if (command == QLatin1String("show")) {
        if (parser.isSet(options.json) && parser.isSet(options.csv))
            return UsageError(QStringLiteral("show takes --json or --csv, not both"));
        if (arguments.isEmpty())
            return UsageError(QStringLiteral("show needs at least one record file"));
        // With neither flag set, the plain listing is used.
        return ShowRecords(arguments, parser.isSet(options.json)  ? ShowFormat::Json
                                      : parser.isSet(options.csv) ? ShowFormat::Csv
                                                                  : ShowFormat::Listing);
    }
    if (command == QLatin1String("check")) {
        if (arguments.isEmpty())
            return UsageError(QStringLiteral("check needs at least one file or folder"));
        return CheckRecords(arguments, parser.isSet(options.json));
    }
    if (command == QLatin1String("build")) {
        if (arguments.size() != 1 || !parser.isSet(options.output))
            return UsageError(QStringLiteral("build needs one JSON file and -o OUT"));
        return BuildRecord(arguments.first(), parser.value(options.output));
    }
    if (command == QLatin1String("export")) {
        if (arguments.size() != 1 || !parser.isSet(options.output))
            return UsageError(QStringLiteral("export needs one folder and -o DIR (or -o FILE.ods)"));
        return ExportRecords(arguments.first(), parser.value(options.output),
                             {.workbook = parser.isSet(options.workbook), .force = parser.isSet(options.force)});
    }
    if (command == QLatin1String("import")) {
        if (arguments.isEmpty() || !parser.isSet(options.into))
            return UsageError(QStringLiteral("import needs at least one table (CSV or .ods) and --into FOLDER"));
        return ImportTables(arguments, parser.value(options.into), parser.isSet(options.dryRun));
    }
    if (command == QLatin1String("set")) {
        // No status from SetFields means it did not accept the arguments' shape; that is reported
        // here as a usage error.
        if (const auto status = SetFields(arguments))
            return *status;
        return UsageError(QStringLiteral("set needs record files, then FIELD=VALUE"));
    }
    if (command == QLatin1String("diff")) {
        if (arguments.size() != 2)
            return UsageError(QStringLiteral("diff needs two record files"));
        return DiffRecords(arguments[0], arguments[1]);
    }
    // Only links is left here, since the command was checked against kCommands above.
    if (arguments.size() != 1)
        return UsageError(QStringLiteral("links needs one folder"));
    return ListLinks(arguments.first(), parser.isSet(options.dot));
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("vellgard-records"));
    QCoreApplication::setApplicationVersion(QStringLiteral(VELLGARD_VERSION));
    // Listings of thousands of records go out in large writes.
    static char outputBuffer[1 << 16];
    // Full buffering through a 64 KiB buffer; it is static so it still exists when stdout is
    // flushed after main returns.
    std::setvbuf(stdout, outputBuffer, _IOFBF, sizeof outputBuffer);

    QCommandLineParser parser;
    parser.setApplicationDescription(Description());
    parser.addHelpOption();
    parser.addVersionOption();
    const Options options;
    // All options are registered for every command; which one may use each is checked later in
    // Run.
    parser.addOptions(options.all());
    parser.addPositionalArgument(QStringLiteral("command"), kCommands.join(QStringLiteral(", ")),
                                 QStringLiteral("command [arguments]"));
    // An option that is no UTF-8 is printed as its bytes, escaped.
    if (!parser.parse(NativeArguments(argc, argv)))
        return UsageError(Escaped(parser.errorText(), EscapeQuotes::No));
    // help and version are handled only after a successful parse; showHelp and showVersion end the
    // process, so Run is not reached.
    if (parser.isSet(QStringLiteral("help")))
        parser.showHelp(0);
    if (parser.isSet(QStringLiteral("version")))
        parser.showVersion();
    return Run(parser, options);
}
