/*
 * Checks how the editor reads its command line. ParseEditorCommandLine turns the argument list
 * into an answer (open the editor, print help, print the version or report an error), a text to
 * print and the files to open. The first two tests call it directly, with a program name put
 * before the arguments. The third starts the built editor as its own process without a display and
 * checks that help and version come back on standard output with exit code 0.
 */
#include "app/startup.h"

#include <QDir>
#include <QProcess>
#include <QtTest>

using Answer = EditorCommandLine::Answer;

class CommandLineTest : public QObject {
    Q_OBJECT
private slots:
    void filesBecomeAbsolutePaths_data();
    void filesBecomeAbsolutePaths();
    void helpVersionAndErrors_data();
    void helpVersionAndErrors();
    void editorAnswersWithoutADisplay_data();
    void editorAnswersWithoutADisplay();
};

void CommandLineTest::filesBecomeAbsolutePaths_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QStringList>("files");
    const QString here = QDir::currentPath();
    // No arguments still open the editor, with an empty file list.
    QTest::newRow("none") << QStringList{} << QStringList{};
    QTest::newRow("relative") << QStringList{"KNIGHT.ARM"} << QStringList{here + "/KNIGHT.ARM"};
    // The ".." step is folded away, so the path comes out the same as in the plain relative row.
    QTest::newRow("through a folder and back")
        << QStringList{"units/../KNIGHT.ARM"} << QStringList{here + "/KNIGHT.ARM"};
    QTest::newRow("absolute") << QStringList{"/srv/units/knight.arm"} << QStringList{"/srv/units/knight.arm"};
    // The scheme is dropped and %20 is decoded, giving a local path that contains a space.
    QTest::newRow("file URL") << QStringList{"file:///srv/my%20units/KNIGHT.ARM"}
                              << QStringList{"/srv/my units/KNIGHT.ARM"};
    QTest::newRow("several, in order") << QStringList{"/b/ORC.ARM", "/a/ELF.HER"}
                                       << QStringList{"/b/ORC.ARM", "/a/ELF.HER"};
    // After "--", a name starting with a dash is a file rather than the -v option, and it is made
    // absolute like any relative name.
    QTest::newRow("a name like an option, after --") << QStringList{"--", "-v.ARM"} << QStringList{here + "/-v.ARM"};
}

void CommandLineTest::filesBecomeAbsolutePaths()
{
    QFETCH(QStringList, arguments);
    QFETCH(QStringList, files);
    // Argument zero is the program name, so the rows list only what a user types.
    const EditorCommandLine commandLine = ParseEditorCommandLine(QStringList{"vellgard-editor"} + arguments);
    QCOMPARE(commandLine.answer, Answer::OpenEditor);
    QCOMPARE(commandLine.files, files);
}

void CommandLineTest::helpVersionAndErrors_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<Answer>("answer");
    QTest::addColumn<QString>("textStart");
    QTest::newRow("--help") << QStringList{"--help"} << Answer::Help << "Usage: ";
    QTest::newRow("-h") << QStringList{"-h"} << Answer::Help << "Usage: ";
    // Help wins over a file named with it, and the file list still comes back empty.
    QTest::newRow("help before a file") << QStringList{"--help", "KNIGHT.ARM"} << Answer::Help << "Usage: ";
    QTest::newRow("--version") << QStringList{"--version"} << Answer::Version << "Vellgard Unit Editor 1.0\n";
    QTest::newRow("-v") << QStringList{"-v"} << Answer::Version << "Vellgard Unit Editor 1.0\n";
    // The error text names the option without its dashes.
    QTest::newRow("unknown option") << QStringList{"--bogus", "KNIGHT.ARM"} << Answer::Error
                                    << "Unknown option 'bogus'.";
}

void CommandLineTest::helpVersionAndErrors()
{
    QFETCH(QStringList, arguments);
    QFETCH(Answer, answer);
    QFETCH(QString, textStart);
    const EditorCommandLine commandLine = ParseEditorCommandLine(QStringList{"vellgard-editor"} + arguments);
    QCOMPARE(commandLine.answer, answer);
    // Only the start of the text is fixed; the whole text becomes the failure message.
    QVERIFY2(commandLine.text.startsWith(textStart), qPrintable(commandLine.text));
    QVERIFY(commandLine.files.isEmpty());
}

void CommandLineTest::editorAnswersWithoutADisplay_data()
{
    QTest::addColumn<QString>("option");
    QTest::addColumn<QString>("output");
    QTest::newRow("--help") << "--help"
                            << "[file...]";
    QTest::newRow("--version") << "--version"
                               << "Vellgard Unit Editor 1.0\n";
}

// The real program, where no display exists: a window would abort it.
void CommandLineTest::editorAnswersWithoutADisplay()
{
    QFETCH(QString, option);
    QFETCH(QString, output);
    QProcess editor;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // With both display variables gone and the platform forced to xcb, the editor has no display
    // to connect to. A clean exit therefore shows that it answered without making a window.
    environment.remove(QStringLiteral("DISPLAY"));
    environment.remove(QStringLiteral("WAYLAND_DISPLAY"));
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    editor.setProcessEnvironment(environment);
    editor.start(QStringLiteral(EDITOR_EXECUTABLE), {option});
    // The row fails if the editor has not finished within 30000 ms.
    QVERIFY(editor.waitForFinished(30000));
    const QString printed = QString::fromLocal8Bit(editor.readAllStandardOutput());
    QCOMPARE(editor.exitStatus(), QProcess::NormalExit);
    QCOMPARE(editor.exitCode(), 0);
    QVERIFY2(printed.contains(output), qPrintable(printed));
    // Nothing may reach standard error, so a platform warning also fails the row.
    QCOMPARE(editor.readAllStandardError(), QByteArray());
}

QTEST_MAIN(CommandLineTest)
#include "test_command_line.moc"
