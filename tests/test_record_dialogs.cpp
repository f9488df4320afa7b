/*
 * Tests the file steps shared by the Open and Save As commands and the record pickers.
 * PickRecordName opens a file dialog through ScriptedDialogs, which answers the dialogs from
 * fileAnswers and records every request and every message shown; the tests then check what the
 * picker returned, what it stored as the remembered path and what it told the user. The Save As
 * tests run the whole editor through EditorFixture, triggering commands by name and reading the
 * written file from disk.
 */
#include "common/record_dialogs.h"
#include "support/editor_fixture.h"

#include <QWidget>

namespace {

// An army kind: its dialog filter, its extension ARM without the dot, and 8, the longest record
// name the picker accepts, as the nine-character cases show.
const RecordFileType kArmyType{QStringLiteral("Vellgard Army Files (*.ARM)|*.ARM"), QStringLiteral("ARM"), 8};

} // namespace

// The steps the Open and Save As commands and the record pickers share.
class RecordDialogsTest : public QObject {
    Q_OBJECT
private slots:
    void defaultExtension_data();
    void defaultExtension();
    void pickerRemembersThePathBeforeChecking_data();
    void pickerRemembersThePathBeforeChecking();
    void cancelledPickerChangesNothing();
    void saveAsRefusesNamesOutsideTheCodePage_data();
    void saveAsRefusesNamesOutsideTheCodePage();
    void commandsTitleTheirDialogs();
};

void RecordDialogsTest::defaultExtension_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("extension");
    QTest::addColumn<QString>("path");
    // The default extension is added only when the last path part has no dot of its own; a dot in
    // a folder name doesn't count, and an empty default adds nothing.
    QTest::newRow("bare name") << "/m/knight"
                               << "ARM"
                               << "/m/knight.ARM";
    QTest::newRow("own extension") << "/m/knight.arm"
                                   << "ARM"
                                   << "/m/knight.arm";
    QTest::newRow("dot in a folder only") << "/m.d/knight"
                                          << "SPL"
                                          << "/m.d/knight.SPL";
    QTest::newRow("no default extension") << "/m/knight"
                                          << ""
                                          << "/m/knight";
    QTest::newRow("no default, own dot") << "/m/KNIGHTS.ARM"
                                         << ""
                                         << "/m/KNIGHTS.ARM";
}

void RecordDialogsTest::defaultExtension()
{
    QFETCH(QString, typed);
    QFETCH(QString, extension);
    QFETCH(QString, path);
    QCOMPARE(WithDefaultExtension(typed, extension), path);
}

void RecordDialogsTest::pickerRemembersThePathBeforeChecking_data()
{
    QTest::addColumn<QString>("answer");
    QTest::addColumn<QByteArray>("recordName"); // empty: refused
    QTest::addColumn<QString>("message");
    const QString tooLong = QStringLiteral("The filename length must be up to 8 characters!");
    // The dialog adds no extension; the kind's own is taken off in any case,
    // and a name without it stays as typed.
    QTest::newRow("typed without extension") << "/m/knight" << QByteArray("knight") << QString();
    QTest::newRow("lower-case extension") << "/m/knight.arm" << QByteArray("knight") << QString();
    QTest::newRow("another extension") << "/m/ORC.SPL" << QByteArray("ORC.SPL") << QString();
    QTest::newRow("eight characters") << "/m/PALADIN2.ARM" << QByteArray("PALADIN2") << QString();
    QTest::newRow("nine characters") << "/m/PALADINS1.ARM" << QByteArray() << tooLong;
    QTest::newRow("nine typed without extension") << "/m/PALADINS1" << QByteArray() << tooLong;
    // The accented letter becomes the single byte 0xE2 in the Windows-1252 name the picker
    // returns.
    QTest::newRow("Western accents") << "/m/Ch\u00E2teau.ARM" << QByteArray("Ch\xE2teau") << QString();
    QTest::newRow("Cyrillic")
        << "/m/\u0429.ARM" << QByteArray()
        << "The filename can only hold characters of the Western European (Windows-1252) code page!";
}

