/*
 * Drives the editor window through its New, Open, Save As and Exit commands. It checks the written
 * files, the caption, the remembered last files and the settings file that result. Each test
 * builds an EditorFixture and queues answers in dialogs.fileAnswers for the file dialogs the
 * commands will open; an empty answer cancels a dialog. It then triggers actions by their object
 * names and reads what the fixture recorded: file dialog requests, message texts, informative
 * texts and error reports. restart brings up a fresh window over the same settings file, which is
 * how the tests check what outlives a window.
 */
#include "app/settings_file.h"
#include "army/army_page.h"
#include "common/ansi_text.h"
#include "common/up_down.h"
#include "support/army_samples.h"
#include "support/editor_fixture.h"
#include "support/page_checks.h"

#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QPlainTextEdit>

namespace {

// Caption of a window with no file; it is expected after New, after cancelled dialogs and after
// failed saves.
const QString kNewCaption = QStringLiteral("Vellgard Army/Hero Editor v.1.0");
// The filter as the army file dialogs must request it, with the description and the pattern joined
// by a bar.
const QString kArmyFilter = QStringLiteral("Vellgard Army Files (*.ARM)|*.ARM");

// Caption of a window whose document is the given path.
QString CaptionFor(const QString &path)
{
    return QStringLiteral("Vellgard Army/Hero Editor - ") + path;
}

// Types the text as the keyboard does; a letter beyond ASCII comes from a
// key that gives its text only.
void Type(QWidget *box, const QString &text)
{
    for (const QChar letter : text) {
        if (letter.unicode() < 128)
            QTest::keyClick(box, letter.toLatin1());
        else
            QTest::sendKeyEvent(QTest::Click, box, Qt::Key_unknown, QString(letter), Qt::NoModifier);
    }
}

// Clicks the arrows, the shorter way round their range, until they hold the
// number.
void StepTo(UpDown *arrows, int number)
{
    // Number of positions the arrows can hold: for 0 to 10 by 1, this is 11.
    const int steps = (arrows->maximum() - arrows->minimum()) / arrows->singleStep() + 1;
    // Counts the steps upward from the current position to the number, wrapping past the top;
    // adding steps before the second modulo turns a negative C++ remainder positive. From 9 to 2
    // in 0..10: (2-9)/1 = -7, -7 % 11 = -7, -7 + 11 = 4, so up is 4 and down would be 7.
    const int up = ((number - arrows->position()) / arrows->singleStep() % steps + steps) % steps;
    // On a tie the arrows step upward.
    const bool upwards = up <= steps - up;
    for (int click = 0; click < (upwards ? up : steps - up); ++click)
        QTest::mouseClick(arrows, Qt::LeftButton, {}, QPoint(7, upwards ? 4 : 17));
    QCOMPARE(arrows->position(), number);
}

} // namespace

class DocumentCommandsTest : public QObject {
    Q_OBJECT
private slots:
    void newThenSaveAsWritesTheNewArmy();
    void saveAsAppendsTheDefaultExtension();
    void savedArmyOpensAsItWasSaved();
    void cancelledDialogsChangeNothing();
    void tooLongRecordNameIsRefused();
    void saveAsStoresTheRecordNameOfTheFile_data();
    void saveAsStoresTheRecordNameOfTheFile();
    void openOfAMissingFile();
    void everyFileLengthLoadsUpToWhereItStops_data();
    void everyFileLengthLoadsUpToWhereItStops();
    void newRestoresTheCaptionAndKeepsLastFiles();
    void lastFilesSurviveARestart();
    void settingsFileKeepsWhatElseItHolds();
    void unwritableSettingsFileIsReportedAndTheWindowCloses();
    void unwritableTargetKeepsCaptionAndFiles();
    void everyPageServesItsKind_data();
    void everyPageServesItsKind();
    void settingsPathBesideTheExecutable_data();
    void settingsPathBesideTheExecutable();
};

