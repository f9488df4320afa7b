#include "tools/workbook_writer.h"

#include "tools/zip_archive.h"

#include <QBuffer>
#include <QTemporaryFile>
#include <QXmlStreamWriter>

#include <algorithm>

// The XML is written with qualified names, its prefixes declared once on
// each document's root: a cell then costs no namespace look-up, and a
// sheet's rows can be written apart from the document that holds them.

namespace {

// Written out whenever a sheet's rows reach this much.
constexpr qint64 kFlushSize = 1 << 16;
// Rows below the records whose cells offer the columns' lists and ranges
// too, for records added in the spreadsheet.
constexpr int kRowsForNewRecords = 1000;
// What a spreadsheet makes a new column, and a header's bold letters in
// centimetres per em (10 points), with room for the cell's margins.
constexpr double kDefaultColumnWidth = 2.258;
constexpr double kCentimetresPerEm = 0.3528;
constexpr double kColumnMargins = 0.35;

const char kMimeType[] = "application/vnd.oasis.opendocument.spreadsheet";
const QString kVersion = QStringLiteral("1.2");
const QString kTextStyle = QStringLiteral("ce2"); // typing keeps text
const QString kHeaderStyle = QStringLiteral("ce1");

struct Namespace {
    const char *prefix;
    const char *uri;
};

constexpr Namespace kNamespaces[] = {
    {"office", "urn:oasis:names:tc:opendocument:xmlns:office:1.0"},
    {"style", "urn:oasis:names:tc:opendocument:xmlns:style:1.0"},
    {"text", "urn:oasis:names:tc:opendocument:xmlns:text:1.0"},
    {"table", "urn:oasis:names:tc:opendocument:xmlns:table:1.0"},
    {"fo", "urn:oasis:names:tc:opendocument:xmlns:xsl-fo-compatible:1.0"},
    {"number", "urn:oasis:names:tc:opendocument:xmlns:datastyle:1.0"},
    // A validation's condition names its formula language by this prefix.
    {"of", "urn:oasis:names:tc:opendocument:xmlns:of:1.2"},
    {"config", "urn:oasis:names:tc:opendocument:xmlns:config:1.0"},
};

// Starts a document: its root element with every prefix declared.
void StartDocument(QXmlStreamWriter &xml, const QString &root)
{
    xml.writeStartDocument();
    xml.writeStartElement(root);
    for (const Namespace &space : kNamespaces)
        xml.writeNamespace(QString::fromLatin1(space.uri), QString::fromLatin1(space.prefix));
    xml.writeAttribute(QStringLiteral("office:version"), kVersion);
}

// The width a column needs for its header in bold: narrow letters, wide
// ones and capitals told apart, as the spreadsheet's sans-serif draws them.
double ColumnWidth(const QString &header)
{
    double ems = 0;
    for (const QChar character : header) {
        if (QStringView(u"ijlI.'|").contains(character))
            ems += 0.28;
        else if (QStringView(u"frt[]()").contains(character))
            ems += 0.34;
        else if (QStringView(u"mwMW").contains(character))
            ems += 0.89;
        else
            ems += character.isUpper() ? 0.72 : 0.56;
    }
    return std::max(kDefaultColumnWidth, ems * kCentimetresPerEm + kColumnMargins);
}

QString WidthText(double centimetres)
{
    return QString::number(centimetres, 'f', 3) + QStringLiteral("cm");
}

// A validation's condition: the list of choices, or whole numbers within
// the range; nothing for a column that takes any value.
QString ConditionOf(const WorkbookColumn &column)
{
    if (!column.choices.isEmpty()) {
        QStringList quoted;
        for (QString choice : column.choices)
            quoted << QLatin1Char('"') + choice.replace(QLatin1Char('"'), QStringLiteral("\"\"")) + QLatin1Char('"');
        return QStringLiteral("of:cell-content-is-in-list(%1)").arg(quoted.join(QLatin1Char(';')));
    }
    if (column.range)
        return QStringLiteral("of:cell-content-is-whole-number() and cell-content-is-between(%1,%2)")
            .arg(column.range->minimum)
            .arg(column.range->maximum);
    return {};
}

QString ColumnStyleName(double width)
{
    return QStringLiteral("co%1").arg(qRound(width * 1000));
}

QString ValidationName(qsizetype index)
{
    return QStringLiteral("val%1").arg(index + 1);
}

// A paragraph's text as any spreadsheet reads it back unchanged: a run of
// spaces that a reader may collapse into one or drop (more than one, or at
// either end) as a counted space element; a control character, which XML
// cannot hold or a reader takes as a space (a tab, a lone CR or LF), as its
// picture (U+2400 and on), which no record's code page holds, so that
// reading can tell the two apart.
void WriteParagraph(QXmlStreamWriter &xml, QStringView paragraph)
{
    xml.writeStartElement(QStringLiteral("text:p"));
    QString run;
    for (qsizetype at = 0; at < paragraph.size();) {
        const QChar character = paragraph[at];
        if (character != QLatin1Char(' ')) {
            run += character.unicode() < 0x20 ? QChar(0x2400 + character.unicode()) : character;
            ++at;
            continue;
        }
        qsizetype end = at;
        while (end < paragraph.size() && paragraph[end] == QLatin1Char(' '))
            ++end;
        if (end - at == 1 && at > 0 && end < paragraph.size()) {
            run += character;
        } else {
            xml.writeCharacters(run);
            run.clear();
            xml.writeEmptyElement(QStringLiteral("text:s"));
            if (end - at > 1)
                xml.writeAttribute(QStringLiteral("text:c"), QString::number(end - at));
        }
        at = end;
    }
    xml.writeCharacters(run);
    xml.writeEndElement();
}

// Whether the text is one paragraph that goes into its element as it is:
// no line break or other control character, no space at either end, no
// two spaces together. Most are.
bool IsPlainParagraph(QStringView text)
{
    return !text.startsWith(u' ') && !text.endsWith(u' ') && !text.contains(u"  ") &&
           std::none_of(text.begin(), text.end(), [](QChar character) { return character.unicode() < 0x20; });
}

// A line break (CR LF, as a record holds one) starts a new paragraph.
void WriteParagraphs(QXmlStreamWriter &xml, const QString &text)
{
    if (IsPlainParagraph(text)) {
        xml.writeTextElement(QStringLiteral("text:p"), text);
        return;
    }
    for (const QStringView paragraph : QStringView(text).split(u"\r\n"))
        WriteParagraph(xml, paragraph);
}

void WriteCell(QXmlStreamWriter &xml, const WorkbookCell &cell, const QString &validation, qsizetype repeated,
               const QString &style = {})
{
    xml.writeStartElement(QStringLiteral("table:table-cell"));
    if (repeated > 1)
        xml.writeAttribute(QStringLiteral("table:number-columns-repeated"), QString::number(repeated));
    if (!style.isEmpty())
        xml.writeAttribute(QStringLiteral("table:style-name"), style);
    if (!validation.isEmpty())
        xml.writeAttribute(QStringLiteral("table:content-validation-name"), validation);
    if (cell.type == WorkbookCell::Type::Number) {
        xml.writeAttribute(QStringLiteral("office:value-type"), QStringLiteral("float"));
        xml.writeAttribute(QStringLiteral("office:value"), QString::number(cell.number));
    } else if (cell.type == WorkbookCell::Type::Text && !cell.text.isEmpty()) {
        xml.writeAttribute(QStringLiteral("office:value-type"), QStringLiteral("string"));
        WriteParagraphs(xml, cell.text);
    }
    xml.writeEndElement();
}

} // namespace

