#include "tools/workbook_reader.h"

#include "tools/table_cells.h"
#include "tools/zip_archive.h"

#include <optional>

namespace {

constexpr qint64 kPieceSize = 1 << 16;
// Far more than any start tag or cell text of a workbook takes.
constexpr qint64 kLongestToken = 4 << 20;
// A cell's text in spans within spans is a handful of levels deep.
constexpr int kDeepest = 64;
constexpr qint64 kLongestMimeType = 256;

const QString kOffice = QStringLiteral("urn:oasis:names:tc:opendocument:xmlns:office:1.0");
const QString kTable = QStringLiteral("urn:oasis:names:tc:opendocument:xmlns:table:1.0");
const QString kText = QStringLiteral("urn:oasis:names:tc:opendocument:xmlns:text:1.0");
const QString kDrawing = QStringLiteral("urn:oasis:names:tc:opendocument:xmlns:drawing:1.0");
const QByteArray kSpreadsheetType = QByteArrayLiteral("application/vnd.oasis.opendocument.spreadsheet");

// A repeat count as given, at most the most that counts; 1 for a count
// that is no positive number.
qint64 RepeatCount(QStringView text, qint64 most)
{
    bool isNumber = false;
    const qint64 count = text.toLongLong(&isNumber);
    return isNumber && count >= 1 ? std::min(count, most) : 1;
}

// The bytes the text takes in UTF-8.
std::size_t Utf8Length(QStringView text)
{
    std::size_t bytes = 0;
    for (const QChar character : text) {
        const char16_t unit = character.unicode();
        bytes += unit < 0x80 ? 1 : unit < 0x800 || character.isSurrogate() ? 2 : 3;
    }
    return bytes;
}

struct CellAttributes {
    qint64 repeated = 1;
    std::optional<QString> held; // the value apart from what the cell shows, if any
};

// What the attributes of the cell just started say: how many times it is
// repeated (at most the most given), and the value of a number or a flag
// as the cell holds it, whatever it shows, or a text given as a value.
CellAttributes AttributesOf(const QXmlStreamReader &xml, qint64 mostRepeated)
{
    // One pass, each name compared before its long namespace: a workbook
    // has hundreds of thousands of cells. Iterating the reader's list, which
    // is shared, would copy every attribute; a copy kept while the reader
    // goes on would make it copy its own.
    const QXmlStreamAttributes attributes = xml.attributes();
    CellAttributes cell;
    QStringView type;
    QStringView number;
    QStringView flag;
    std::optional<QStringView> string;
    for (const QXmlStreamAttribute &attribute : attributes) {
        const QStringView name = attribute.name();
        if (name == QLatin1StringView("number-columns-repeated") && attribute.namespaceUri() == kTable)
            cell.repeated = RepeatCount(attribute.value(), mostRepeated);
        else if (name == QLatin1StringView("value-type") && attribute.namespaceUri() == kOffice)
            type = attribute.value();
        else if (name == QLatin1StringView("value") && attribute.namespaceUri() == kOffice)
            number = attribute.value();
        else if (name == QLatin1StringView("boolean-value") && attribute.namespaceUri() == kOffice)
            flag = attribute.value();
        else if (name == QLatin1StringView("string-value") && attribute.namespaceUri() == kOffice)
            string = attribute.value();
    }
    if ((type == QLatin1StringView("float") || type == QLatin1StringView("percentage") ||
         type == QLatin1StringView("currency")) &&
        !number.isNull())
        cell.held = number.toString();
    else if (type == QLatin1StringView("boolean") && !flag.isNull())
        cell.held = flag.toString();
    else if (type == QLatin1StringView("string") && string)
        cell.held = string->toString();
    return cell;
}

// Export writes a control character, which XML cannot hold, as its picture.
void ControlsFromPictures(QString &text)
{
    for (QChar &character : text) {
        if (character.unicode() >= 0x2400 && character.unicode() < 0x2420)
            character = QChar(character.unicode() - 0x2400);
    }
}

} // namespace

