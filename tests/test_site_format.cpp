/*
 * Checks the 46-byte site record format through SiteCodec, and the pair of files a site is saved
 * as. Encode and Decode are tested at fixed offsets, in round trips, on flag bytes, on names that
 * fill their field and on files cut short, where Decode reports the offset it stopped at.
 * SiteNameFilePath derives the name file that sits beside a site file, and WriteSiteFile and
 * ReadSiteFile write and read both files. A failure with either file must leave the folder as it
 * was and report the failing path with a reason.
 */
#include "common/native_path.h"
#include "site/site_file.h"
#include "support/byte_buffers.h"
#include "support/editor_fixture.h"
#include "support/site_samples.h"

#include <QDir>
#include <QTemporaryDir>
#include <QtTest>

using namespace vellgard;

class SiteFormatTest : public QObject {
    Q_OBJECT
private slots:
    void newSiteGivesTheKnownBytes();
    void fieldsEncodeAtTheirOffsets_data();
    void fieldsEncodeAtTheirOffsets();
    void decodeGivesBackWhatWasEncoded();
    void flagBytesReadAsNotZero_data();
    void flagBytesReadAsNotZero();
    void unknownPowerShowsNone();
    void nameKeepsOneClosingZero();
    void shortFileStopsAtTheFirstByteFieldPastTheEnd();
    void siteNameFileBesideTheSiteFile_data();
    void siteNameFileBesideTheSiteFile();
    void saveWritesBothFiles();
    void siteNameFileIsReplacedOnTheNextSave();
    void eitherFileUnwritableLeavesBoth_data();
    void eitherFileUnwritableLeavesBoth();
};

void SiteFormatTest::newSiteGivesTheKnownBytes()
{
    // A default record encoded with the record name RUINS must match the sample bytes, and those
    // bytes must decode in full back to the default record.
    QCOMPARE(AsBytes(SiteCodec::Encode(SiteRecord{}, "RUINS")), NewRuinsBytes());
    const auto load = SiteCodec::Decode(AsBuffer(NewRuinsBytes()));
    QVERIFY(!load.stoppedAt);
    QVERIFY(load.record == SiteRecord{});
}

void SiteFormatTest::fieldsEncodeAtTheirOffsets_data()
{
    QTest::addColumn<int>("offset");
    QTest::addColumn<QByteArray>("stored");
    // The name fills 16 bytes from offset 0, padded with zeros, and its bytes are stored
    // unchanged.
    QTest::newRow("name") << 0 << QByteArray("Dark Tow\xEAr").leftJustified(16, '\0');
    // The record name passed to Encode takes 10 bytes from offset 16; eight letters leave two
    // zeros.
    QTest::newRow("record name, 8 letters and a zero") << 16 << QByteArray("DARKTOWR\0\0", 10);
    // From offset 26: the power byte 21, a reserved zero, the value byte 200, then 13 zero bytes
    // up to the flags at 42.
    QTest::newRow("power Production 200") << 26 << QByteArray("\x15\0\xC8", 3) + QByteArray(13, '\0');
    // Offsets 42 to 44 hold the three flags of SampleSite, cleared, set and cleared, and offset 45
    // is a reserved zero.
    QTest::newRow("flags, reserved") << 42 << QByteArray("\0\x01\0\0", 4);
}

void SiteFormatTest::fieldsEncodeAtTheirOffsets()
{
    QFETCH(int, offset);
    QFETCH(QByteArray, stored);
    const QByteArray bytes = AsBytes(SiteCodec::Encode(SampleSite(), "DARKTOWR"));
    QCOMPARE(bytes.size(), 46);
    QCOMPARE(bytes.mid(offset, stored.size()), stored);
}

void SiteFormatTest::decodeGivesBackWhatWasEncoded()
{
    const SiteRecord site = SampleSite();
    const auto load = SiteCodec::Decode(SiteCodec::Encode(site, "DARKTOWR"));
    QVERIFY(!load.stoppedAt);
    QVERIFY(load.record == site);
    // AsPageShows changes nothing in the sample, unlike the unknown power in
    // unknownPowerShowsNone.
    QVERIFY(SiteCodec::AsPageShows(site) == site);
}