void DocumentCommandsTest::newThenSaveAsWritesTheNewArmy()
{
    EditorFixture editor;
    // Every field of the sample changed as a user changes it: typed, stepped
    // by its arrows, picked from its list.
    const ArmyRecord army = SampleArmy();
    Type(editor.find<QLineEdit>("NameEdit"), FromAnsi(army.name));
    auto *description = editor.find<QPlainTextEdit>("DescriptionMemo");
    // The description splits at CRLF, and each break is typed as Return, so the memo must turn
    // Return into "\r\n" for the record comparison below to hold.
    const QStringList lines = FromAnsi(army.description).split(QStringLiteral("\r\n"));
    for (qsizetype i = 0; i < lines.size(); ++i) {
        if (i > 0)
            QTest::keyClick(description, Qt::Key_Return);
        Type(description, lines[i]);
    }
    const std::pair<const char *, int> numbers[] = {
        {"MedalUpDown", army.medalChance}, {"StrengthUpDown", army.strength},  {"MoveUpDown", army.move},
        {"HitsUpDown", army.hits},         {"TurnsUpDown", army.turns},        {"UpkeepUpDown", army.upkeep},
        {"ViewUpDown", army.view},         {"CombatUpDown", army.combatBonus}, {"CostUpDown", army.cost},
        {"SetupUpDown", army.setup},       {"PowerUpDown", army.powerValue},
    };
    // Each arrow control is clicked to its sample value instead of being set directly, so its
    // range and step must be able to reach that value.
    for (const auto &[name, number] : numbers)
        StepTo(editor.find<UpDown>(name), number);
    const std::pair<const char *, int> picks[] = {
        {"RaceComboBox", army.race},
        {"MoveComboBox1", army.moveBonuses[0]},
        {"MoveComboBox2", army.moveBonuses[1]},
        {"MoveComboBox3", army.moveBonuses[2]},
        {"MoveComboBox4", army.moveBonuses[3]},
        {"CombatComboBox", army.combatTerrain},
        {"PowerComboBox", 1}, // Acid
        {"SoundComboBox", army.sound},
        {"FacingComboBox", army.facing},
    };
    for (const auto &[name, index] : picks)
        Pick(editor.find<QComboBox>(name), index);
    auto *page = editor.find<ArmyPage>("ArmySheet");
    // Every field the page gives back equals the sample, so nothing typed, stepped or picked was
    // lost.
    QVERIFY(page->record() == army);
    QVERIFY(editor.dialogs.messages.isEmpty());

    // New replaces everything entered above: the saved bytes must equal a New knight, whose record
    // name comes from the file name.
    editor.trigger("New1");
    const QString path = editor.pathOf(QStringLiteral("KNIGHT.ARM"));
    editor.dialogs.fileAnswers = {path};
    editor.trigger("SaveAs1");
    QCOMPARE(FileBytes(path), NewKnightBytes());
    QCOMPARE(editor.window->windowTitle(), CaptionFor(path));
    // The saved path becomes the army kind's last file.
    QCOMPARE(editor.window->lastFiles()[kKindIndexOf<ArmyRecord>], path);
    QCOMPARE(editor.dialogs.fileDialogs.size(), 1);
    const auto &request = editor.dialogs.fileDialogs[0].request;
    QVERIFY(editor.dialogs.fileDialogs[0].save);
    QCOMPARE(request.filter, kArmyFilter);
    QCOMPARE(request.defaultSuffix, QStringLiteral("ARM"));
    // There is no last file yet, so the dialog starts empty.
    QCOMPARE(request.startFile, QString());
    QVERIFY(editor.dialogs.messages.isEmpty());
}

void DocumentCommandsTest::saveAsAppendsTheDefaultExtension()
{
    EditorFixture editor;
    editor.dialogs.fileAnswers = {editor.pathOf(QStringLiteral("knight"))};
    editor.trigger("SaveAs1");
    const QString written = editor.pathOf(QStringLiteral("knight.ARM"));
    // Offset 144 holds the record name: the file's base name as typed, in lower case, zero-padded
    // to 9 bytes.
    QCOMPARE(FileBytes(written).mid(144, 9), QByteArray("knight\0\0\0", 9));
    QCOMPARE(editor.window->windowTitle(), CaptionFor(written));
    QVERIFY(editor.window->windowTitle().endsWith(QLatin1String("knight.ARM")));
    // The default suffix is applied to the path itself, so nothing is written under the bare name.
    QVERIFY(!QFile::exists(editor.pathOf(QStringLiteral("knight"))));
}