WorkbookReader::WorkbookReader(QIODevice &device, std::size_t longestCell, std::size_t mostCells)
    : device(device), longestCell(longestCell), mostCells(mostCells)
{
    // A flat document is XML from its first byte; an archive starts with
    // the signature of its first entry.
    if (device.peek(4) != QByteArrayView("PK\x03\x04", 4))
        return;
    archive = std::make_unique<ZipReader>(device);
    if (!archive->isOpen()) {
        Fail(QStringLiteral("cannot open the archive: ") + archive->error());
        return;
    }
    if (archive->Has("mimetype") && archive->Open("mimetype", kLongestMimeType)) {
        QByteArray type;
        for (QByteArray piece = archive->Read(); !piece.isEmpty(); piece = archive->Read())
            type += piece;
        if (archive->error().isEmpty() && type != kSpreadsheetType && !type.startsWith(kSpreadsheetType + '-'))
            Fail(QStringLiteral("the file is no spreadsheet but an OpenDocument file of the type \"%1\"")
                     .arg(QString::fromLatin1(type.left(kLongestMimeType))));
    }
    if (problem.isEmpty() && !archive->Has("content.xml"))
        Fail(QStringLiteral("the archive holds no content.xml, as every OpenDocument spreadsheet does"));
    if (problem.isEmpty() && !archive->Open("content.xml", kLargestContent))
        Fail(archive->error());
}

WorkbookReader::~WorkbookReader() = default;

void WorkbookReader::Fail(const QString &why)
{
    if (!problem.isEmpty())
        return;
    problem = why;
    problemLine = inSheet ? static_cast<int>(std::min(nextRow, kMostRows + 1)) : 0;
}

bool WorkbookReader::Feed()
{
    if (contentEnded || !problem.isEmpty())
        return false;
    QByteArray piece;
    if (archive) {
        piece = archive->Read();
        if (!archive->error().isEmpty()) {
            Fail(archive->error());
            return false;
        }
    } else {
        piece.resize(kPieceSize);
        const qint64 got = device.read(piece.data(), kPieceSize);
        if (got < 0) {
            Fail(QStringLiteral("cannot read the file: ") + device.errorString());
            return false;
        }
        piece.truncate(got);
        if (contentRead + got > kLargestContent) {
            Fail(QStringLiteral("the document holds more than %1 bytes").arg(kLargestContent));
            return false;
        }
    }
    contentEnded = piece.isEmpty();
    contentRead += piece.size();
    fedSinceToken += piece.size();
    xml.addData(piece);
    return !contentEnded;
}

// The next token, the XML fed in pieces as the parser needs them; Invalid
// on an error, which says where in the XML.
QXmlStreamReader::TokenType WorkbookReader::ReadToken()
{
    while (problem.isEmpty()) {
        const QXmlStreamReader::TokenType token = xml.readNext();
        if (token != QXmlStreamReader::Invalid) {
            fedSinceToken = 0;
            if (token == QXmlStreamReader::StartElement && ++depth > kDeepest)
                Fail(QStringLiteral("elements nested more than %1 deep").arg(kDeepest));
            else if (token == QXmlStreamReader::EndElement)
                --depth;
            else if (token == QXmlStreamReader::DTD)
                Fail(QStringLiteral("a document type declaration, which no spreadsheet writes"));
            if (problem.isEmpty())
                return token;
            break;
        }
        if (xml.error() == QXmlStreamReader::PrematureEndOfDocumentError && fedSinceToken > kLongestToken) {
            Fail(QStringLiteral("a tag or text of more than %1 bytes").arg(kLongestToken));
        } else if (xml.error() == QXmlStreamReader::PrematureEndOfDocumentError && !contentEnded) {
            Feed();
        } else if (xml.error() == QXmlStreamReader::PrematureEndOfDocumentError && started && depth == 0) {
            // The root element has ended; nothing but the end was to come.
            return QXmlStreamReader::EndDocument;
        } else {
            Fail(contentRead == 0 ? QStringLiteral("the file is empty")
                                  : QStringLiteral("malformed XML at line %1, column %2: %3")
                                        .arg(xml.lineNumber())
                                        .arg(xml.columnNumber())
                                        .arg(xml.errorString()));
        }
    }
    return QXmlStreamReader::Invalid;
}