// One sheet's table element, written to a temporary file as rows come.
class SheetWriter {
public:
    SheetWriter(const WorkbookSheet &sheet, const QStringList &validations) : columns(sheet.columns.size())
    {
        for (const WorkbookColumn &column : sheet.columns) {
            const QString condition = ConditionOf(column);
            validationOf << (condition.isEmpty() ? QString() : ValidationName(validations.indexOf(condition)));
        }
        if (!file.open())
            problem = QStringLiteral("cannot make a temporary file: ") + file.errorString();
        xml.writeStartElement(QStringLiteral("table:table"));
        xml.writeAttribute(QStringLiteral("table:name"), sheet.name);
        WriteColumns(sheet);
        xml.writeStartElement(QStringLiteral("table:table-row"));
        for (const WorkbookColumn &column : sheet.columns)
            WriteCell(xml, {WorkbookCell::Type::Text, column.header}, {}, 1, kHeaderStyle);
        xml.writeEndElement();
    }

    void AddRow(std::span<const WorkbookCell> cells)
    {
        xml.writeStartElement(QStringLiteral("table:table-row"));
        WriteCells(cells);
        xml.writeEndElement();
        if (rows.size() >= kFlushSize)
            Flush();
    }

    // Ends the table; false, with the reason in error(), when its file failed.
    bool Finish()
    {
        xml.writeStartElement(QStringLiteral("table:table-row"));
        xml.writeAttribute(QStringLiteral("table:number-rows-repeated"), QString::number(kRowsForNewRecords));
        WriteCells({});
        xml.writeEndElement();
        xml.writeEndElement();
        Flush();
        if (problem.isEmpty() && !file.flush())
            problem = QStringLiteral("cannot write a temporary file: ") + file.errorString();
        return problem.isEmpty();
    }

