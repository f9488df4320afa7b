#include "formats/record_formats.h"

#include <QFile>
#include <QImage>
#include <QMimeDatabase>
#include <QRegularExpression>
#include <QXmlStreamReader>
#include <QtTest>

// Checks the tree check_install.sh installed, whose share folder CTest puts
// first in XDG_DATA_DIRS.
namespace {

const QString kAppId = QStringLiteral("org.vellgard.UnitEditor");

QString InstallRoot()
{
    return qEnvironmentVariable("VELLGARD_INSTALL_ROOT");
}

QByteArray InstalledFile(const QString &path)
{
    QFile file(InstallRoot() + path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The values of one key in the desktop entry, split at its semicolons.
QStringList DesktopEntryList(const QString &key)
{
    const QString entry = QString::fromUtf8(InstalledFile("/usr/share/applications/" + kAppId + ".desktop"));
    const QRegularExpression line(QStringLiteral("^%1=(.*)$").arg(key), QRegularExpression::MultilineOption);
    return line.match(entry).captured(1).split(QLatin1Char(';'), Qt::SkipEmptyParts);
}

// The texts of the elements of that name, or of one attribute of them.
QStringList XmlTexts(const QByteArray &xml, const QString &element, const QString &attribute = {})
{
    QStringList texts;
    QXmlStreamReader reader(xml);
    while (!reader.atEnd()) {
        reader.readNext();
        if (reader.isStartElement() && reader.name() == element)
            texts.append(attribute.isEmpty() ? reader.readElementText()
                                             : reader.attributes().value(attribute).toString());
    }
    return texts;
}

} // namespace

class InstalledFilesTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void recordFilesAreKnownByTheirExtensionInAnyCase_data();
    void recordFilesAreKnownByTheirExtensionInAnyCase();
    void desktopEntryOpensEveryRecordType();
    void iconAtEverySize_data();
    void iconAtEverySize();
};

void InstalledFilesTest::initTestCase()
{
    QVERIFY2(!InstallRoot().isEmpty() && QFile::exists(InstallRoot() + "/usr/share/mime/mime.cache"),
             "CTest runs this after check_install.sh, with VELLGARD_INSTALL_ROOT set");
}

void InstalledFilesTest::recordFilesAreKnownByTheirExtensionInAnyCase_data()
{
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<QString>("type");
    ForEachRecordFormat([](const auto &format) {
        const QString type = QStringLiteral("application/x-vellgard-") + QString::fromLatin1(format.name);
        const QString &extension = format.fileType->extension;
        const QString upper = QStringLiteral("RECORD.") + extension;
        QTest::addRow("%s", qPrintable(upper)) << upper << type;
        QTest::addRow("%s", qPrintable(upper.toLower())) << upper.toLower() << type;
        const QString mixed = QStringLiteral("Record.") + extension.first(1) + extension.sliced(1).toLower();
        QTest::addRow("%s", qPrintable(mixed)) << mixed << type;
    });
    QTest::newRow("site name file") << "TOWER.TXT"
                                    << "text/plain";
}

void InstalledFilesTest::recordFilesAreKnownByTheirExtensionInAnyCase()
{
    QFETCH(QString, fileName);
    QFETCH(QString, type);
    QCOMPARE(QMimeDatabase().mimeTypeForFile(fileName, QMimeDatabase::MatchExtension).name(), type);
}

void InstalledFilesTest::desktopEntryOpensEveryRecordType()
{
    const QByteArray mimeInfo = InstalledFile("/usr/share/mime/packages/" + kAppId + ".xml");
    QStringList types = XmlTexts(mimeInfo, QStringLiteral("mime-type"), QStringLiteral("type"));
    types.sort();
    QStringList kinds;
    ForEachRecordFormat([&kinds](const auto &format) {
        kinds << QStringLiteral("application/x-vellgard-") + QLatin1String(format.name);
    });
    kinds.sort();
    QCOMPARE(types, kinds);
    QStringList opened = DesktopEntryList(QStringLiteral("MimeType"));
    opened.sort();
    QCOMPARE(opened, types);
    QStringList provided =
        XmlTexts(InstalledFile("/usr/share/metainfo/" + kAppId + ".metainfo.xml"), QStringLiteral("mediatype"));
    provided.sort();
    QCOMPARE(provided, types);
    QCOMPARE(DesktopEntryList(QStringLiteral("Exec")), QStringList{"vellgard-editor %f"});
    QCOMPARE(DesktopEntryList(QStringLiteral("Icon")), QStringList{kAppId});
    QVERIFY(QFile::exists(InstallRoot() + "/usr/bin/vellgard-editor"));
}

void InstalledFilesTest::iconAtEverySize_data()
{
    QTest::addColumn<int>("size");
    for (const int size : {16, 32, 48, 64, 128, 256})
        QTest::addRow("%d", size) << size;
}

void InstalledFilesTest::iconAtEverySize()
{
    QFETCH(int, size);
    const QImage icon(
        QStringLiteral("%1/usr/share/icons/hicolor/%2x%2/apps/%3.png").arg(InstallRoot()).arg(size).arg(kAppId));
    QCOMPARE(icon.size(), QSize(size, size));
    QVERIFY(icon.hasAlphaChannel());
}

QTEST_GUILESS_MAIN(InstalledFilesTest)
#include "test_installed_files.moc"