bool WorkbookReader::IsElement(const QString &space, QLatin1StringView name) const
{
    return xml.name() == name && xml.namespaceUri() == space;
}

// Reads to the end of the element just started, handing each element
// started within it to child (which reads it, skips it, or lets its content
// come here as the element's own) and each text to text; false on an error.
template <typename Child, typename Text>
bool WorkbookReader::ReadContent(Child child, Text text)
{
    const int level = depth;
    for (;;) {
        const QXmlStreamReader::TokenType token = ReadToken();
        if (token == QXmlStreamReader::Invalid)
            return false;
        if (token == QXmlStreamReader::EndElement && depth < level)
            return true;
        if (token == QXmlStreamReader::StartElement && !child())
            return false;
        if (token == QXmlStreamReader::Characters && !text(xml.text()))
            return false;
    }
}

bool WorkbookReader::Skip()
{
    return ReadContent([] { return true; }, [](QStringView) { return true; });
}

bool WorkbookReader::NextSheet(QString &name)
{
    std::vector<std::string> unread;
    int line = 0;
    while (inSheet && Next(unread, line)) {
    }
    while (problem.isEmpty()) {
        const QXmlStreamReader::TokenType token = ReadToken();
        if (token == QXmlStreamReader::Invalid || token == QXmlStreamReader::EndDocument)
            return false;
        if (token == QXmlStreamReader::EndElement && IsElement(kOffice, QLatin1StringView("spreadsheet")))
            inSpreadsheet = false;
        if (token != QXmlStreamReader::StartElement)
            continue;
        if (!started) {
            started = true;
            if (!IsElement(kOffice, QLatin1StringView("document-content")) &&
                !IsElement(kOffice, QLatin1StringView("document")))
                Fail(QStringLiteral("no OpenDocument content: the XML is a <%1>").arg(xml.qualifiedName()));
        } else if (IsElement(kOffice, QLatin1StringView("spreadsheet"))) {
            inSpreadsheet = true;
        } else if (inSpreadsheet && IsElement(kTable, QLatin1StringView("table"))) {
            name = xml.attributes().value(kTable, QLatin1StringView("name")).toString();
            inSheet = true;
            nextRow = 1;
            repeatsLeft = 0;
            return true;
        } else if (!IsElement(kOffice, QLatin1StringView("body")) && !Skip()) {
            return false;
        }
    }
    return false;
}

bool WorkbookReader::Next(std::vector<std::string> &cells, int &line)
{
    cells.clear();
    if (!inSheet || !problem.isEmpty())
        return false;
    if (repeatsLeft > 0) {
        --repeatsLeft;
        cells = repeatedRow;
        line = static_cast<int>(nextRow++);
        return true;
    }
    for (;;) {
        const QXmlStreamReader::TokenType token = ReadToken();
        if (token == QXmlStreamReader::Invalid)
            return false;
        if (token == QXmlStreamReader::EndElement && IsElement(kTable, QLatin1StringView("table"))) {
            inSheet = false;
            return false;
        }
        if (token != QXmlStreamReader::StartElement)
            continue;
        // Rows may come in groups, as header rows or as a group a user made.
        if (IsElement(kTable, QLatin1StringView("table-header-rows")) ||
            IsElement(kTable, QLatin1StringView("table-rows")) ||
            IsElement(kTable, QLatin1StringView("table-row-group")))
            continue;
        if (!IsElement(kTable, QLatin1StringView("table-row"))) {
            if (!Skip())
                return false;
            continue;
        }
        const qint64 row = nextRow;
        const qint64 repeated =
            RepeatCount(xml.attributes().value(kTable, QLatin1StringView("number-rows-repeated")), kMostRows + 1);
        if (!ReadRow(cells))
            return false;
        if (cells.empty()) {
            nextRow += repeated;
            continue;
        }
        if (row + repeated - 1 > kMostRows) {
            Fail(QStringLiteral("a row past row %1, the last a sheet has").arg(kMostRows));
            return false;
        }
        repeatsLeft = repeated - 1;
        if (repeatsLeft > 0)
            repeatedRow = cells;
        line = static_cast<int>(row);
        nextRow = row + 1;
        return true;
    }
}