    QIODevice &device() { return file; }
    const QString &error() const { return problem; }

private:
    // The cells in the columns' order, empty past the last given. Equal
    // neighbours with the same validation go as one cell, repeated, as
    // spreadsheets write them: a hero's ten levels are often alike.
    void WriteCells(std::span<const WorkbookCell> cells)
    {
        const WorkbookCell empty;
        const auto cellAt = [&](std::size_t column) -> const WorkbookCell & {
            return column < cells.size() ? cells[column] : empty;
        };
        for (std::size_t column = 0; column < columns;) {
            std::size_t end = column + 1;
            while (end < columns && cellAt(end) == cellAt(column) && validationOf[end] == validationOf[column])
                ++end;
            WriteCell(xml, cellAt(column), validationOf[column], static_cast<qsizetype>(end - column));
            column = end;
        }
    }

    // A column's width fits its header; what is typed into a column of texts
    // stays text.
    void WriteColumns(const WorkbookSheet &sheet)
    {
        for (const WorkbookColumn &column : sheet.columns) {
            xml.writeEmptyElement(QStringLiteral("table:table-column"));
            xml.writeAttribute(QStringLiteral("table:style-name"), ColumnStyleName(ColumnWidth(column.header)));
            xml.writeAttribute(QStringLiteral("table:default-cell-style-name"),
                               column.typedAsText ? kTextStyle : QStringLiteral("Default"));
        }
    }

    void Flush()
    {
        const QByteArray bytes = rows.toUtf8();
        if (problem.isEmpty() && file.write(bytes) != bytes.size())
            problem = QStringLiteral("cannot write a temporary file: ") + file.errorString();
        rows.clear();
    }

    std::size_t columns;
    QStringList validationOf; // each column's validation by name; empty for none
    QTemporaryFile file;
    // The writer appends to a text faster than it writes to a device, which
    // it calls for every name, quote and bracket: a device that did no more
    // than append to a std::string saved a tenth of the instructions and
    // took a tenth more time.
    QString rows;
    QXmlStreamWriter xml{&rows};
    QString problem;
};

