/*
 * Finds the record name a save to a path stores, refusing names that the code page cannot hold or
 * that exceed the kind's limit. It also says why the game's file system refuses a file or folder
 * name. NameCharacters runs a byte-level name rule over the path's code-page bytes and maps the
 * offsets back onto the path's code points. CheckName then converts those characters exactly and
 * checks their length. GameNameRefusal asks a fault function and words the fault it reports.
 */
#include "common/record_name_rule.h"

#include "common/ansi_text.h"
#include "records/record_name.h"

#include <QCoreApplication>
#include <QList>

using vellgard::ByteText;

namespace {

// The characters of the path that make the name the rule finds in it.
template <typename NameRule>
QString NameCharacters(const QString &path, NameRule nameIn)
{
    // ToAnsi gives one byte for every character, so offsets agree.
    const ByteText bytes = ToAnsi(path);
    // The rule returns a view into bytes, so its start pointer gives the name's offset in the
    // path.
    const std::string_view name = nameIn(std::string_view(bytes));
    const QList<uint> characters = path.toUcs4();
    // If the rule returns 3 bytes starting 3 bytes in, the result is the path's code points 3 to
    // 5.
    const auto first = static_cast<qsizetype>(name.data() - bytes.data());
    return QString::fromUcs4(reinterpret_cast<const char32_t *>(characters.constData()) + first,
                             static_cast<qsizetype>(name.size()));
}

RecordNameVerdict CheckName(const QString &characters, int nameLimit)
{
    // Empty when any character has no exact code-page byte.
    std::optional<ByteText> name = ToAnsiExactly(characters);
    if (!name)
        return {std::nullopt,
                QCoreApplication::translate("RecordNameRule", "The filename can only hold characters of the Western "
                                                              "European (Windows-1252) code page!")};
    // One byte per character, so with a limit of 8 a 9-character name is refused.
    if (static_cast<int>(name->size()) > nameLimit)
        return {std::nullopt,
                QCoreApplication::translate("RecordNameRule", "The filename length must be up to %1 characters!")
                    .arg(nameLimit)};
    return {std::move(name), QString()};
}

} // namespace

RecordNameVerdict CheckRecordName(const QString &path, int nameLimit)
{
    return CheckName(NameCharacters(path, vellgard::RecordNameIn), nameLimit);
}

RecordNameVerdict CheckLinkedRecordName(const QString &path, const QString &extension, int nameLimit)
{
    // Converted like the path, so the linked-name rule compares the extension byte by byte.
    const ByteText kindExtension = ToAnsi(extension);
    return CheckName(
        NameCharacters(path,
                       [&](std::string_view bytes) { return vellgard::LinkedRecordNameIn(bytes, kindExtension); }),
        nameLimit);
}

namespace {

QString GameNameFaultText(vellgard::GameNameFault fault, const ByteText &name)
{
    switch (fault) {
    case vellgard::GameNameFault::EmptyRecordName: return QStringLiteral("its record name is empty");
    case vellgard::GameNameFault::OnlySpaces: return QStringLiteral("its record name is only spaces");
    case vellgard::GameNameFault::LeadingSpace: return QStringLiteral("it begins with a space");
    case vellgard::GameNameFault::ControlCharacter: return QStringLiteral("it holds a control character");
    case vellgard::GameNameFault::ReservedCharacter:
        return QStringLiteral("it holds one of < > : \" \\ | ? *, which the game's file system keeps for itself");
    case vellgard::GameNameFault::DeviceName:
        return QStringLiteral("\"%1\" names a device on the game's file system")
            .arg(FromAnsi(vellgard::DeviceNameIn(name)));
    }
    // Reached only for a fault value outside the cases above.
    return {};
}

// The game's rule over a name of the kind of entry it is ("file", "folder").
QString GameNameRefusal(const QString &entryName, std::optional<vellgard::GameNameFault> (*faultOf)(std::string_view),
                        QStringView entry)
{
    const std::optional<ByteText> name = ToAnsiExactly(entryName);
    // Empty, leaving a name outside the code page to the editor's own refusal.
    if (!name)
        return {};
    const auto fault = faultOf(*name);
    if (!fault)
        return {};
    return QStringLiteral("the game cannot use this %1 name: ").arg(entry) + GameNameFaultText(*fault, *name);
}

} // namespace

QString GameFileNameRefusal(const QString &fileName)
{
    return GameNameRefusal(fileName, vellgard::GameFileNameFault, u"file");
}

QString GameFolderNameRefusal(const QString &folderName)
{
    return GameNameRefusal(folderName, vellgard::GameEntryNameFault, u"folder");
}
