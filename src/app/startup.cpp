/*
 * Turns the command line into an EditorCommandLine and starts the editor from it. RunEditor first
 * builds a short-lived QCoreApplication only to answer --help and --version, which need no
 * display. It then builds the real QApplication and parses the arguments again, once Qt has taken
 * its own options off them. A parse error is printed to stderr and ends the program with 1.
 * Otherwise the settings location is chosen, the main window is shown, and the files named on the
 * command line open from a queued call once the event loop runs.
 */
#include "app/startup.h"

#include "app/editor_language.h"
#include "app/editor_look.h"
#include "app/main_window.h"
#include "common/modal_dialogs.h"
#include "formats/record_formats.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <QUrl>

#include <cstdio>
#include <optional>

namespace {

// A file argument as an absolute path; file: URLs are taken too.
QString LocalPathOf(const QString &argument)
{
    const QUrl url(argument);
    return QFileInfo(url.isLocalFile() ? url.toLocalFile() : argument).absoluteFilePath();
}

void Print(std::FILE *stream, const QString &text)
{
    // The text is converted to the local 8-bit encoding before it goes to the C stream.
    std::fputs(text.toLocal8Bit().constData(), stream);
}

// Help and version need no display, so they are answered before the
// application that opens one exists. Other errors wait until QApplication
// has taken its own options (-platform, -style, ...) off the command line.
std::optional<int> AnswerWithoutWindow(int argc, char *argv[])
{
    // QCoreApplication takes argc by reference and may change it, so it gets a copy and the
    // caller's argc stays whole for QApplication.
    int probeArgc = argc;
    const QCoreApplication probe(probeArgc, argv);
    const EditorCommandLine commandLine = ParseEditorCommandLine(QCoreApplication::arguments());
    if (commandLine.answer != EditorCommandLine::Answer::Help &&
        commandLine.answer != EditorCommandLine::Answer::Version)
        return std::nullopt;
    Print(stdout, commandLine.text);
    return 0;
}

} // namespace

EditorCommandLine ParseEditorCommandLine(const QStringList &arguments)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Creates, opens and saves the ") + RecordKindNames(u" and ") +
                                     QStringLiteral(" records of Vellgard."));
    const QCommandLineOption help({QStringLiteral("h"), QStringLiteral("help")}, QStringLiteral("Shows this help."));
    const QCommandLineOption version({QStringLiteral("v"), QStringLiteral("version")},
                                     QStringLiteral("Shows the version of the editor."));
    parser.addOptions({help, version});
    parser.addPositionalArgument(QStringLiteral("file"),
                                 QStringLiteral("A record file to open on the page of its kind (") +
                                     RecordExtensions(u" or ") +
                                     QStringLiteral("), or a folder whose records the mod browser shows."),
                                 QStringLiteral("[file...]"));
    // Help and version are checked before the parse result, so once either is set it is answered
    // even when the parse failed.
    const bool parsed = parser.parse(arguments);
    if (parser.isSet(help))
        return {EditorCommandLine::Answer::Help, parser.helpText(), {}};
    if (parser.isSet(version))
        return {EditorCommandLine::Answer::Version,
                kApplicationTitle + QLatin1Char(' ') + QStringLiteral(VELLGARD_VERSION) + QLatin1Char('\n'),
                {}};
    if (!parsed)
        return {EditorCommandLine::Answer::Error, parser.errorText() + QStringLiteral("\nTry --help.\n"), {}};
    QStringList files;
    // Positional arguments keep their order, and each one becomes an absolute path.
    for (const QString &argument : parser.positionalArguments())
        files.append(LocalPathOf(argument));
    return {EditorCommandLine::Answer::OpenEditor, {}, files};
}

SettingsLocation EditorSettingsLocation(const QString &executablePath)
{
    const SettingsLocation location =
        SettingsLocationFor(executablePath, QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation));
    // Makes the folder of the write path so that the save at close can create the file there;
    // beside the executable that folder already exists.
    QDir().mkpath(QFileInfo(location.writePath).absolutePath());
    return location;
}

std::unique_ptr<TForm1> StartEditorWindow(const SettingsLocation &settings, const QStringList &files)
{
    // The window is created with its other pages to be made after its first frame.
    auto window = std::make_unique<TForm1>(settings, TForm1::OtherPages::MadeAfterFirstFrame);
    window->show();
    if (!files.isEmpty()) {
        // The queued call runs only after exec() starts the loop, after show(). The window is the
        // context object, so the call is dropped if the window is destroyed first.
        QMetaObject::invokeMethod(
            window.get(), [shown = window.get(), files] { shown->openPaths(files); }, Qt::QueuedConnection);
    }
    return window;
}

int RunEditor(int argc, char *argv[])
{
    // Help and version end here with 0, before any QApplication exists.
    if (const auto answered = AnswerWithoutWindow(argc, argv))
        return *answered;
    QApplication application(argc, argv);
    SetUpEditorApplication();
    UseDesktopLanguage();
    // Parsed again here because QApplication::arguments() no longer holds Qt's own options, such
    // as -platform, which would otherwise be reported as unknown.
    const EditorCommandLine commandLine = ParseEditorCommandLine(QApplication::arguments());
    if (commandLine.answer == EditorCommandLine::Answer::Error) {
        Print(stderr, commandLine.text);
        return 1;
    }
    // The window must outlive exec(), so it is held here until RunEditor returns.
    const auto window =
        StartEditorWindow(EditorSettingsLocation(QApplication::applicationFilePath()), commandLine.files);
    return QApplication::exec();
}
