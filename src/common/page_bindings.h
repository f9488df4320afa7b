#pragma once

#include "records/field_layout.h"

#include <QList>
#include <QStringList>

#include <initializer_list>
#include <span>
#include <string_view>
#include <variant>
#include <vector>

class LimitedMemo;
class QCheckBox;
class QComboBox;
class QLineEdit;
class QWidget;
class UpDown;

// An up-down and the read-only edit that shows its number, if any.
struct NumberControl {
    UpDown *arrows;
    QLineEdit *edit;
};

// One row of a page's binding table: a control and the field of the record
// it shows, named as the record's layout names it. What the control holds
// comes from the layout: a text box's typing limit, a number's range, step
// and wrap, a list's entries.
struct FieldBinding {
    FieldBinding(vellgard::FieldPath field, QLineEdit *text) : field(field), control(text) {}
    FieldBinding(vellgard::FieldPath field, LimitedMemo *memo) : field(field), control(memo) {}
    FieldBinding(vellgard::FieldPath field, UpDown *arrows, QLineEdit *edit = nullptr)
        : field(field), control(NumberControl{arrows, edit})
    {
    }
    FieldBinding(vellgard::FieldPath field, QComboBox *list) : field(field), control(list) {}
    FieldBinding(vellgard::FieldPath field, QCheckBox *box) : field(field), control(box) {}

    vellgard::FieldPath field;
    std::variant<QLineEdit *, LimitedMemo *, NumberControl, QComboBox *, QCheckBox *> control;
};

// The control that takes the focus for the field a row binds, named as
// messages name a field ("strength", "powerSlots[1].summonArmy"); null when
// no row binds it.
QWidget *FocusControlOf(const QList<FieldBinding> &rows, std::string_view field);

// Walks a record's layout over a page's binding table, doing one job for
// every field a row binds; fields no row binds are left alone.
class FieldBinder {
public:
    enum class Job {
        SetUp, // limits, ranges and entries from the layout; each up-down bound to its edit
        Show,  // the record's fields into the controls
        Read,  // the controls into the record's fields
    };

    // Sets up the rows' controls and notes in rowOfField, for each field in
    // the layout's order, the index of the row that binds it or -1.
    FieldBinder(const QList<FieldBinding> &rows, std::vector<int> &rowOfField);
    // Shows or reads the fields rowOfField gives rows for. except: a control
    // that Show leaves as it is.
    FieldBinder(Job job, const QList<FieldBinding> &rows, const std::vector<int> &rowOfField,
                const QWidget *except = nullptr);

    void Text(vellgard::FieldPath path, vellgard::ByteText &text, int width);
    void Lines(vellgard::FieldPath path, vellgard::ByteText &text, int width);
    void WholeText(vellgard::FieldPath path, vellgard::ByteText &text, int width);
    void RecordName(int, std::string_view = {}) {}
    void Byte(vellgard::FieldPath path, int &value, vellgard::NumberRange range, vellgard::ByteStorage = {});
    void Word(vellgard::FieldPath path, int &value, vellgard::NumberRange range);
    void ListText(vellgard::FieldPath path, int &selection, vellgard::ChoiceList items, int width,
                  vellgard::NoneStoredAs);
    void ListIndex(vellgard::FieldPath path, int &selection, vellgard::ChoiceList items);
    void Power(vellgard::FieldPath path, int &code);
    void Flag(vellgard::FieldPath path, bool &value);
    // A link names another record by a text the page sets, with no limit of
    // its own.
    void Link(vellgard::FieldPath path, vellgard::ByteText &text, int width, vellgard::LinkTarget);
    void Reserved(int) {}
    // Fields of other shapes no page control shows (a hero level's power
    // and gender); no row may bind them.
    template <typename Value>
    void Power(vellgard::FieldPath path, Value &)
    {
        Unbound(path);
    }
    template <typename Value>
    void Gender(vellgard::FieldPath path, Value &)
    {
        Unbound(path);
    }

    // After the SetUp job: the fields of the layout that no row binds and
    // that are none of the page's own fields, which the page shows by means
    // of its own (each named as its layout names the whole field: "levels"
    // for every member of every level).
    QStringList FieldsLeftOut(std::span<const std::string_view> ownFields) const;
    // Ends the SetUp job: every field of the layout is bound by a row or is
    // one of the page's own, and every row and own field has met its field.
    void CheckEveryFieldBound(std::span<const std::string_view> ownFields) const;

private:
    const FieldBinding *Next(vellgard::FieldPath path);
    void Unbound(vellgard::FieldPath path);
    void TextField(vellgard::FieldPath path, vellgard::ByteText &text, int typingLimit);
    void Number(vellgard::FieldPath path, int &value, const vellgard::NumberRange &range);
    // Whether a row binds the field.
    bool Choice(vellgard::FieldPath path, int &selection, vellgard::ChoiceList items);

    Job job;
    const QList<FieldBinding> &rows;
    std::vector<int> *noted = nullptr;              // while setting up
    std::vector<vellgard::FieldPath> unboundFields; // met while setting up
    const std::vector<int> &rowOfField;
    const QWidget *except = nullptr;
    std::size_t field = 0;
};

// A page's binding table over the layout of its record kind: generic code
// sets up, shows and reads back every bound control. The rules of a page
// that depend on a field (a summon row, a picture) are the page's own.
template <typename Record>
class PageBindings {
public:
    using Layout = void (*)(FieldBinder &, Record &);

    // A field of the layout that no row binds and that is none of the
    // page's own stops the program, naming the field, as the window stops
    // at a tab that is no page of its kind: read() would give it its New
    // value. So does a row or own field the layout does not have.
    void setUp(Layout recordLayout, QList<FieldBinding> table, std::initializer_list<std::string_view> ownFields = {})
    {
        layout = recordLayout;
        rows = std::move(table);
        Record fresh;
        FieldBinder binder(rows, rowOfField);
        layout(binder, fresh);
        binder.CheckEveryFieldBound(ownFields);
    }

    void show(const Record &record, const QWidget *except = nullptr) const
    {
        Record shown = record;
        FieldBinder binder(FieldBinder::Job::Show, rows, rowOfField, except);
        layout(binder, shown);
    }

    QWidget *controlOf(std::string_view field) const { return FocusControlOf(rows, field); }

    // The fields no row binds keep their New values.
    Record read() const
    {
        Record record;
        FieldBinder binder(FieldBinder::Job::Read, rows, rowOfField);
        layout(binder, record);
        return record;
    }

private:
    Layout layout = nullptr;
    QList<FieldBinding> rows;
    std::vector<int> rowOfField;
};
