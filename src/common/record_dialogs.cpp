#include "common/record_dialogs.h"

#include "common/ansi_text.h"
#include "common/modal_dialogs.h"
#include "records/record_name.h"

#include <QFileInfo>

using vellgard::ByteText;

namespace {

// The characters of the path that make its record name.
QString RecordNameCharacters(const QString &path)
{
    // ToAnsi gives one byte for every character, so offsets agree.
    const ByteText bytes = ToAnsi(path);
    const std::string_view name = vellgard::RecordNameIn(bytes);
    const QList<uint> characters = path.toUcs4();
    const auto first = static_cast<qsizetype>(name.data() - bytes.data());
    return QString::fromUcs4(reinterpret_cast<const char32_t *>(characters.constData()) + first,
                             static_cast<qsizetype>(name.size()));
}

} // namespace

QString WithDefaultExtension(const QString &path, const QString &extension)
{
    if (extension.isEmpty() || QFileInfo(path).fileName().contains(QLatin1Char('.')))
        return path;
    return path + QLatin1Char('.') + extension;
}

std::optional<QString> ChooseRecordFile(QWidget *parent, FileDialogMode mode, const QString &title,
                                        const RecordFileType &type, QString &lastFile)
{
    const FileDialogRequest request{title, type.filter, type.extension, lastFile};
    const QString answer = mode == FileDialogMode::Open ? Dialogs().openFileName(parent, request)
                                                        : Dialogs().saveFileName(parent, request);
    if (answer.isEmpty())
        return std::nullopt;
    lastFile = WithDefaultExtension(answer, type.extension);
    return lastFile;
}

std::optional<ByteText> AcceptedRecordName(QWidget *parent, const QString &path, int nameLimit)
{
    const std::optional<ByteText> name = ToAnsiExactly(RecordNameCharacters(path));
    if (!name) {
        ShowMessage(parent, QStringLiteral("The filename can only hold characters of the Western European "
                                           "(Windows-1252) code page!"));
        return std::nullopt;
    }
    if (static_cast<int>(name->size()) > nameLimit) {
        ShowMessage(parent, QStringLiteral("The filename length must be up to %1 characters!").arg(nameLimit));
        return std::nullopt;
    }
    return name;
}

std::optional<ByteText> PickRecordName(QWidget *parent, const QString &title, const RecordFileType &type,
                                       QString &lastFile)
{
    const auto path = ChooseRecordFile(parent, FileDialogMode::Open, title, type, lastFile);
    if (!path)
        return std::nullopt;
    return AcceptedRecordName(parent, *path, type.nameLimit);
}