void SiteFormatTest::flagBytesReadAsNotZero_data()
{
    QTest::addColumn<int>("offset");
    QTest::addColumn<int>("storedByte");
    QTest::addColumn<bool>("checked");
    // Any nonzero byte reads as set, whether 1, 2, 128 or 255; only 0 reads as cleared.
    QTest::newRow("razable 0") << 42 << 0 << false;
    QTest::newRow("razable 2") << 42 << 2 << true;
    QTest::newRow("operational 255") << 43 << 255 << true;
    QTest::newRow("operational 0") << 43 << 0 << false;
    QTest::newRow("razed 1") << 44 << 1 << true;
    QTest::newRow("razed 128") << 44 << 128 << true;
}

void SiteFormatTest::flagBytesReadAsNotZero()
{
    QFETCH(int, offset);
    QFETCH(int, storedByte);
    QFETCH(bool, checked);
    QByteArray bytes = NewRuinsBytes();
    bytes[offset] = char(storedByte);
    const SiteRecord site = SiteCodec::Decode(AsBuffer(bytes)).record;
    // Only the flag at the changed offset may differ; the other two keep the set value of a new
    // site.
    const bool flags[] = {site.canBeRazed, site.operationalAnimation, site.razedAnimation};
    for (int i = 0; i < 3; ++i)
        QCOMPARE(flags[i], 42 + i == offset ? checked : true);
    // Encoding writes a set flag back as 1, so a stored 2 or 128 is not kept.
    QCOMPARE(AsBytes(SiteCodec::Encode(site, "RUINS")).at(offset), char(checked ? 1 : 0));
}

void SiteFormatTest::unknownPowerShowsNone()
{
    QByteArray bytes = NewRuinsBytes();
    bytes[26] = 34;
    bytes[27] = 7; // reserved, never read
    const SiteRecord loaded = SiteCodec::Decode(AsBuffer(bytes)).record;
    QCOMPARE(loaded.power, 34);
    // Decode keeps the raw power 34, the page shows it as none, and saving that gives exactly the
    // new-site bytes, so the reserved 7 at offset 27 is dropped as well.
    QCOMPARE(SiteCodec::AsPageShows(loaded).power, 0);
    QCOMPARE(AsBytes(SiteCodec::Encode(SiteCodec::AsPageShows(loaded), "RUINS")), NewRuinsBytes());
}

void SiteFormatTest::nameKeepsOneClosingZero()
{
    SiteRecord site;
    // A 15-letter name fills its field but for one byte, so offset 15 holds the closing zero and
    // the record name starts at 16.
    site.name = std::string(15, 's');
    QCOMPARE(AsBytes(SiteCodec::Encode(site, "RUINS")).left(17), QByteArray(15, 's') + QByteArray("\0R", 2));
    QByteArray bytes = NewRuinsBytes();
    // Sixteen name bytes with no zero among them decode to 15, as if the last byte were the
    // closing zero.
    bytes.replace(0, 16, QByteArray(16, 'x'));
    QCOMPARE(SiteCodec::Decode(AsBuffer(bytes)).record.name, std::string(15, 'x'));
}

void SiteFormatTest::shortFileStopsAtTheFirstByteFieldPastTheEnd()
{
    const QByteArray full = AsBytes(SiteCodec::Encode(SampleSite(), "DARKTOWR"));
    for (int length = 0; length <= 46; ++length) {
        const auto load = SiteCodec::Decode(AsBuffer(full.left(length)));
        const SiteRecord &site = load.record;
        std::optional<std::size_t> expectedStop;
        // Decode stops at the first single-byte field the data does not reach: power at 26, value
        // at 28, the flags at 42 to 44. A length of 27 reaches 26 but not 28, so the stop is 28;
        // shorter text fields stop nothing.
        for (const int byteField : {26, 28, 42, 43, 44}) {
            if (length <= byteField) {
                expectedStop = static_cast<std::size_t>(byteField);
                break;
            }
        }
        QCOMPARE(load.stoppedAt, expectedStop);
        QCOMPARE(QByteArray::fromStdString(site.name), full.left(std::min(length, 10)));
        // Fields past the stop keep a new site's values: power and value 0 and every flag set. So
        // canBeRazed reads set until byte 42 is present, and operationalAnimation, set in the
        // sample too, reads set at every length.
        QCOMPARE(site.power, length > 26 ? 21 : 0);
        QCOMPARE(site.value, length > 28 ? 200 : 0);
        QCOMPARE(site.canBeRazed, length <= 42);
        QCOMPARE(site.operationalAnimation, true);
        QCOMPARE(site.razedAnimation, length <= 44);
    }
}

