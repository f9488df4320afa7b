/*
 * Lets one record layout function drive every page. The layout calls a FieldBinder method for each
 * field in a fixed order, and the binder maps that call to the row of the page's table that binds
 * it. The SetUp binder records the row index of each call in rowOfField and collects the unbound
 * fields. Show and Read binders replay those indexes by position, so the layout must make the same
 * calls in the same order every time. Each typed method then does its job's part on the control
 * its row holds.
 */
#include "common/page_bindings.h"

#include "common/ansi_text.h"
#include "common/choice_boxes.h"
#include "common/limited_memo.h"
#include "common/stored_text.h"
#include "common/up_down.h"
#include "records/powers.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>

#include <algorithm>
#include <type_traits>

using namespace vellgard;

namespace {

// A row whose control cannot show its field is a mistake in the page.
template <typename Control>
Control ControlOf(const FieldBinding &row)
{
    // Stops the program, naming the field, when the row holds another kind of control, such as a
    // Flag field bound to a QLineEdit.
    const auto *control = std::get_if<Control>(&row.control);
    if (!control)
        qFatal("the control bound to %s cannot show a field of its kind", FieldPathText(row.field).c_str());
    return *control;
}

// The control a row names first.
QWidget *WidgetOf(const FieldBinding &row)
{
    // For a number row this is the up-down. Show's except therefore skips a number row only when
    // except is its up-down, not its edit.
    return std::visit(
        [](const auto &control) -> QWidget * {
            if constexpr (std::is_same_v<std::decay_t<decltype(control)>, NumberControl>)
                return control.arrows;
            else
                return control;
        },
        row.control);
}

} // namespace

QWidget *FocusControlOf(const QList<FieldBinding> &rows, std::string_view field)
{
    for (const FieldBinding &row : rows) {
        // Rows are matched by the text form of their field, as messages name it.
        if (FieldPathText(row.field) != field)
            continue;
        // A number's arrows take no focus; the edit that shows it does.
        if (const auto *number = std::get_if<NumberControl>(&row.control))
            return number->edit ? static_cast<QWidget *>(number->edit) : number->arrows;
        return WidgetOf(row);
    }
    return nullptr;
}

FieldBinder::FieldBinder(const QList<FieldBinding> &rows, std::vector<int> &rowOfField)
    : job(Job::SetUp), rows(rows), noted(&rowOfField), rowOfField(rowOfField)
{
    rowOfField.clear();
}

FieldBinder::FieldBinder(Job job, const QList<FieldBinding> &rows, const std::vector<int> &rowOfField,
                         const QWidget *except)
    : job(job), rows(rows), rowOfField(rowOfField), except(except)
{
}

const FieldBinding *FieldBinder::Next(FieldPath path)
{
    // Only during SetUp, when noted points at the same vector as rowOfField, so the index pushed
    // here is the one read just below. Only the first row naming a field is noted; a second row
    // for the same field is never met, and CheckEveryFieldBound stops on it.
    if (noted) {
        const auto row =
            std::find_if(rows.begin(), rows.end(), [&](const FieldBinding &binding) { return binding.field == path; });
        noted->push_back(row == rows.end() ? -1 : static_cast<int>(row - rows.begin()));
        if (row == rows.end())
            unboundFields.push_back(path);
    }
    // at() throws when a Show or Read pass makes more layout calls than SetUp noted.
    const int row = rowOfField.at(field++);
    if (row < 0)
        return nullptr;
    const FieldBinding &binding = rows[row];
    if (job == Job::Show && except && WidgetOf(binding) == except)
        return nullptr;
    return &binding;
}

void FieldBinder::Unbound(FieldPath path)
{
    // A field of a shape no control shows must have no row. During SetUp it still lands in
    // unboundFields like any other unbound field.
    if (Next(path))
        qFatal("no control of a page shows a field like %s", FieldPathText(path).c_str());
}

QStringList FieldBinder::FieldsLeftOut(std::span<const std::string_view> ownFields) const
{
    QStringList leftOut;
    for (const FieldPath &path : unboundFields) {
        // An own field matches by name only, so "levels" covers every member of every level.
        if (std::find(ownFields.begin(), ownFields.end(), path.name) == ownFields.end())
            leftOut << QString::fromStdString(FieldPathText(path));
    }
    return leftOut;
}