namespace {

QByteArray Manifest()
{
    QByteArray bytes;
    QXmlStreamWriter xml(&bytes);
    xml.writeStartDocument();
    xml.writeStartElement(QStringLiteral("manifest:manifest"));
    xml.writeNamespace(QStringLiteral("urn:oasis:names:tc:opendocument:xmlns:manifest:1.0"),
                       QStringLiteral("manifest"));
    xml.writeAttribute(QStringLiteral("manifest:version"), kVersion);
    const auto entry = [&](const QString &path, const QString &type) {
        xml.writeEmptyElement(QStringLiteral("manifest:file-entry"));
        xml.writeAttribute(QStringLiteral("manifest:full-path"), path);
        if (path == QLatin1String("/"))
            xml.writeAttribute(QStringLiteral("manifest:version"), kVersion);
        xml.writeAttribute(QStringLiteral("manifest:media-type"), type);
    };
    entry(QStringLiteral("/"), QString::fromLatin1(kMimeType));
    for (const char *file : {"content.xml", "styles.xml", "settings.xml"})
        entry(QString::fromLatin1(file), QStringLiteral("text/xml"));
    xml.writeEndDocument();
    return bytes;
}

void WriteStyle(QXmlStreamWriter &xml, const QString &name, const QString &family)
{
    xml.writeAttribute(QStringLiteral("style:name"), name);
    xml.writeAttribute(QStringLiteral("style:family"), family);
}

QByteArray Styles()
{
    QByteArray bytes;
    QXmlStreamWriter xml(&bytes);
    StartDocument(xml, QStringLiteral("office:document-styles"));
    xml.writeStartElement(QStringLiteral("office:styles"));
    xml.writeEmptyElement(QStringLiteral("style:style"));
    WriteStyle(xml, QStringLiteral("Default"), QStringLiteral("table-cell"));
    xml.writeEndDocument();
    return bytes;
}

// Starts a setting's element, which its name tells apart.
void StartConfig(QXmlStreamWriter &xml, const char *element, const QString &name)
{
    xml.writeStartElement(QStringLiteral("config:") + QLatin1String(element));
    xml.writeAttribute(QStringLiteral("config:name"), name);
}

struct ConfigItem {
    const char *name;
    const char *type;
    const char *value;
};

void WriteConfigItem(QXmlStreamWriter &xml, const char *name, const char *type, const QString &value)
{
    StartConfig(xml, "config-item", QString::fromLatin1(name));
    xml.writeAttribute(QStringLiteral("config:type"), QString::fromLatin1(type));
    xml.writeCharacters(value);
    xml.writeEndElement();
}

// The header row frozen: a split below row 1 that stays put (mode 2), the
// rows below it in view.
constexpr ConfigItem kFrozenHeader[] = {
    {"HorizontalSplitMode", "short", "0"}, {"VerticalSplitMode", "short", "2"}, {"HorizontalSplitPosition", "int", "0"},
    {"VerticalSplitPosition", "int", "1"}, {"ActiveSplitRange", "short", "2"},  {"PositionLeft", "int", "0"},
    {"PositionRight", "int", "0"},         {"PositionTop", "int", "0"},         {"PositionBottom", "int", "1"},
};

// The view: each sheet's header row frozen, the first sheet shown.
QByteArray Settings(const std::vector<WorkbookSheet> &sheets)
{
    QByteArray bytes;
    QXmlStreamWriter xml(&bytes);
    StartDocument(xml, QStringLiteral("office:document-settings"));
    xml.writeStartElement(QStringLiteral("office:settings"));
    StartConfig(xml, "config-item-set", QStringLiteral("ooo:view-settings"));
    StartConfig(xml, "config-item-map-indexed", QStringLiteral("Views"));
    xml.writeStartElement(QStringLiteral("config:config-item-map-entry"));
    WriteConfigItem(xml, "ViewId", "string", QStringLiteral("view1"));
    StartConfig(xml, "config-item-map-named", QStringLiteral("Tables"));
    for (const WorkbookSheet &sheet : sheets) {
        StartConfig(xml, "config-item-map-entry", sheet.name);
        for (const ConfigItem &item : kFrozenHeader)
            WriteConfigItem(xml, item.name, item.type, QString::fromLatin1(item.value));
        xml.writeEndElement();
    }
    xml.writeEndElement();
    if (!sheets.empty())
        WriteConfigItem(xml, "ActiveTable", "string", sheets.front().name);
    xml.writeEndDocument();
    return bytes;
}

// The start of content.xml, up to the first sheet: the styles of the
// columns and cells, and the validations the cells name.
QByteArray ContentStart(const std::vector<WorkbookSheet> &sheets, const QStringList &validations)
{
    QByteArray bytes;
    QXmlStreamWriter xml(&bytes);
    StartDocument(xml, QStringLiteral("office:document-content"));
    xml.writeStartElement(QStringLiteral("office:automatic-styles"));
    xml.writeStartElement(QStringLiteral("number:text-style"));
    xml.writeAttribute(QStringLiteral("style:name"), QStringLiteral("N100"));
    xml.writeEmptyElement(QStringLiteral("number:text-content"));
    xml.writeEndElement();
    QList<double> widths;
    for (const WorkbookSheet &sheet : sheets) {
        for (const WorkbookColumn &column : sheet.columns) {
            if (const double width = ColumnWidth(column.header); !widths.contains(width))
                widths << width;
        }
    }
    for (const double width : widths) {
        xml.writeStartElement(QStringLiteral("style:style"));
        WriteStyle(xml, ColumnStyleName(width), QStringLiteral("table-column"));
        xml.writeEmptyElement(QStringLiteral("style:table-column-properties"));
        xml.writeAttribute(QStringLiteral("fo:break-before"), QStringLiteral("auto"));
        xml.writeAttribute(QStringLiteral("style:column-width"), WidthText(width));
        xml.writeEndElement();
    }
    xml.writeStartElement(QStringLiteral("style:style"));
    WriteStyle(xml, kHeaderStyle, QStringLiteral("table-cell"));
    xml.writeAttribute(QStringLiteral("style:parent-style-name"), QStringLiteral("Default"));
    xml.writeEmptyElement(QStringLiteral("style:text-properties"));
    for (const char *weight : {"fo:font-weight", "style:font-weight-asian", "style:font-weight-complex"})
        xml.writeAttribute(QString::fromLatin1(weight), QStringLiteral("bold"));
    xml.writeEndElement();
    xml.writeEmptyElement(QStringLiteral("style:style"));
    WriteStyle(xml, kTextStyle, QStringLiteral("table-cell"));
    xml.writeAttribute(QStringLiteral("style:parent-style-name"), QStringLiteral("Default"));
    xml.writeAttribute(QStringLiteral("style:data-style-name"), QStringLiteral("N100"));
    xml.writeEndElement();

    xml.writeStartElement(QStringLiteral("office:body"));
    xml.writeStartElement(QStringLiteral("office:spreadsheet"));
    // The spreadsheet's start tag is complete before the first sheet.
    xml.writeCharacters({});
    if (!validations.isEmpty())
        xml.writeStartElement(QStringLiteral("table:content-validations"));
    for (qsizetype index = 0; index < validations.size(); ++index) {
        const QString &condition = validations[index];
        xml.writeStartElement(QStringLiteral("table:content-validation"));
        xml.writeAttribute(QStringLiteral("table:name"), ValidationName(index));
        xml.writeAttribute(QStringLiteral("table:condition"), condition);
        xml.writeAttribute(QStringLiteral("table:allow-empty-cell"), QStringLiteral("true"));
        if (condition.startsWith(QLatin1String("of:cell-content-is-in-list")))
            xml.writeAttribute(QStringLiteral("table:display-list"), QStringLiteral("unsorted"));
        // A value outside the list or range is refused as it is typed.
        xml.writeEmptyElement(QStringLiteral("table:error-message"));
        xml.writeAttribute(QStringLiteral("table:message-type"), QStringLiteral("stop"));
        xml.writeAttribute(QStringLiteral("table:display"), QStringLiteral("true"));
        xml.writeEndElement();
    }
    if (!validations.isEmpty())
        xml.writeEndElement();
    return bytes;
}

} // namespace