void DocumentCommandsTest::savedArmyOpensAsItWasSaved()
{
    EditorFixture editor;
    auto *page = editor.find<ArmyPage>("ArmySheet");
    ArmyRecord army = SampleArmy();
    // The cost is moved off its New value so the little-endian word at 226 is checked: 1000 is
    // 0x03E8, stored as E8 03.
    army.cost = 1000;
    page->showRecord(army);
    const QString path = editor.pathOf(QStringLiteral("GIANT.ARM"));
    editor.dialogs.fileAnswers = {path};
    editor.trigger("SaveAs1");
    QCOMPARE(FileBytes(path).mid(226, 2), QByteArray("\xE8\x03"));
    // Exit closes the window, so the restart below begins from what was stored.
    editor.trigger("Exit1");

    editor.restart();
    editor.dialogs.fileAnswers = {path};
    editor.trigger("Open1");
    // The Open dialog starts at the file saved before the restart, so the last files outlive the
    // window.
    QCOMPARE(editor.dialogs.fileDialogs.last().request.startFile, path);
    QVERIFY(!editor.dialogs.fileDialogs.last().save);
    QVERIFY(editor.find<ArmyPage>("ArmySheet")->record() == army);
    QCOMPARE(editor.window->windowTitle(), CaptionFor(path));
    // Saving what was opened gives the same bytes.
    const QByteArray saved = FileBytes(path);
    editor.dialogs.fileAnswers = {path};
    editor.trigger("SaveAs1");
    QCOMPARE(FileBytes(path), saved);
}

void DocumentCommandsTest::cancelledDialogsChangeNothing()
{
    EditorFixture editor;
    editor.find<QLineEdit>("NameEdit")->setText(QStringLiteral("Kept"));
    // There is one empty answer per dialog, so both the Open and the Save As dialogs are
    // cancelled.
    editor.dialogs.fileAnswers = {QString(), QString()};
    editor.trigger("Open1");
    editor.trigger("SaveAs1");
    QCOMPARE(editor.window->windowTitle(), kNewCaption);
    QCOMPARE(editor.window->lastFiles()[kKindIndexOf<ArmyRecord>], QString());
    QCOMPARE(editor.find<QLineEdit>("NameEdit")->text(), QStringLiteral("Kept"));
    // Nothing was written to the folder.
    QVERIFY(QDir(editor.folder.path()).isEmpty());
}

void DocumentCommandsTest::tooLongRecordNameIsRefused()
{
    EditorFixture editor;
    // PALADINS1 has 9 characters, one over the limit.
    const QString refused = editor.pathOf(QStringLiteral("PALADINS1.ARM"));
    editor.dialogs.fileAnswers = {refused, QString()};
    editor.trigger("SaveAs1");
    QCOMPARE(editor.dialogs.messages, QStringList{"The filename length must be up to 8 characters!"});
    QVERIFY(!QFile::exists(refused));
    QCOMPARE(editor.window->windowTitle(), kNewCaption);
    // The next file dialog still starts from the refused path, although no file was written.
    editor.trigger("Open1");
    QCOMPARE(editor.dialogs.fileDialogs.last().request.startFile, refused);

    // Exactly 8 characters are accepted.
    const QString eight = editor.pathOf(QStringLiteral("Paladin2.ARM"));
    editor.dialogs.fileAnswers = {eight};
    editor.trigger("SaveAs1");
    // The accepted name adds no second message.
    QCOMPARE(editor.dialogs.messages.size(), 1);
    // The 8 letters fill the field's first 8 bytes, and a zero follows.
    QCOMPARE(FileBytes(eight).mid(144, 9), QByteArray("Paladin2\0", 9));
}