void RecordDialogsTest::pickerRemembersThePathBeforeChecking()
{
    QFETCH(QString, answer);
    QFETCH(QByteArray, recordName);
    QFETCH(QString, message);
    ScriptedDialogs dialogs;
    dialogs.fileAnswers = {answer};
    QWidget parent;
    QString lastFile = QStringLiteral("/m/ORCS.ARM");
    // lastFile holds an earlier path, which the dialog receives as its start file.
    const auto picked = PickRecordName(&parent, QStringLiteral("Chose a Spell"), kArmyType, lastFile);

    // The answer is stored in lastFile before the name is checked, so even a refused name is
    // remembered.
    QCOMPARE(lastFile, answer);
    QCOMPARE(picked.has_value(), !recordName.isEmpty());
    if (picked)
        QCOMPARE(QByteArray::fromStdString(*picked), recordName);
    QCOMPARE(dialogs.messages, message.isEmpty() ? QStringList() : QStringList{message});
    const FileDialogRequest &request = dialogs.fileDialogs.constFirst().request;
    QVERIFY(!dialogs.fileDialogs.constFirst().save);
    QCOMPARE(request.title, QStringLiteral("Chose a Spell"));
    QCOMPARE(request.filter, kArmyType.filter);
    // No default suffix is requested, which is why a name typed without extension comes back
    // without one.
    QCOMPARE(request.defaultSuffix, QString());
    QCOMPARE(request.startFile, QStringLiteral("/m/ORCS.ARM"));
}

void RecordDialogsTest::cancelledPickerChangesNothing()
{
    ScriptedDialogs dialogs;
    // An empty answer stands for a cancelled dialog: no name comes back, the remembered path keeps
    // its old value and no message is shown.
    dialogs.fileAnswers = {QString()};
    QWidget parent;
    QString lastFile = QStringLiteral("/m/ORCS.ARM");
    QVERIFY(!PickRecordName(&parent, QStringLiteral("Chose a Spell"), kArmyType, lastFile));
    QCOMPARE(lastFile, QStringLiteral("/m/ORCS.ARM"));
    QVERIFY(dialogs.messages.isEmpty());
}

void RecordDialogsTest::saveAsRefusesNamesOutsideTheCodePage_data()
{
    QTest::addColumn<QString>("fileName");
    QTest::newRow("Cyrillic") << QStringLiteral("\u0429.ARM");
    QTest::newRow("CJK") << QStringLiteral("\u5175.ARM");
    QTest::newRow("emoji") << QStringLiteral("A\U0001F409.ARM");
}

void RecordDialogsTest::saveAsRefusesNamesOutsideTheCodePage()
{
    QFETCH(QString, fileName);
    EditorFixture editor;
    const QString path = editor.pathOf(fileName);
    editor.dialogs.fileAnswers = {path};
    // Save As to a name outside Windows-1252 shows one message naming the code page, writes no
    // file and leaves the title as it was, yet the refused path is still remembered as the army
    // kind's last file.
    editor.trigger("SaveAs1");
    QCOMPARE(editor.dialogs.messages.size(), 1);
    QVERIFY(editor.dialogs.messages[0].contains(QLatin1String("Windows-1252")));
    QVERIFY(!QFile::exists(path));
    QCOMPARE(editor.window->windowTitle(), QStringLiteral("Vellgard Army/Hero Editor v.1.0"));
    QCOMPARE(editor.window->lastFiles()[kKindIndexOf<ArmyRecord>], path);

    // A folder outside the code page is no part of the record name.
    QVERIFY(QDir(editor.folder.path()).mkdir(QStringLiteral("\u0416")));
    // The message count is still 1 after this second Save As, so it raised none, and the seven
    // bytes at offset 144 hold KNIGHT and a zero: only the file's name without extension was
    // stored.
    const QString inFolder = editor.pathOf(QStringLiteral("\u0416/KNIGHT.ARM"));
    editor.dialogs.fileAnswers = {inFolder};
    editor.trigger("SaveAs1");
    QCOMPARE(editor.dialogs.messages.size(), 1);
    QCOMPARE(FileBytes(inFolder).mid(144, 7), QByteArray("KNIGHT\0", 7));
}

void RecordDialogsTest::commandsTitleTheirDialogs()
{
    EditorFixture editor;
    // Two empty answers cancel both dialogs, which still record the titles they were opened with.
    editor.dialogs.fileAnswers = {QString(), QString()};
    editor.trigger("Open1");
    editor.trigger("SaveAs1");
    QCOMPARE(editor.dialogs.fileDialogs[0].request.title, QStringLiteral("Open"));
    QCOMPARE(editor.dialogs.fileDialogs[1].request.title, QStringLiteral("Save As"));
}

QTEST_MAIN(RecordDialogsTest)
#include "test_record_dialogs.moc"
