#include "support/toolkit_runs.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

namespace {

const QString kData = QStringLiteral(TOOLKIT_DATA);

// LibreOffice takes a while to start; a first start also makes its profile.
constexpr int kCalcLimitMs = 240000;

// The cell of a table a spreadsheet user changes, and the bytes that change
// with it in the record file.
struct Edit {
    const char *table;
    QByteArray before; // in the exported table
    QByteArray after;
    const char *file;
    int offset;
    QByteArray bytes;
    const char *field;
};

template <std::size_t N>
QByteArray Bytes(const char (&text)[N])
{
    return QByteArray(text, N - 1);
}

const Edit kEdits[] = {
    {"armies", ",255,9999,9990,", ",255,1500,9990,", "BLACKKN.ARM", 226, Bytes("\xDC\x05"), "cost"},
    {"heroes", ",9999,1,30,40,", ",9999,1,35,40,", "ALDERIC.HER", 980, Bytes("\x23\0"), "levels[2].xp"},
    {"spells", ",Bless,200,7,,", ",Bless,201,7,,", "ORCCALL.SPL", 164, Bytes("\xC9"), "powerSlots[1].value"},
    {"items", "Forged in the\r\n", "Forged anew in the\r\n", "FLAMES.ITM", 32,
     Bytes("Forged anew in the\r\n\xE9mbers of the mountain\0"), "description"},
    {"sites", ",200,false,", ",200,true,", "TOWER.SIT", 42, Bytes("\x01"), "canBeRazed"},
};

// Names and descriptions LibreOffice Calc was seen to change (a formula
// computed, a number, a date, a time, a boolean, a percentage) or whose
// escape is their own first character; each army record of the fixture
// holds two.
const char *const kGuessedTexts[][2] = {
    {"=1+1", "007"}, {"1E5", "1/2"}, {"Mar-5", "TRUE"}, {"'Tis", "-x and +y"}, {"12:30", "50% of the host"},
};

// The army of the toolkit's data under another name, holding the texts; a
// cost of its own keeps its row apart from the one edited.
QByteArray ArmyHolding(const QByteArray &recordName, const char *name, const char *description)
{
    QByteArray army = ReadAll(QDir(kData).filePath(QStringLiteral("BLACKKN.ARM")));
    army.replace(226, 2, QByteArray("\x64\0", 2));
    army.replace(0, 16, QByteArray(name).leftJustified(16, '\0'));
    army.replace(16, 128, QByteArray(description).leftJustified(128, '\0'));
    return army.replace(144, 9, recordName.leftJustified(9, '\0'));
}

} // namespace

class SpreadsheetRoundTripTest : public QObject {
    Q_OBJECT
private slots:
    void tablesComeBackThroughCalc();
};