void DocumentCommandsTest::saveAsStoresTheRecordNameOfTheFile_data()
{
    // kind selects the page. nameAt and stored give where the record name sits in the file and the
    // bytes expected there. refusal is the expected message, and is empty when the save goes
    // through.
    QTest::addColumn<std::size_t>("kind");
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<int>("nameAt");
    QTest::addColumn<QByteArray>("stored");
    QTest::addColumn<QString>("nameFile"); // a site's name file
    QTest::addColumn<QString>("refusal");
    // The limit counts characters; the record name holds Windows-1252 bytes.
    QTest::newRow("army, accented") << kKindIndexOf<ArmyRecord> << QStringLiteral("Ch\u00E2teau.ARM") << 144
                                    << QByteArray("Ch\xE2teau\0\0", 9) << QString() << QString();
    QTest::newRow("army, 8 accented letters, 16 bytes in UTF-8")
        << kKindIndexOf<ArmyRecord> << QStringLiteral("\u00E9\u00E8\u00EA\u00EB\u00E0\u00E2\u00E4\u00EF.ARM") << 144
        << QByteArray("\xE9\xE8\xEA\xEB\xE0\xE2\xE4\xEF\0", 9) << QString() << QString();
    // A hero holds its name in three 9-byte runs: the name itself, then the name followed by m,
    // then the name followed by f.
    QTest::newRow("hero, 7 accented letters, 14 bytes in UTF-8")
        << kKindIndexOf<HeroRecord> << QStringLiteral("\u00E9\u00E8\u00EA\u00EB\u00E0\u00E2\u00E4.HER") << 192
        << QByteArray("\xE9\xE8\xEA\xEB\xE0\xE2\xE4\0\0"
                      "\xE9\xE8\xEA\xEB\xE0\xE2\xE4m\0"
                      "\xE9\xE8\xEA\xEB\xE0\xE2\xE4"
                      "f\0",
                      27)
        << QString() << QString();
    // An item has a 16-byte name field, zero-padded.
    QTest::newRow("item, 8 characters") << kKindIndexOf<ItemRecord> << QStringLiteral("LONGBOWS.ITM") << 160
                                        << QByteArray("LONGBOWS\0\0\0\0\0\0\0\0", 16) << QString() << QString();
    // A site also gets a name file beside it, with the same base name and a TXT extension.
    QTest::newRow("site, 8 characters") << kKindIndexOf<SiteRecord> << QStringLiteral("WATCHTWR.SIT") << 16
                                        << QByteArray("WATCHTWR\0\0", 10) << QStringLiteral("WATCHTWR.TXT")
                                        << QString();
    QTest::newRow("site, accented") << kKindIndexOf<SiteRecord> << QStringLiteral("For\u00EAt.SIT") << 16
                                    << QByteArray("For\xEAt\0\0\0\0\0", 10) << QStringLiteral("For\u00EAt.TXT")
                                    << QString();
    // Nine characters are refused for a site as well. The empty stored bytes make the offset check
    // pass on the absent file, and the folder listing shows that nothing was written.
    QTest::newRow("site, 9 characters") << kKindIndexOf<SiteRecord> << QStringLiteral("WATCHTOWR.SIT") << 16
                                        << QByteArray() << QString()
                                        << QStringLiteral("The filename length must be up to 8 characters!");
}

void DocumentCommandsTest::saveAsStoresTheRecordNameOfTheFile()
{
    QFETCH(std::size_t, kind);
    QFETCH(QString, fileName);
    QFETCH(int, nameAt);
    QFETCH(QByteArray, stored);
    QFETCH(QString, nameFile);
    QFETCH(QString, refusal);
    EditorFixture editor;
    // Showing the kind's page makes Save As write a record of that kind.
    editor.showPage(kind);
    const QString path = editor.pathOf(fileName);
    editor.dialogs.fileAnswers = {path};
    editor.trigger("SaveAs1");
    QCOMPARE(editor.dialogs.messages, refusal.isEmpty() ? QStringList() : QStringList{refusal});
    QCOMPARE(FileBytes(path).mid(nameAt, stored.size()), stored);
    // Expected folder contents, in name order: nothing after a refusal, otherwise the record file,
    // plus the name file for a site.
    const QStringList written = !refusal.isEmpty()   ? QStringList()
                                : nameFile.isEmpty() ? QStringList{fileName}
                                                     : QStringList{fileName, nameFile};
    QCOMPARE(QDir(editor.folder.path()).entryList(QDir::Files, QDir::Name), written);
    if (!nameFile.isEmpty())
        QCOMPARE(FileBytes(editor.pathOf(nameFile)), QByteArray()); // a new site has no name
}

void DocumentCommandsTest::openOfAMissingFile()
{
    EditorFixture editor;
    editor.find<QLineEdit>("NameEdit")->setText(QStringLiteral("Kept"));
    const QString missing = editor.pathOf(QStringLiteral("NOWHERE.ARM"));
    editor.dialogs.fileAnswers = {missing};
    editor.trigger("Open1");
    // The failure comes as a message, not as an error report.
    QCOMPARE(editor.dialogs.messages, QStringList{"Cannot open file " + missing});
    QVERIFY(editor.dialogs.errorReports.isEmpty());
    // The caption and the last file still take the missing path, while the fields keep what was
    // typed.
    QCOMPARE(editor.window->windowTitle(), CaptionFor(missing));
    QCOMPARE(editor.window->lastFiles()[kKindIndexOf<ArmyRecord>], missing);
    QCOMPARE(editor.find<QLineEdit>("NameEdit")->text(), QStringLiteral("Kept"));
}

