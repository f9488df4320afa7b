/*
 * Checks where the editor reads and writes its settings file: beside the program while the program
 * folder is writable, and in the configuration folder under configHome once it is not.
 * InstalledEditor builds a throwaway install in a temporary folder, and lockProgramFolder removes
 * write access in the way that works for whoever runs the test. RunAsUserWhoCannotWrite then runs
 * a check, in this process or, under root, in a forked child that has become nobody, and reduces
 * the outcome to an exit status. Expect logs each failed condition, so a failure inside the child
 * still says why.
 */
#include "app/editor_look.h"
#include "app/main_window.h"
#include "app/startup.h"
#include "support/editor_fixture.h"
#include "support/scripted_dialogs.h"

#include <QDir>

#include <functional>

#include <grp.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// The user and group that root turns into for the read-only test; the home is handed to it so that
// this user can write settings there.
constexpr uid_t kNobody = 65534;
// Exit status of a root child that could not give up its rights; it differs from the 0 and 1 the
// check returns, so the test can skip instead of failing.
constexpr int kCannotDropRoot = 77;
const QString kIniName = QStringLiteral("vellgard-editor.INI");
// Settings already beside the program, with a window position and two remembered paths, which the
// read-only test expects to be carried into the configuration folder.
const QString kBesideText =
    QStringLiteral("[WINDOW]\nLeft=10\n[FILES]\nLastArmy=/units/BESIDE.ARM\nLastHero=/units/BESIDE.HER\n");

// A program folder only its owner may write to, and the home of the user who
// runs the editor from it.
struct InstalledEditor {
    QTemporaryDir root;
    QString program = root.filePath(QStringLiteral("program/vellgard-editor"));
    QString besideFile = root.filePath(QStringLiteral("program/") + kIniName);
    QString configHome = root.filePath(QStringLiteral("home/config"));
    QString configFile = configHome + QStringLiteral("/Vellgard Unit Editor/") + kIniName;

    InstalledEditor()
    {
        // Lets everyone read and enter the temporary root, which QTemporaryDir creates for its
        // owner alone, so that a user other than the owner can reach the home inside it.
        QFile(root.path())
            .setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadOther |
                            QFile::ExeOther | QFile::ReadGroup | QFile::ExeGroup);
        QDir().mkpath(QFileInfo(program).absolutePath());
        QDir().mkpath(configHome);
    }
    // Gives the owner write access to the program folder again, which QTemporaryDir needs in order
    // to remove the folder and its contents.
    ~InstalledEditor()
    {
        QFile(QFileInfo(program).absolutePath()).setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }

    // Hands the home to the user who runs the editor and closes the program
    // folder to that user.
    void lockProgramFolder(bool asRoot) const
    {
        // Root passes permission checks whatever the bits say, so a chmod would not lock it out;
        // the check runs as nobody instead, who must own the home and everything in it to write
        // settings there.
        if (asRoot) {
            QDirIterator entries(root.filePath(QStringLiteral("home")), QDir::AllEntries | QDir::NoDotAndDotDot,
                                 QDirIterator::Subdirectories);
            QStringList paths{root.filePath(QStringLiteral("home"))};
            while (entries.hasNext())
                paths.append(entries.next());
            for (const QString &path : paths)
                QVERIFY(chown(QFile::encodeName(path).constData(), kNobody, kNobody) == 0);
        } else {
            QVERIFY(QFile(QFileInfo(program).absolutePath()).setPermissions(QFile::ReadOwner | QFile::ExeOwner));
        }
    }
};

// Runs check as a user who cannot write to the program folder, with its
// configuration folder at configHome. Root gives up its rights in a child
// process for it; the exit status says whether the check held.
int RunAsUserWhoCannotWrite(const QString &programFolder, const QString &configHome, const std::function<bool()> &check)
{
    // Without root the check runs here, with XDG_CONFIG_HOME pointed at the home and set back
    // afterwards; if the program folder still reads as writable, the result is 1 and check is not
    // called.
    if (geteuid() != 0) {
        const QByteArray saved = qgetenv("XDG_CONFIG_HOME");
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(configHome));
        const bool held = !QFileInfo(programFolder).isWritable() && check();
        qputenv("XDG_CONFIG_HOME", saved);
        return held ? 0 : 1;
    }
    const pid_t child = fork();
    if (child == 0) {
        // Supplementary groups and the group are dropped before the user, because after setuid the
        // process no longer has the right to change them.
        if (setgroups(0, nullptr) != 0 || setgid(kNobody) != 0 || setuid(kNobody) != 0)
            _exit(kCannotDropRoot);
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(configHome));
        // access tests with the real user, now nobody, so this proves the folder is closed to that
        // user before the check is allowed to count.
        if (access(QFile::encodeName(programFolder).constData(), W_OK) == 0) {
            qWarning("the program folder is still writable");
            _exit(1);
        }
        _exit(check() ? 0 : 1);
    }
    int status = 0;
    if (child < 0 || waitpid(child, &status, 0) != child || !WIFEXITED(status))
        return -1;
    return WEXITSTATUS(status);
}