void SiteFormatTest::siteNameFileBesideTheSiteFile_data()
{
    QTest::addColumn<QString>("sitePath");
    QTest::addColumn<QString>("namePath");
    // Only the text after the last dot is replaced, with TXT in upper case whatever the case of
    // the site file; the folder part is kept as it is.
    QTest::newRow("upper case") << "/maps/RUINS.SIT"
                                << "/maps/RUINS.TXT";
    QTest::newRow("lower case keeps its case") << "/maps/old/tower.sit"
                                               << "/maps/old/tower.TXT";
    QTest::newRow("dots in the folder") << "/maps.v2/a.b/KEEP.SIT"
                                        << "/maps.v2/a.b/KEEP.TXT";
    // The Windows-1252 byte of "î", which is no UTF-8, stays that byte.
    QTest::newRow("a name that is no UTF-8")
        << PathFromNative("/maps/T\xeeWER.SIT") << PathFromNative("/maps/T\xeeWER.TXT");
}

void SiteFormatTest::siteNameFileBesideTheSiteFile()
{
    QFETCH(QString, sitePath);
    QFETCH(QString, namePath);
    QCOMPARE(SiteNameFilePath(sitePath), namePath);
}

void SiteFormatTest::saveWritesBothFiles()
{
    QTemporaryDir dir;
    SiteRecord site = SampleSite();
    site.name = "Dark Tower";
    QVERIFY(WriteSiteFile(dir.filePath(QStringLiteral("TOWER.SIT")), site).written());
    // The name file holds the name's bytes alone, with no padding and no closing zero.
    QCOMPARE(FileBytes(dir.filePath(QStringLiteral("TOWER.TXT"))), QByteArray("Dark Tower"));
    const QByteArray siteBytes = FileBytes(dir.filePath(QStringLiteral("TOWER.SIT")));
    QCOMPARE(siteBytes.size(), 46);
    // The record name inside the site file comes from the file name, TOWER, padded with zeros to
    // 10 bytes.
    QCOMPARE(siteBytes.mid(16, 10), QByteArray("TOWER\0\0\0\0\0", 10));
    const auto load = ReadSiteFile(dir.filePath(QStringLiteral("TOWER.SIT")));
    QVERIFY(load && !load->stoppedAt);
    QVERIFY(load->record == site);

    QVERIFY(WriteSiteFile(dir.filePath(QStringLiteral("RUINS.SIT")), SiteRecord{}).written());
    QCOMPARE(FileBytes(dir.filePath(QStringLiteral("RUINS.SIT"))), NewRuinsBytes());
    QVERIFY(QFile::exists(dir.filePath(QStringLiteral("RUINS.TXT"))));
    QCOMPARE(FileBytes(dir.filePath(QStringLiteral("RUINS.TXT"))), QByteArray());
    QVERIFY(!ReadSiteFile(dir.filePath(QStringLiteral("missing.SIT"))));
}

void SiteFormatTest::siteNameFileIsReplacedOnTheNextSave()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("KEEP.SIT"));
    SiteRecord site;
    site.name = "Old Keep of Ash";
    QVERIFY(WriteSiteFile(path, site).written());
    site.name = "Keep";
    QVERIFY(WriteSiteFile(path, site).written());
    QCOMPARE(FileBytes(dir.filePath(QStringLiteral("KEEP.TXT"))), QByteArray("Keep"));
    // A shorter name replaces the longer one completely, and no temporary or backup file is left
    // beside the two.
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files), (QStringList{"KEEP.SIT", "KEEP.TXT"}));
}

