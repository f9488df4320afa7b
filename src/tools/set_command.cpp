#include "tools/commands.h"

#include "common/native_path.h"
#include "mod/field_values.h"
#include "mod/file_head.h"
#include "mod/folder_walk.h"
#include "mod/record_change.h"
#include "mod/record_kind.h"
#include "mod/record_writes.h"
#include "mod/utf8_text.h"
#include "tools/console.h"

#include <QRegularExpression>

using namespace vellgard;

namespace {

struct Assignment {
    QString field;
    QString value;
};

// "cost=1500", "levels[0].xp=10", "name=Black Knights": a field's name as
// show names it, before the first equals sign.
std::optional<Assignment> AssignmentOf(const QString &argument)
{
    static const QRegularExpression kField(
        QStringLiteral(R"(^[A-Za-z][A-Za-z0-9]*(\[[0-9]+\])?(\.[A-Za-z][A-Za-z0-9]*)?$)"));
    const qsizetype equals = argument.indexOf(QLatin1Char('='));
    const QStringView field = QStringView(argument).first(std::max<qsizetype>(equals, 0));
    // The pattern is of ASCII; a stray byte of a name that is no UTF-8 is
    // no text it can match.
    if (equals < 0 || std::any_of(field.begin(), field.end(), [](QChar c) { return c.unicode() >= 0x80; }) ||
        !kField.match(field).hasMatch())
        return std::nullopt;
    return Assignment{field.toString(), argument.mid(equals + 1)};
}

// Why an argument among the assignments cannot be one: an equals sign
// after no field's name, or a value that is no UTF-8. Empty for a sound one.
QString AssignmentProblem(const QString &argument, const std::optional<Assignment> &assignment)
{
    if (!assignment)
        return QStringLiteral("%1 is no FIELD=VALUE: a field is named as show names it, such as strength, "
                              "moveBonuses[0] or levels[2].xp")
            .arg(Quoted(argument));
    if (HasStrayBytes(assignment->value))
        return QStringLiteral("%1: the value holds bytes that are no UTF-8; give it in UTF-8").arg(Quoted(argument));
    return {};
}

// The cells the assignments give a record of the kind; refusals name the
// fields it does not have.
std::vector<Cell> CellsOf(const RecordKind &kind, const std::vector<Assignment> &assignments, QStringList &refusals)
{
    std::vector<Cell> cells;
    const FieldLog &layout = kind.layout();
    for (const Assignment &assignment : assignments) {
        const auto field = std::find_if(layout.begin(), layout.end(), [&](const FieldEntry &entry) {
            return IsRecordField(entry) && PathText(entry.path) == assignment.field;
        });
        if (field == layout.end()) {
            refusals << QStringLiteral("%1: the %2 record has no such field").arg(assignment.field, kind.name());
            continue;
        }
        const auto index = static_cast<std::size_t>(field - layout.begin());
        if (std::any_of(cells.begin(), cells.end(), [&](const Cell &cell) { return cell.field == index; }))
            refusals << assignment.field + QStringLiteral(": given twice");
        else
            cells.push_back({index, assignment.value});
    }
    return cells;
}

// The record edit of one file; refusals printed.
RecordEdit EditFile(const QString &path, const std::vector<Assignment> &assignments, FileHead &head)
{
    const RecordKind *kind = KindOfPath(path);
    RecordEdit edit;
    if (!kind) {
        edit.refusals << QStringLiteral("not a record file: its extension is none of ") + RecordExtensions();
    } else if (TypeOfPath(path) == EntryType::Missing) {
        edit.refusals << QStringLiteral("no such file: set changes records that are there");
    } else {
        const std::vector<Cell> cells = CellsOf(*kind, assignments, edit.refusals);
        if (edit.refusals.isEmpty())
            edit = EditRecord(*kind, path, cells, head, EditRule::WriteEveryValue);
    }
    for (const QString &refusal : edit.refusals)
        PrintPathError(path, refusal);
    return edit;
}

} // namespace

std::optional<int> SetFields(const QStringList &arguments)
{
    qsizetype firstAssignment = arguments.size();
    std::vector<Assignment> assignments;
    while (firstAssignment > 0) {
        const QString &argument = arguments[firstAssignment - 1];
        const auto assignment = AssignmentOf(argument);
        // The assignments end at the last record file named.
        if (!assignment && (!argument.contains(QLatin1Char('=')) || KindOfPath(argument)))
            break;
        if (const QString problem = AssignmentProblem(argument, assignment); !problem.isEmpty()) {
            PrintError(QStringLiteral("set: ") + problem);
            return 2;
        }
        assignments.insert(assignments.begin(), *assignment);
        --firstAssignment;
    }
    if (firstAssignment == 0 || assignments.empty())
        return std::nullopt;
    const QStringList files = arguments.first(firstAssignment);

    // Every file is read and checked once, and written beside its place; all
    // are put in place together once none is refused.
    FileHead head;
    RecordWrites writes(RecordWrites::Staging::AsTaken, StagedSave::Folders::MustExist);
    int refused = 0;
    for (const QString &path : files) {
        const RecordEdit edit = EditFile(path, assignments, head);
        QStringList problems;
        if (edit.refusals.isEmpty())
            problems = writes.Take(*KindOfPath(path), path, edit.bytes, edit.changedFields.join(QStringLiteral(", ")),
                                   PrintablePath(path));
        for (const QString &problem : problems)
            PrintError(problem);
        if (edit.refusals.isEmpty() && problems.isEmpty())
            continue;
        // Once a file is refused, nothing will be written.
        if (refused++ == 0)
            writes.GiveUp();
    }
    if (refused > 0) {
        PrintLine(QStringLiteral("%1 refused: nothing written").arg(refused));
        return 2;
    }
    return PrintWrites(writes.Write(), writes.unchanged());
}