// Logs what failed and passes the result on, so several conditions can fold into one exit status
// while each failure is still named.
bool Expect(bool held, const char *what)
{
    if (!held)
        qWarning("%s", what);
    return held;
}

} // namespace

class SettingsLocationTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void writableProgramFolderKeepsTheFileBesideIt_data();
    void writableProgramFolderKeepsTheFileBesideIt();
    void readOnlyProgramFolderUsesTheConfigurationFolder_data();
    void readOnlyProgramFolderUsesTheConfigurationFolder();
};

void SettingsLocationTest::initTestCase()
{
    SetUpEditorApplication();
}

void SettingsLocationTest::writableProgramFolderKeepsTheFileBesideIt_data()
{
    QTest::addColumn<bool>("fileBeside");
    QTest::newRow("first start") << false;
    QTest::newRow("file beside") << true;
}

void SettingsLocationTest::writableProgramFolderKeepsTheFileBesideIt()
{
    QFETCH(bool, fileBeside);
    InstalledEditor editor;
    if (fileBeside)
        WriteBytes(editor.besideFile, kBesideText.toUtf8());
    const SettingsLocation location = SettingsLocationFor(editor.program, editor.configHome);
    QCOMPARE(location.readPath, editor.besideFile);
    QCOMPARE(location.writePath, editor.besideFile);
}

void SettingsLocationTest::readOnlyProgramFolderUsesTheConfigurationFolder_data()
{
    QTest::addColumn<QString>("besideText");
    QTest::addColumn<QString>("configText");
    QTest::addColumn<QString>("armyAtStart");
    QTest::addColumn<QString>("heroAfterwards");
    QTest::newRow("first start") << QString() << QString() << QString() << QString();
    QTest::newRow("file beside the program") << kBesideText << QString() << "/units/BESIDE.ARM"
                                             << "/units/BESIDE.HER";
    // When both files exist, the configuration file wins outright: its army path is shown and the
    // hero path of the beside file is not merged in, so none is written afterwards.
    QTest::newRow("file in both") << kBesideText << "[FILES]\nLastArmy=/units/CONFIG.ARM\n"
                                  << "/units/CONFIG.ARM" << QString();
}

// As a system-wide install runs: the settings go to the configuration folder,
// the editor closes without an error and remembers its paths at the next start.
void SettingsLocationTest::readOnlyProgramFolderUsesTheConfigurationFolder()
{
    QFETCH(QString, besideText);
    QFETCH(QString, configText);
    QFETCH(QString, armyAtStart);
    QFETCH(QString, heroAfterwards);
    InstalledEditor editor;
    if (!besideText.isEmpty())
        WriteBytes(editor.besideFile, besideText.toUtf8());
    if (!configText.isEmpty()) {
        QDir().mkpath(QFileInfo(editor.configFile).absolutePath());
        WriteBytes(editor.configFile, configText.toUtf8());
    }
    const bool asRoot = geteuid() == 0;
    editor.lockProgramFolder(asRoot);
    const QString opened = QStringLiteral("/units/NEW.ARM");

    // The whole editor run happens inside the check, so under root it runs as nobody in the child
    // and only the exit status comes back here.
    const int status = RunAsUserWhoCannotWrite(QFileInfo(editor.program).absolutePath(), editor.configHome, [&] {
        const SettingsLocation location = EditorSettingsLocation(editor.program);
        ScriptedDialogs dialogs;
        dialogs.fileAnswers = {opened};
        bool held =
            Expect(location.writePath == editor.configFile, "the settings are not written to the configuration folder");
        {
            // Scoped so the window is gone before the next start reads the settings; the opened
            // path must have been saved by then.
            TForm1 window(location);
            window.show();
            held &= Expect(window.lastFiles()[kKindIndexOf<ArmyRecord>] == armyAtStart,
                           "the remembered army path was not read");
            window.findChild<QAction *>(QStringLiteral("Open1"))->trigger();
            window.close();
        }
        held &= Expect(dialogs.errorReports.isEmpty(), "closing reported an error");
        const TForm1 nextStart(EditorSettingsLocation(editor.program));
        held &=
            Expect(nextStart.lastFiles()[kKindIndexOf<ArmyRecord>] == opened, "the next start forgot the opened path");
        return held;
    });
    if (status == kCannotDropRoot)
        QSKIP("root cannot become the user nobody here (setuid refused), so no user lacks write access");
    QVERIFY2(status == 0, "the check failed as the user who cannot write there (see the warnings above)");

    // Read back in the test's own process: the opened path replaced any earlier army path, and a
    // hero path survives only where the settings read at start had one.
    const QStringList files = ReadIniValues(editor.configFile, "FILES", {"LastArmy", "LastHero"});
    QCOMPARE(files, (QStringList{opened, heroAfterwards}));
    // Only settings that came from beside the program bring their other sections, such as the
    // window position, into the configuration file.
    if (!besideText.isEmpty() && configText.isEmpty())
        QCOMPARE(ReadIniValues(editor.configFile, "WINDOW", {"Left"}), QStringList{"10"});
    QCOMPARE(FileBytes(editor.besideFile), besideText.toUtf8());
}

QTEST_MAIN(SettingsLocationTest)
#include "test_settings_location.moc"