// A folder with a record of every kind goes out as tables, a cell of each
// table is changed, LibreOffice Calc opens each table and saves it as CSV
// again, and import writes exactly the changed fields: texts Calc would
// take for something else come back as they were.
void SpreadsheetRoundTripTest::tablesComeBackThroughCalc()
{
    QTemporaryDir folder;
    QDir game(folder.filePath(QStringLiteral("game")));
    QVERIFY(game.mkpath(QStringLiteral(".")));
    for (const char *file : {"BLACKKN.ARM", "ALDERIC.HER", "ORCCALL.SPL", "FLAMES.ITM", "TOWER.SIT", "TOWER.TXT"})
        QVERIFY(QFile::copy(QDir(kData).filePath(QString::fromLatin1(file)), game.filePath(QString::fromLatin1(file))));
    int guessed = 0;
    for (const auto &[name, description] : kGuessedTexts) {
        const QByteArray recordName = "GUESS" + QByteArray::number(++guessed);
        WriteAll(game.filePath(QString::fromLatin1(recordName + ".ARM")), ArmyHolding(recordName, name, description));
    }
    const Run exported =
        Records({QStringLiteral("export"), QStringLiteral("game"), QStringLiteral("-o"), QStringLiteral("tables")},
                folder.path());
    QCOMPARE(exported.status, 0);

    QStringList tables;
    for (const Edit &edit : kEdits) {
        const QString table = folder.filePath(QStringLiteral("tables/%1.csv").arg(QLatin1String(edit.table)));
        QByteArray text = ReadAll(table);
        QVERIFY2(text.contains(edit.before), edit.before.constData());
        WriteAll(table, text.replace(edit.before, edit.after));
        tables << table;
    }

    // Comma, double quote, UTF-8, from line 1: the choices of Calc's text
    // import, given so that it asks nothing; a profile of the test's own.
    const QString filter = QStringLiteral("44,34,76,1");
    QProcess calc;
    calc.setWorkingDirectory(folder.path());
    calc.start(QStringLiteral("soffice"),
               QStringList{QStringLiteral("-env:UserInstallation=") +
                               QUrl::fromLocalFile(folder.filePath(QStringLiteral("profile"))).toString(),
                           QStringLiteral("--headless"), QStringLiteral("--infilter=CSV:") + filter,
                           QStringLiteral("--convert-to"), QStringLiteral("csv:Text - txt - csv (StarCalc):") + filter,
                           QStringLiteral("--outdir"), folder.filePath(QStringLiteral("calc"))} +
                   tables);
    QVERIFY2(calc.waitForStarted(), "soffice is missing: scripts/install-deps.sh installs libreoffice-calc-nogui");
    QVERIFY(calc.waitForFinished(kCalcLimitMs));
    QCOMPARE(calc.exitCode(), 0);
    QStringList saved;
    for (const QString &table : tables) {
        const QString calcTable = folder.filePath(QStringLiteral("calc/") + QFileInfo(table).fileName());
        // Calc writes its own CSV: quotes of its own, LF line breaks, TRUE.
        QVERIFY2(QFile::exists(calcTable), qPrintable(QString::fromUtf8(calc.readAllStandardError())));
        QVERIFY(ReadAll(calcTable) != ReadAll(table));
        saved << calcTable;
    }

    QMap<QString, QByteArray> expected;
    for (const QString &file : game.entryList(QDir::Files))
        expected.insert(file, ReadAll(game.filePath(file)));
    QString listing;
    for (const Edit &edit : kEdits) {
        expected[QString::fromLatin1(edit.file)].replace(edit.offset, edit.bytes.size(), edit.bytes);
        listing += QStringLiteral("game/%1: %2\n").arg(QLatin1String(edit.file), QLatin1String(edit.field));
    }
    const QDateTime nameFileTime = QFileInfo(game.filePath(QStringLiteral("TOWER.TXT"))).lastModified();

    const Run imported = Records(QStringList{QStringLiteral("import")} + saved +
                                     QStringList{QStringLiteral("--into"), QStringLiteral("game")},
                                 folder.path());
    QCOMPARE(imported.err, QString());
    QCOMPARE(imported.out, listing + QStringLiteral("5 written, %1 unchanged\n").arg(guessed));
    QCOMPARE(imported.status, 0);
    for (auto file = expected.cbegin(); file != expected.cend(); ++file)
        QCOMPARE(ReadAll(game.filePath(file.key())), file.value());
    QCOMPARE(QFileInfo(game.filePath(QStringLiteral("TOWER.TXT"))).lastModified(), nameFileTime);

    // Taken back once more, the tables change nothing.
    const Run again = Records(QStringList{QStringLiteral("import")} + saved +
                                  QStringList{QStringLiteral("--into"), QStringLiteral("game")},
                              folder.path());
    QCOMPARE(again.out, QStringLiteral("0 written, %1 unchanged\n").arg(guessed + 5));
}

QTEST_GUILESS_MAIN(SpreadsheetRoundTripTest)
#include "test_spreadsheet_round_trip.moc"
