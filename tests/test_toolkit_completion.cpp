/*
 * Checks the bash and zsh completion scripts of vellgard-records. BashCompletes sources the bash
 * script in a bash child and sets COMP_WORDS and COMP_CWORD as bash does when completing. It then
 * calls the script's function and returns the replies sorted. Each data row gives the words and
 * what must be offered in a temporary folder seeded with files of several kinds. A second test
 * takes the commands and options from the tool's --help and requires both scripts to know each
 * one, and the last test has zsh parse its script.
 */
#include "support/toolkit_runs.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// COMPLETIONS is a folder given when compiling; the literals join into the path of each script.
const QString kBashCompletion = QStringLiteral(COMPLETIONS "/vellgard-records.bash");
const QString kZshCompletion = QStringLiteral(COMPLETIONS "/_vellgard-records");

// What bash's completion offers for the words of a command line, the last
// one being completed, in a folder; sorted.
QStringList BashCompletes(const QStringList &words, const QString &folder)
{
    QProcess bash;
    bash.setWorkingDirectory(folder);
    // In the -c script $0 is the completion file and "$@" holds the words after it, program name
    // first, so a COMP_CWORD of $# - 1 makes the last word the one completed: words {"show", ""}
    // give COMP_WORDS=(vellgard-records show "") and COMP_CWORD=2. Each reply is then printed on a
    // line of its own.
    bash.start(QStringLiteral("bash"),
               QStringList{QStringLiteral("-c"),
                           QStringLiteral("source \"$0\"; COMP_WORDS=(\"$@\"); COMP_CWORD=$(($# - 1)); "
                                          "_vellgard_records; printf '%s\\n' \"${COMPREPLY[@]}\""),
                           kBashCompletion, QStringLiteral("vellgard-records")} +
                   words);
    // A bash that fails or runs past 30 seconds gives a one-element list holding its stderr, so
    // the comparison fails with the reason in view.
    if (!bash.waitForFinished(30000) || bash.exitCode() != 0)
        return {QStringLiteral("bash failed: ") + QString::fromUtf8(bash.readAllStandardError())};
    // SkipEmptyParts drops the empty part after the last newline, and the lone empty line printf
    // prints when there are no replies, so no replies give an empty list; sorting frees the test
    // from the script's order.
    QStringList offered = QString::fromUtf8(bash.readAllStandardOutput()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    offered.sort();
    return offered;
}

// The commands and options vellgard-records --help names.
QStringList HelpWords(const QRegularExpression &pattern)
{
    QTemporaryDir folder;
    const Run help = Records({QStringLiteral("--help")}, folder.path());
    QStringList words;
    // Group 1 of each match is the word; removeDuplicates keeps an option named under several
    // commands only once.
    for (auto match = pattern.globalMatch(help.out); match.hasNext();)
        words << match.next().captured(1);
    words.removeDuplicates();
    return words;
}

} // namespace

class ToolkitCompletionTest : public QObject {
    Q_OBJECT
private slots:
    void bashCompletes_data();
    void bashCompletes();
    void bothCompleteEveryCommandAndOption();
    void zshReadsItsCompletion();
};

void ToolkitCompletionTest::bashCompletes_data()
{
    QTest::addColumn<QStringList>("words");
    QTest::addColumn<QStringList>("offered");
    // What a record argument completes to: files whose extension is a record's, in either case,
    // and the folder sub. notes.txt and the table files are left out.
    const QStringList records{QStringLiteral("KNIGHT.ARM"), QStringLiteral("knight.her"), QStringLiteral("sub")};
    QTest::newRow("commands") << QStringList{QString()}
                              << QStringList{QStringLiteral("build"),  QStringLiteral("check"),
                                             QStringLiteral("diff"),   QStringLiteral("export"),
                                             QStringLiteral("import"), QStringLiteral("links"),
                                             QStringLiteral("set"),    QStringLiteral("show")};
    QTest::newRow("a command begun") << QStringList{QStringLiteral("sh")} << QStringList{QStringLiteral("show")};
    QTest::newRow("program options") << QStringList{QStringLiteral("--")}
                                     << QStringList{QStringLiteral("--help"), QStringLiteral("--version")};
    QTest::newRow("show's options") << QStringList{QStringLiteral("show"), QStringLiteral("--")}
                                    << QStringList{QStringLiteral("--csv"), QStringLiteral("--json")};
    QTest::newRow("import's options") << QStringList{QStringLiteral("import"), QStringLiteral("--")}
                                      << QStringList{QStringLiteral("--dry-run"), QStringLiteral("--into")};
    QTest::newRow("record files in any case") << QStringList{QStringLiteral("show"), QString()} << records;
    QTest::newRow("record files after others")
        << QStringList{QStringLiteral("diff"), QStringLiteral("KNIGHT.ARM"), QString()} << records;
    // build takes a JSON file, so it offers record.json and the folder.
    QTest::newRow("a JSON file") << QStringList{QStringLiteral("build"), QString()}
                                 << QStringList{QStringLiteral("record.json"), QStringLiteral("sub")};
    QTest::newRow("build's output") << QStringList{QStringLiteral("build"), QStringLiteral("record.json"),
                                                   QStringLiteral("-o"), QString()}
                                    << records;
    QTest::newRow("export's options") << QStringList{QStringLiteral("export"), QStringLiteral("--")}
                                      << QStringList{QStringLiteral("--force"), QStringLiteral("--output"),
                                                     QStringLiteral("--workbook")};
    // export's output offers workbooks and folders; import's inputs offer CSV and OpenDocument
    // tables, whatever the case of their extension.
    QTest::newRow("export's output") << QStringList{QStringLiteral("export"), QStringLiteral("sub"),
                                                    QStringLiteral("-o"), QString()}
                                     << QStringList{QStringLiteral("MOD.ods"), QStringLiteral("sub")};
    QTest::newRow("tables") << QStringList{QStringLiteral("import"), QString()}
                            << QStringList{QStringLiteral("MOD.ods"), QStringLiteral("armies.csv"),
                                           QStringLiteral("flat.FODS"), QStringLiteral("sub")};
    QTest::newRow("import's folder") << QStringList{QStringLiteral("import"), QStringLiteral("armies.csv"),
                                                    QStringLiteral("--into"), QString()}
                                     << QStringList{QStringLiteral("sub")};
    QTest::newRow("a folder") << QStringList{QStringLiteral("links"), QString()} << QStringList{QStringLiteral("sub")};
    // Inside sub only its record file is offered, with the folder's prefix; sub/notes.txt is left
    // out.
    QTest::newRow("inside a folder") << QStringList{QStringLiteral("check"), QStringLiteral("sub/")}
                                     << QStringList{QStringLiteral("sub/LOW.sit")};
}