void FieldBinder::CheckEveryFieldBound(std::span<const std::string_view> ownFields) const
{
    if (const QStringList leftOut = FieldsLeftOut(ownFields); !leftOut.isEmpty())
        qFatal("no control of the page shows %s, nor does the page name it as its own",
               qPrintable(leftOut.join(QStringLiteral(", "))));
    // Every row must have been noted for some field. A row whose field the layout lacks, or a
    // duplicate row for one field, fails here.
    for (qsizetype i = 0; i < rows.size(); ++i) {
        if (std::find(rowOfField.begin(), rowOfField.end(), i) == rowOfField.end())
            qFatal("the layout has no field %s", FieldPathText(rows[i].field).c_str());
    }
    // Each own field must name a field that the layout actually left unbound.
    for (const std::string_view own : ownFields) {
        if (std::none_of(unboundFields.begin(), unboundFields.end(),
                         [own](const FieldPath &path) { return path.name == own; }))
            qFatal("the layout has no field %s that the page leaves to no row", std::string(own).c_str());
    }
}

void FieldBinder::TextField(FieldPath path, ByteText &text, int typingLimit)
{
    const FieldBinding *row = Next(path);
    if (!row)
        return;
    if (auto *memo = std::get_if<LimitedMemo *>(&row->control)) {
        // A memo always gets the limit, but a line edit gets it only when it is above zero, so
        // Link's 0 leaves a line edit with no limit.
        if (job == Job::SetUp)
            (*memo)->setMaxLength(typingLimit);
        else if (job == Job::Show)
            (*memo)->setMemoText(FromAnsi(text));
        else
            text = ToAnsi((*memo)->memoText());
        return;
    }
    QLineEdit *edit = ControlOf<QLineEdit *>(*row);
    if (job == Job::SetUp && typingLimit > 0)
        edit->setMaxLength(typingLimit);
    else if (job == Job::Show)
        ShowStoredText(edit, FromAnsi(text));
    else if (job == Job::Read)
        text = ToAnsi(edit->text());
}

void FieldBinder::Number(FieldPath path, int &value, const NumberRange &range)
{
    const FieldBinding *row = Next(path);
    if (!row)
        return;
    const auto [arrows, edit] = ControlOf<NumberControl>(*row);
    if (job == Job::SetUp) {
        // The range first, so that the edit shows one number, not two.
        arrows->setRange(range);
        if (edit)
            BindNumberEdits({{arrows, edit}});
    } else if (job == Job::Show) {
        arrows->setPosition(value);
    } else {
        value = arrows->position();
    }
}

bool FieldBinder::Choice(FieldPath path, int &selection, ChoiceList items)
{
    const FieldBinding *row = Next(path);
    if (!row)
        return false;
    QComboBox *list = ControlOf<QComboBox *>(*row);
    if (job == Job::SetUp)
        FillChoiceBox(list, items);
    else if (job == Job::Show)
        list->setCurrentIndex(selection);
    else
        selection = list->currentIndex();
    // True tells Power that a control was there, so a Read may replace the code.
    return true;
}

void FieldBinder::Text(FieldPath path, ByteText &text, int width)
{
    // The last byte of a text field ends the text.
    TextField(path, text, width - 1);
}

void FieldBinder::Lines(FieldPath path, ByteText &text, int width)
{
    // Lines also keeps a terminating byte: a width of 80 allows 79 typed characters. WholeText
    // below lets the text use every byte.
    TextField(path, text, width - 1);
}

void FieldBinder::WholeText(FieldPath path, ByteText &text, int width)
{
    TextField(path, text, width);
}

void FieldBinder::Byte(FieldPath path, int &value, NumberRange range, ByteStorage)
{
    Number(path, value, range);
}

void FieldBinder::Word(FieldPath path, int &value, NumberRange range)
{
    Number(path, value, range);
}

// The width and the NoneStoredAs rule are not used here; the entries alone decide the shown index.
void FieldBinder::ListText(FieldPath path, int &selection, ChoiceList items, int, NoneStoredAs)
{
    Choice(path, selection, items);
}

void FieldBinder::ListIndex(FieldPath path, int &selection, ChoiceList items)
{
    Choice(path, selection, items);
}

// A power list shows the entry that names the power's code.
void FieldBinder::Power(FieldPath path, int &code)
{
    // Read starts from a New record, so the entry begins at the New code's entry. The code is
    // replaced only when a row binds the field and the job is Read.
    int entry = PowerChoiceIndexOf(code);
    if (Choice(path, entry, PowerChoiceList) && job == Job::Read)
        code = PowerCodeOf(PowerChoiceList[static_cast<std::size_t>(entry)]);
}

void FieldBinder::Flag(FieldPath path, bool &value)
{
    const FieldBinding *row = Next(path);
    if (!row)
        return;
    QCheckBox *box = ControlOf<QCheckBox *>(*row);
    if (job == Job::Show)
        box->setChecked(value);
    else if (job == Job::Read)
        value = box->isChecked();
}

void FieldBinder::Link(FieldPath path, ByteText &text, int, LinkTarget)
{
    TextField(path, text, 0);
}