WorkbookWriter::WorkbookWriter(std::vector<WorkbookSheet> sheets) : sheets(std::move(sheets))
{
    for (const WorkbookSheet &sheet : this->sheets) {
        for (const WorkbookColumn &column : sheet.columns) {
            if (const QString condition = ConditionOf(column); !condition.isEmpty() && !validations.contains(condition))
                validations << condition;
        }
    }
    for (const WorkbookSheet &sheet : this->sheets)
        writers.push_back(std::make_unique<SheetWriter>(sheet, validations));
}

WorkbookWriter::~WorkbookWriter() = default;

void WorkbookWriter::AddRow(std::size_t sheet, std::span<const WorkbookCell> cells)
{
    writers.at(sheet)->AddRow(cells);
}

bool WorkbookWriter::Write(QIODevice &out)
{
    for (const auto &writer : writers) {
        if (!writer->Finish()) {
            problem = writer->error();
            return false;
        }
    }
    QBuffer start;
    start.setData(ContentStart(sheets, validations));
    QBuffer end;
    end.setData(QByteArrayLiteral("</office:spreadsheet></office:body></office:document-content>"));
    std::vector<QIODevice *> content{&start};
    for (const auto &writer : writers)
        content.push_back(&writer->device());
    content.push_back(&end);
    for (QBuffer *piece : {&start, &end})
        piece->open(QIODevice::ReadOnly);

    // The media type comes first and uncompressed, where a program that
    // reads the first bytes of a file finds it.
    ZipWriter zip(out);
    const bool written = zip.Add("mimetype", QByteArray(kMimeType), ZipWriter::Storage::Stored) &&
                         zip.Add("META-INF/manifest.xml", Manifest(), ZipWriter::Storage::Compressed) &&
                         zip.Add("content.xml", content) &&
                         zip.Add("styles.xml", Styles(), ZipWriter::Storage::Compressed) &&
                         zip.Add("settings.xml", Settings(sheets), ZipWriter::Storage::Compressed) && zip.Close();
    if (!written)
        problem = zip.error();
    return written;
}