void ToolkitCompletionTest::bashCompletes()
{
    QFETCH(QStringList, words);
    QFETCH(QStringList, offered);
    QTemporaryDir folder;
    QVERIFY(QDir(folder.path()).mkdir(QStringLiteral("sub")));
    for (const char *file : {"KNIGHT.ARM", "knight.her", "notes.txt", "record.json", "armies.csv", "MOD.ods",
                             "flat.FODS", "sub/LOW.sit", "sub/notes.txt"})
        WriteAll(folder.filePath(QString::fromLatin1(file)), "x");
    QCOMPARE(BashCompletes(words, folder.path()), offered);
}

// A command or option the help names and a completion leaves out is one
// added since: both completions must learn it.
void ToolkitCompletionTest::bothCompleteEveryCommandAndOption()
{
    // A command's line in the help is two spaces, a lower-case word, a space, then a bracket or a
    // capital. 8 is the count of the commands row of the bash data.
    const QStringList commands = HelpWords(QRegularExpression(QStringLiteral(R"(\n  ([a-z]+) [\[A-Z])")));
    QStringList options = HelpWords(QRegularExpression(QStringLiteral(R"((--[a-z-]+))")));
    options.removeAll(QStringLiteral("--help-all")); // Qt's own, for Qt's options
    QCOMPARE(commands.size(), 8);
    QVERIFY(options.contains(QStringLiteral("--dry-run")));
    QTemporaryDir folder;
    // An empty word must complete to exactly as many words as the help names commands.
    QCOMPARE(BashCompletes({QString()}, folder.path()).size(), commands.size());
    const QString zsh = QString::fromUtf8(ReadAll(kZshCompletion));
    for (const QString &command : commands) {
        // Three letters must be enough for bash to offer the command, e.g. "imp" for import; zsh
        // must list it as a quoted name ended by a colon.
        QVERIFY2(BashCompletes({command.left(3)}, folder.path()).contains(command), qPrintable(command));
        QVERIFY2(zsh.contains(QStringLiteral("'%1:").arg(command)), qPrintable(command));
    }
    const QString bash = QString::fromUtf8(ReadAll(kBashCompletion));
    for (const QString &option : options) {
        QVERIFY2(bash.contains(option), qPrintable(option));
        QVERIFY2(zsh.contains(option), qPrintable(option));
    }
}

void ToolkitCompletionTest::zshReadsItsCompletion()
{
    QProcess zsh;
    // zsh -n reads and parses the file without running its commands, so a syntax error shows on
    // stderr and in the exit code. waitForFinished is false when zsh cannot start.
    zsh.start(QStringLiteral("zsh"), {QStringLiteral("-n"), kZshCompletion});
    QVERIFY2(zsh.waitForFinished(30000), "zsh is missing: scripts/install-deps.sh installs it");
    QCOMPARE(QString::fromUtf8(zsh.readAllStandardError()), QString());
    QCOMPARE(zsh.exitCode(), 0);
    // zsh's completion system reads the #compdef line to know which command the file completes.
    QVERIFY(ReadAll(kZshCompletion).startsWith("#compdef vellgard-records\n"));
}

QTEST_GUILESS_MAIN(ToolkitCompletionTest)
#include "test_toolkit_completion.moc"
