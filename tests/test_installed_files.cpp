/*
 * Qt Test suite run against an installed tree whose root is given by VELLGARD_INSTALL_ROOT. It
 * checks four things: record file names map to their MIME types by extension in any letter case;
 * the MIME package, the desktop entry and the metainfo list the same types; the icon exists at six
 * sizes with alpha; and every local link in the installed guide exists, with each plain PNG paired
 * with an @2x copy twice its size. Files are read relative to the root, and an unreadable file
 * reads as empty, so a missing file shows up as empty lists in the comparisons.
 */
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
const QString kDocFolder = QStringLiteral("/usr/share/doc/vellgard-editor/");

QString InstallRoot()
{
    return qEnvironmentVariable("VELLGARD_INSTALL_ROOT");
}

QByteArray InstalledFile(const QString &path)
{
    QFile file(InstallRoot() + path);
    // An unopenable file yields an empty array instead of failing here.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The values of one key in the desktop entry, split at its semicolons.
QStringList DesktopEntryList(const QString &key)
{
    const QString entry = QString::fromUtf8(InstalledFile("/usr/share/applications/" + kAppId + ".desktop"));
    // MultilineOption lets ^ and $ match at each line, and only the first matching line is used.
    // For example, "MimeType=a;b;" gives {"a", "b"}, while a missing key captures an empty string
    // and so gives an empty list.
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
        // readElementText reads through the element's end tag, so the element's text is taken
        // whole.
        if (reader.isStartElement() && reader.name() == element)
            texts.append(attribute.isEmpty() ? reader.readElementText()
                                             : reader.attributes().value(attribute).toString());
    }
    return texts;
}

// The files the installed guide links to and shows, as paths relative to
// it: each picture with the sharper copy its srcset offers (NAME@2x.png 2x).
QStringList GuideLinks()
{
    const QString guide = QString::fromUtf8(InstalledFile(kDocFolder + "guide.md"));
    // Three alternatives each capture into their own group: href or src, a single srcset candidate
    // ending in " 2x", and Markdown link targets. Only one group is filled per match, so joining
    // the three yields the target.
    const QRegularExpression link(QStringLiteral(R"re((?:href|src)="([^"]+)"|srcset="([^" ]+) 2x"|\]\(([^)\s]+)\))re"));
    QStringList links;
    for (const QRegularExpressionMatch &match : link.globalMatch(guide)) {
        const QString target = match.captured(1) + match.captured(2) + match.captured(3);
        // Skips in-page anchors and anything containing a colon, such as links with a URL scheme.
        if (!target.startsWith(QLatin1Char('#')) && !target.contains(QLatin1Char(':')))
            links << target;
    }
    links.removeDuplicates();
    return links;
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
    void guideLinksReachInstalledPictures();
};

void InstalledFilesTest::initTestCase()
{
    // Fails the whole suite at once when the root is unset or holds no compiled MIME cache.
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
        // Keeps the extension's first character and lowercases the rest, so "HER" gives
        // "Record.Her".
        const QString mixed = QStringLiteral("Record.") + extension.first(1) + extension.sliced(1).toLower();
        QTest::addRow("%s", qPrintable(mixed)) << mixed << type;
    });
    // A name-list text file must still resolve to the generic text type.
    QTest::newRow("site name file") << "TOWER.TXT"
                                    << "text/plain";
}

void InstalledFilesTest::recordFilesAreKnownByTheirExtensionInAnyCase()
{
    QFETCH(QString, fileName);
    QFETCH(QString, type);
    // MatchExtension decides by the file name alone; none of these files exist.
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
    // Both lists are sorted, so the comparison ignores order but still catches missing or extra
    // types.
    QCOMPARE(types, kinds);
    QStringList opened = DesktopEntryList(QStringLiteral("MimeType"));
    opened.sort();
    QCOMPARE(opened, types);
    QStringList provided =
        XmlTexts(InstalledFile("/usr/share/metainfo/" + kAppId + ".metainfo.xml"), QStringLiteral("mediatype"));
    provided.sort();
    QCOMPARE(provided, types);
    // The desktop entry must pass a single file through %f to the installed program.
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
    // Each size must be a PNG with an alpha channel.
    QVERIFY(icon.hasAlphaChannel());
}

void InstalledFilesTest::guideLinksReachInstalledPictures()
{
    const QStringList links = GuideLinks();
    QVERIFY2(links.size() > 2, qPrintable(QStringLiteral("the installed guide links to %1").arg(links.join(", "))));
    for (const QString &link : links) {
        const QString path = InstallRoot() + kDocFolder + link;
        QVERIFY2(QFile::exists(path), qPrintable(link + QStringLiteral(" is not installed beside the guide")));
        // Only plain PNG links get the 2x check; @2x files and other types only need to exist.
        if (!link.endsWith(QStringLiteral(".png")) || link.endsWith(QStringLiteral("@2x.png")))
            continue;
        const QString sharper = link.chopped(4) + QStringLiteral("@2x.png");
        QVERIFY2(links.contains(sharper), qPrintable(link + QStringLiteral(" is shown without its copy at 2x")));
        const QImage picture(path);
        QVERIFY2(!picture.isNull(), qPrintable(link));
        // The sharper copy must be exactly twice the picture's width and height.
        QCOMPARE(QImage(InstallRoot() + kDocFolder + sharper).size(), picture.size() * 2);
    }
}

QTEST_GUILESS_MAIN(InstalledFilesTest)
#include "test_installed_files.moc"