void DocumentCommandsTest::everyFileLengthLoadsUpToWhereItStops_data()
{
    QTest::addColumn<int>("length");
    // Covers every length from an empty file to a few bytes past the record's end; left() asked
    // for more than the array holds gives the whole array.
    for (int length = 0; length <= 252; ++length)
        QTest::addRow("%d bytes", length) << length;
}

void DocumentCommandsTest::everyFileLengthLoadsUpToWhereItStops()
{
    QFETCH(int, length);
    EditorFixture editor;
    QByteArray full = NewKnightBytes();
    // Each field below is moved off its New value, so every row can tell whether that field was
    // read.
    full.replace(0, 5, "Orcs!");
    full[153] = 50;                           // medal chance
    full[159] = 7;                            // view
    full[223] = 9;                            // combat bonus
    // These are little-endian words: D2 04 is 1234 and 06 27 is 9990.
    full.replace(226, 4, "\xD2\x04\x06\x27"); // cost 1234, setup 9990
    full[230] = 38;                           // power Acid
    full[232] = 4;                            // power value
    full[246] = 3;                            // sound Stomp
    full[247] = 1;                            // facing Northeast
    const QString path = editor.pathOf(QStringLiteral("SHORT.ARM"));
    // Only the first length bytes reach the file.
    WriteBytes(path, full.left(length));
    // The page first shows an army unlike both the file and New in every
    // field checked, so that fields left unread must show their New values.
    ArmyRecord shownBefore = SampleArmy();
    shownBefore.view = 2;
    shownBefore.power = 39;
    shownBefore.setup = 5000;
    editor.find<ArmyPage>("ArmySheet")->showRecord(shownBefore);
    // The open would replace this caption, so a kept caption shows that the open did not complete.
    editor.window->setWindowTitle(QStringLiteral("before"));
    editor.dialogs.fileAnswers = {path};
    editor.trigger("Open1");

    // Only a file of at least 248 bytes counts as whole; a shorter one is reported as a range
    // check error, yet its fields are still read.
    const bool complete = length >= 248;
    QCOMPARE(editor.dialogs.errorReports, complete ? QStringList() : QStringList{"Range check error."});
    QCOMPARE(editor.window->windowTitle(), complete ? CaptionFor(path) : QStringLiteral("before"));
    // The last file is the opened path whatever its length.
    QCOMPARE(editor.window->lastFiles()[kKindIndexOf<ArmyRecord>], path);
    const ArmyRecord army = editor.find<ArmyPage>("ArmySheet")->record();
    // The name reads as many of its 5 bytes as the file holds.
    QCOMPARE(QByteArray::fromStdString(army.name), full.left(std::min(length, 5)));
    // Each field takes the file's value once the file reaches its byte, and the New value
    // otherwise, never the value shown before. At 154 bytes, medal chance is 50 but view is still
    // 1.
    QCOMPARE(army.medalChance, length > 153 ? 50 : 5);
    QCOMPARE(army.view, length > 159 ? 7 : 1);
    QCOMPARE(army.combatBonus, length > 223 ? 9 : 0);
    QCOMPARE(army.power, length > 230 ? 38 : 0);
    QCOMPARE(army.powerValue, length > 232 ? 4 : 0);
    QCOMPARE(army.sound, length > 246 ? 3 : 0);
    QCOMPARE(army.facing, length > 247 ? 1 : 4);
    // A word the file cuts short reads what is there, shown within range.
    QCOMPARE(army.cost, length <= 226 ? 1 : length == 227 ? 0xD2 : 1234);
    // Setup keeps its New value of 10 until both of its bytes are present, even at 229 bytes where
    // the low byte is there.
    QCOMPARE(army.setup, length >= 230 ? 9990 : 10);
}