bool WorkbookReader::ReadRow(std::vector<std::string> &cells)
{
    // Empty cells count only once a cell with something follows them: a
    // row that a spreadsheet ends with thousands of them costs nothing.
    qint64 emptyBefore = 0;
    return ReadContent(
        [&] {
            if (!IsElement(kTable, QLatin1StringView("table-cell")) &&
                !IsElement(kTable, QLatin1StringView("covered-table-cell")))
                return Skip();
            QString text;
            qint64 repeated = 1;
            return ReadCell(text, repeated) && AddCells(cells, emptyBefore, text, repeated);
        },
        [](QStringView) { return true; });
}

bool WorkbookReader::AddCells(std::vector<std::string> &cells, qint64 &emptyBefore, const QString &text,
                              qint64 repeated)
{
    const auto most = static_cast<qint64>(mostCells);
    if (text.isEmpty()) {
        emptyBefore = std::min(emptyBefore + repeated, most + 1);
        return true;
    }
    if (static_cast<qint64>(cells.size()) + emptyBefore + repeated > most) {
        Fail(RowTooWide(mostCells));
        return false;
    }
    std::string utf8 = text.toStdString();
    cells.resize(cells.size() + static_cast<std::size_t>(emptyBefore));
    emptyBefore = 0;
    cells.insert(cells.end(), static_cast<std::size_t>(repeated - 1), utf8);
    cells.push_back(std::move(utf8));
    return true;
}

// A cell's text: the value it holds apart from what it shows, if any;
// otherwise what it shows, its paragraphs one line each,
// apart by CR LF as a record's lines are (export writes each line of a text
// as a paragraph).
bool WorkbookReader::ReadCell(QString &text, qint64 &repeated)
{
    const CellAttributes cell = AttributesOf(xml, static_cast<qint64>(mostCells) + 1);
    repeated = cell.repeated;
    int paragraphs = 0;
    cellBytes = 0;
    const bool read = ReadContent(
        [&] {
            if (!IsElement(kText, QLatin1StringView("p")) && !IsElement(kText, QLatin1StringView("h")))
                return Skip();
            if (paragraphs++ > 0 && !AddText(text, u"\r\n"))
                return false;
            return ReadParagraph(text);
        },
        [](QStringView) { return true; });
    if (!read)
        return false;
    if (cell.held) {
        text.clear();
        cellBytes = 0;
        if (!AddText(text, *cell.held))
            return false;
    }
    ControlsFromPictures(text);
    return true;
}

// Adds to the cell's text; false, and the reader stopped, when the cell
// would grow longer than any field's.
bool WorkbookReader::AddText(QString &text, QStringView more)
{
    cellBytes += Utf8Length(more);
    if (cellBytes > longestCell) {
        Fail(CellTooLong(longestCell));
        return false;
    }
    text += more;
    return true;
}

// A paragraph's text as spreadsheets show it: every character of its spans
// as it stands (they collapse no spaces), counted spaces, tabs and line
// breaks; not the notes, ruby texts, comments or drawings anchored in it.
bool WorkbookReader::ReadParagraph(QString &text)
{
    const auto add = [&](QStringView more) { return AddText(text, more); };
    return ReadContent(
        [&] {
            if (IsElement(kText, QLatin1StringView("s"))) {
                // Spaces past the longest cell's are not made.
                const auto room = static_cast<qint64>(longestCell - std::min(cellBytes, longestCell)) + 1;
                const qint64 count = RepeatCount(xml.attributes().value(kText, QLatin1StringView("c")), room);
                return add(QString(static_cast<qsizetype>(count), QLatin1Char(' ')));
            }
            if (IsElement(kText, QLatin1StringView("tab")))
                return add(u"\t");
            if (IsElement(kText, QLatin1StringView("line-break")))
                return add(u"\n");
            if (IsElement(kText, QLatin1StringView("note-body")) || IsElement(kText, QLatin1StringView("ruby-text")) ||
                IsElement(kOffice, QLatin1StringView("annotation")) || xml.namespaceUri() == kDrawing)
                return Skip();
            return true; // a span and the like: its text is the paragraph's
        },
        add);
}