void SiteFormatTest::eitherFileUnwritableLeavesBoth_data()
{
    QTest::addColumn<QString>("siteFile");
    QTest::addColumn<QString>("atSiteFile"); // what the folder holds there before the save
    QTest::addColumn<QString>("atNameFile");
    QTest::addColumn<bool>("nameFileFails");
    QTest::addColumn<QString>("reason"); // %1: the folder
    // With no folder, the site file fails first with the system's message, so the name file is
    // never attempted.
    QTest::newRow("no folder") << "no/such/folder/TOWER.SIT"
                               << ""
                               << "" << false << "No such file or directory";
    QTest::newRow("a folder named like the site file") << "TOWER.SIT"
                                                       << "folder"
                                                       << "old file" << false << "Is a folder, not a file";
    QTest::newRow("a folder named like the site name file") << "TOWER.SIT"
                                                            << "old file"
                                                            << "folder" << true << "Is a folder, not a file";
    QTest::newRow("site name file linking to nothing")
        << "TOWER.SIT"
        << "old file"
        << "link to nothing" << true << "Links to %1/nowhere, which does not exist";
    // The name file would replace the record it was just saved with.
    QTest::newRow("site file linking to its name file")
        << "TOWER.SIT"
        << "link to the name file"
        << "old file" << true << "Leads to the same file as %1/TOWER.SIT";
    // SiteNameFilePath turns TOWER.TXT into itself and tower.txt into tower.TXT; both cases are
    // reported as a failure of the site file.
    const QString ownNameFile =
        QStringLiteral("A site file ending in .TXT would be replaced by its own site name file");
    QTest::newRow("site file ending in .TXT") << "TOWER.TXT"
                                              << "old file"
                                              << "" << false << ownNameFile;
    QTest::newRow("in any case") << "tower.txt"
                                 << ""
                                 << "" << false << ownNameFile;
}

// Both files are written beside their places first; a failure with either
// leaves both as they were, names the file and gives the reason.
void SiteFormatTest::eitherFileUnwritableLeavesBoth()
{
    QFETCH(QString, siteFile);
    QFETCH(QString, atSiteFile);
    QFETCH(QString, atNameFile);
    QFETCH(bool, nameFileFails);
    QFETCH(QString, reason);
    QTemporaryDir dir;
    const QString sitePath = dir.filePath(siteFile);
    const QString namePath = SiteNameFilePath(sitePath);
    // Puts one kind of entry at a path: an old file whose bytes name it, a folder, a link to
    // nothing, or a link from the site file to its name file; an empty kind plants nothing.
    const auto plant = [&](const QString &path, const QString &what) {
        if (what == QLatin1String("old file"))
            WriteBytes(path, "old bytes of " + QFileInfo(path).fileName().toLatin1());
        else if (what == QLatin1String("folder"))
            QDir().mkdir(path);
        else if (what == QLatin1String("link to nothing"))
            QFile::link(dir.filePath(QStringLiteral("nowhere")), path);
        else if (what == QLatin1String("link to the name file"))
            QFile::link(namePath, path);
    };
    plant(sitePath, atSiteFile);
    plant(namePath, atNameFile);
    QDir folder(dir.path());
    // Hidden and system entries are listed too, so that any entry left behind by the save shows
    // up.
    const auto entries = [&] {
        return folder.entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System);
    };
    const QStringList before = entries();
    QMap<QString, QByteArray> oldBytes;
    for (const QString &name : before)
        oldBytes[name] = FileBytes(dir.filePath(name));

    const WriteResult result = WriteSiteFile(sitePath, SampleSite());
    // The name file is reported only in the rows where it is the one that cannot be written;
    // otherwise the site file is.
    QCOMPARE(result.failedPath, nameFileFails ? namePath : sitePath);
    // %1 stands for the temporary folder, whose path is only known at run time.
    QCOMPARE(result.reason, reason.contains(QLatin1String("%1")) ? reason.arg(dir.path()) : reason);
    // The folder's entries and every entry's bytes are unchanged, even in rows where the site file
    // alone could have been written.
    QCOMPARE(entries(), before);
    for (const QString &name : before)
        QCOMPARE(FileBytes(dir.filePath(name)), oldBytes[name]);
}

QTEST_GUILESS_MAIN(SiteFormatTest)
#include "test_site_format.moc"