void DocumentCommandsTest::newRestoresTheCaptionAndKeepsLastFiles()
{
    EditorFixture editor;
    const QString path = editor.pathOf(QStringLiteral("ORC.ARM"));
    editor.dialogs.fileAnswers = {path};
    editor.trigger("SaveAs1");
    // The name is edited after the save, so New must also discard unsaved changes.
    editor.find<QLineEdit>("NameEdit")->setText(QStringLiteral("Orc Horde"));
    editor.trigger("New1");
    QCOMPARE(editor.window->windowTitle(), kNewCaption);
    QCOMPARE(editor.find<QLineEdit>("NameEdit")->text(), QString());
    QCOMPARE(editor.window->lastFiles()[kKindIndexOf<ArmyRecord>], path);
    // New opens no file dialog; the one dialog counted is from Save As.
    QCOMPARE(editor.dialogs.fileDialogs.size(), 1);
}

void DocumentCommandsTest::lastFilesSurviveARestart()
{
    EditorFixture editor;
    const QString army = editor.pathOf(QStringLiteral("ELF.ARM"));
    editor.dialogs.fileAnswers = {army};
    editor.trigger("SaveAs1");
    // Closing writes the settings file.
    editor.window->close();
    // The expected file is a FILES section with one key per kind, in the order ForEachRecordFormat
    // walks the kinds. The army key holds the saved path, and every other key is empty.
    QByteArray settings = "[FILES]\n";
    ForEachRecordFormat([&]<typename Format>(const Format &format) {
        const bool isArmy = std::is_same_v<typename Format::Record, ArmyRecord>;
        settings += format.lastFileKey + QByteArray("=") + (isArmy ? army.toUtf8() : QByteArray()) + '\n';
    });
    QCOMPARE(FileBytes(editor.settingsPath()), settings);
    editor.restart();
    QCOMPARE(editor.window->lastFiles()[kKindIndexOf<ArmyRecord>], army);
    // The restart remembers the path but opens nothing, so the caption is still the New one.
    QCOMPARE(editor.window->windowTitle(), kNewCaption);
    editor.dialogs.fileAnswers = {QString()};
    editor.trigger("SaveAs1");
    // Save As starts from the remembered army file.
    QCOMPARE(editor.dialogs.fileDialogs.last().request.startFile, army);
}

void DocumentCommandsTest::settingsFileKeepsWhatElseItHolds()
{
    EditorFixture editor;
    // This settings file has a section and a key the editor does not use, and its FILES keys are
    // out of order.
    WriteBytes(editor.settingsPath(),
               "[WINDOW]\nLeft=10\n[FILES]\nLastSite=C:\\Maps\\TOWER.SIT\nLastArmy=C:\\Units\\OLD.ARM\nExtra=1\n");
    editor.restart();
    // Both keys present in the file are read into the last files.
    QCOMPARE(editor.window->lastFiles()[kKindIndexOf<ArmyRecord>], QStringLiteral("C:\\Units\\OLD.ARM"));
    QCOMPARE(editor.window->lastFiles()[kKindIndexOf<SiteRecord>], QStringLiteral("C:\\Maps\\TOWER.SIT"));
    const QString army = editor.pathOf(QStringLiteral("NEW.ARM"));
    editor.dialogs.fileAnswers = {army};
    // Opening this missing file still makes it the army's last file.
    editor.trigger("Open1");
    editor.window->close();
    // The keys the file held stay where they were; the others follow.
    QByteArray settings =
        "[WINDOW]\nLeft=10\n\n\n[FILES]\nLastSite=C:\\Maps\\TOWER.SIT\nLastArmy=" + army.toUtf8() + "\nExtra=1\n";
    ForEachRecordFormat([&settings]<typename Format>(const Format &format) {
        using Record = typename Format::Record;
        if (!std::is_same_v<Record, ArmyRecord> && !std::is_same_v<Record, SiteRecord>)
            settings += format.lastFileKey + QByteArray("=\n");
    });
    QCOMPARE(FileBytes(editor.settingsPath()), settings);
}

void DocumentCommandsTest::unwritableSettingsFileIsReportedAndTheWindowCloses()
{
    EditorFixture editor;
    // The folder does not exist, so the settings file cannot be written when the window closes.
    const QString unwritable = editor.pathOf(QStringLiteral("missing-folder/vellgard-editor.INI"));
    editor.useSettingsPath(unwritable);
    editor.window->close();
    // Closing reports the failed write, and the window closes anyway.
    QCOMPARE(editor.dialogs.errorReports, QStringList{"Unable to write to " + unwritable + "."});
    QVERIFY(!editor.window->isVisible());
}

