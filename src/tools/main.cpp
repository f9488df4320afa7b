#include "tools/commands.h"
#include "tools/console.h"
#include "tools/native_path.h"

#include <QCommandLineParser>
#include <QCoreApplication>

namespace {

const QString kDescription = QStringLiteral(
    "Shows, checks and builds Vellgard record files (.ARM, .HER, .SPL, .ITM, .SIT) without the editor's window.\n"
    "\n"
    "Commands:\n"
    "  show [--json | --csv] FILE...  each record's fields: a listing, one JSON document, or CSV for one kind\n"
    "  check [--json] PATH...         files and folders: what the editor would change, short files, names, links\n"
    "  build FILE.json -o OUT         writes the record described in the JSON, as show --json prints it");

struct Options {
    QCommandLineOption json{QStringLiteral("json"), QStringLiteral("show, check: print JSON.")};
    QCommandLineOption csv{QStringLiteral("csv"), QStringLiteral("show: print CSV, one row per file.")};
    QCommandLineOption output{{QStringLiteral("o"), QStringLiteral("output")},
                              QStringLiteral("build: the record file to write."), QStringLiteral("OUT")};
};

int UsageError(const QString &message)
{
    PrintError(message + QStringLiteral(" (see --help)"));
    return 2;
}

int Run(const QCommandLineParser &parser, const Options &options)
{
    QStringList arguments = parser.positionalArguments();
    if (arguments.isEmpty())
        return UsageError(QStringLiteral("no command given: show, check or build"));
    const QString command = arguments.takeFirst();
    const bool json = parser.isSet(options.json);
    const bool csv = parser.isSet(options.csv);
    const bool output = parser.isSet(options.output);
    if (command == QLatin1String("show")) {
        if (output)
            return UsageError(QStringLiteral("show takes no -o"));
        if (json && csv)
            return UsageError(QStringLiteral("show takes --json or --csv, not both"));
        if (arguments.isEmpty())
            return UsageError(QStringLiteral("show needs at least one record file"));
        return ShowRecords(arguments, json ? ShowFormat::Json : csv ? ShowFormat::Csv : ShowFormat::Listing);
    }
    if (command == QLatin1String("check")) {
        if (csv || output)
            return UsageError(QStringLiteral("check takes no --csv and no -o"));
        if (arguments.isEmpty())
            return UsageError(QStringLiteral("check needs at least one file or folder"));
        return CheckRecords(arguments, json);
    }
    if (command == QLatin1String("build")) {
        if (json || csv)
            return UsageError(QStringLiteral("build takes no --json and no --csv"));
        if (arguments.size() != 1 || !output)
            return UsageError(QStringLiteral("build needs one JSON file and -o OUT"));
        if (parser.values(options.output).size() > 1)
            return UsageError(QStringLiteral("build takes one -o"));
        return BuildRecord(arguments.first(), parser.value(options.output));
    }
    return UsageError(QStringLiteral("unknown command \"%1\": show, check or build").arg(command));
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("vellgard-records"));
    QCoreApplication::setApplicationVersion(QStringLiteral(VELLGARD_VERSION));

    QCommandLineParser parser;
    parser.setApplicationDescription(kDescription);
    parser.addHelpOption();
    parser.addVersionOption();
    const Options options;
    parser.addOptions({options.json, options.csv, options.output});
    parser.addPositionalArgument(QStringLiteral("command"), QStringLiteral("show, check or build"),
                                 QStringLiteral("command [arguments]"));
    if (!parser.parse(NativeArguments(argc, argv)))
        return UsageError(parser.errorText());
    if (parser.isSet(QStringLiteral("help")))
        parser.showHelp(0);
    if (parser.isSet(QStringLiteral("version")))
        parser.showVersion();
    return Run(parser, options);
}