void DocumentCommandsTest::unwritableTargetKeepsCaptionAndFiles()
{
    EditorFixture editor;
    const QString noFolder = editor.pathOf(QStringLiteral("no-folder/KNIGHT.ARM"));
    // A folder carries this file name, so the save cannot open it as a file.
    const QString folderNamedLikeAFile = editor.pathOf(QStringLiteral("TAKEN.ARM"));
    QVERIFY(QDir(editor.folder.path()).mkdir(QStringLiteral("TAKEN.ARM")));
    // One answer is queued for each Save As.
    editor.dialogs.fileAnswers = {noFolder, folderNamedLikeAFile};
    editor.trigger("SaveAs1");
    editor.trigger("SaveAs1");
    QCOMPARE(editor.dialogs.messages,
             (QStringList{"Cannot write file " + noFolder, "Cannot write file " + folderNamedLikeAFile}));
    // The system's reason below the message.
    QCOMPARE(editor.dialogs.informativeTexts, (QStringList{"No such file or directory", "Is a folder, not a file"}));
    QCOMPARE(editor.window->windowTitle(), kNewCaption);
    QVERIFY(QFileInfo(folderNamedLikeAFile).isDir());
    // The last file is the latest path tried, although both writes failed.
    QCOMPARE(editor.window->lastFiles()[kKindIndexOf<ArmyRecord>], folderNamedLikeAFile);
    // Neither save left a file; the folder holds only the directory made above.
    QCOMPARE(QDir(editor.folder.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries), QStringList{"TAKEN.ARM"});
}

void DocumentCommandsTest::everyPageServesItsKind_data()
{
    QTest::addColumn<std::size_t>("kind");
    QTest::addColumn<QString>("filter");
    QTest::addColumn<QString>("extension");
    // One row per record format, named after the format, with that kind's filter and extension.
    ForEachRecordFormat([]<typename Format>(const Format &format) {
        QTest::newRow(format.name.data())
            << kKindIndexOf<typename Format::Record> << format.fileType->filter << format.fileType->extension;
    });
}

void DocumentCommandsTest::everyPageServesItsKind()
{
    QFETCH(std::size_t, kind);
    QFETCH(QString, filter);
    QFETCH(QString, extension);
    EditorFixture editor;
    editor.showPage(kind);
    // The path has no extension, so the kind's own extension is appended.
    const QString path = editor.pathOf(QStringLiteral("SAVED"));
    // The first answer serves Save As; the empty one cancels Open.
    editor.dialogs.fileAnswers = {path, QString()};
    editor.trigger("SaveAs1");
    const QString saved = path + QLatin1Char('.') + extension;
    QVERIFY(QFile::exists(saved));
    QCOMPARE(editor.window->windowTitle(), CaptionFor(saved));
    editor.trigger("Open1");
    // Both dialogs, save and open, must have asked with the kind's filter and suffix.
    for (const auto &call : editor.dialogs.fileDialogs) {
        QCOMPARE(call.request.filter, filter);
        QCOMPARE(call.request.defaultSuffix, extension);
    }
    QCOMPARE(editor.dialogs.fileDialogs.last().request.startFile, saved);
    // Only the saved kind's last file is set; every other kind's last file stays empty.
    for (std::size_t other = 0; other < kRecordKindCount; ++other)
        QCOMPARE(editor.window->lastFiles()[other], other == kind ? saved : QString());
    editor.trigger("New1");
    QCOMPARE(editor.window->windowTitle(), kNewCaption);
}

void DocumentCommandsTest::settingsPathBesideTheExecutable_data()
{
    QTest::addColumn<QString>("executable");
    QTest::addColumn<QString>("settings");
    // The settings file sits beside the executable: the last extension, if any, is replaced by
    // INI, and otherwise INI is appended.
    QTest::newRow("no extension") << "/opt/vellgard/vellgard-editor"
                                  << "/opt/vellgard/vellgard-editor.INI";
    QTest::newRow("extension replaced") << "/opt/vellgard/Editor.exe"
                                        << "/opt/vellgard/Editor.INI";
    QTest::newRow("only the last extension") << "/opt/v/unit.editor.bin"
                                             << "/opt/v/unit.editor.INI";
}

void DocumentCommandsTest::settingsPathBesideTheExecutable()
{
    QFETCH(QString, executable);
    QFETCH(QString, settings);
    QCOMPARE(SettingsPathFor(executable), settings);
}

QTEST_MAIN(DocumentCommandsTest)
#include "test_document_commands.moc"
