#pragma once

#include "records/field_layout.h"
#include "records/powers.h"

#include <functional>
#include <set>
#include <string>

// Takes every field of a record, walking its layout, to a value other than
// its New value that the record's page shows and gives back as it is. Each
// value follows from the field's number in the walk (1, 2, ...), so that
// fields of one shape seldom hold the same, and two fields that a page
// shows in one control come back as one. A link names a record under the
// power walked last before it, as every layout places them.
class AwayFromNew {
public:
    void Text(vellgard::FieldPath, vellgard::ByteText &text, int width) { text = TextOf(width - 1); }
    void Lines(vellgard::FieldPath, vellgard::ByteText &text, int) { text = TextOf(12) + "\r\n" + TextOf(9); }
    void WholeText(vellgard::FieldPath, vellgard::ByteText &text, int width) { text = TextOf(width); }
    void RecordName(int, std::string_view = {}) {}
    void Byte(vellgard::FieldPath, int &value, vellgard::NumberRange range, vellgard::ByteStorage = {})
    {
        value = NumberOtherThan(value, range);
    }
    void Word(vellgard::FieldPath, int &value, vellgard::NumberRange range) { value = NumberOtherThan(value, range); }
    void ListText(vellgard::FieldPath, int &selection, vellgard::ChoiceList items, int, vellgard::NoneStoredAs)
    {
        selection = EntryOtherThan(selection, items);
    }
    void ListIndex(vellgard::FieldPath, int &selection, vellgard::ChoiceList items)
    {
        selection = EntryOtherThan(selection, items);
    }
    void Gender(vellgard::FieldPath, int &gender)
    {
        gender = gender == vellgard::kMale ? vellgard::kFemale : vellgard::kMale;
    }
    void Power(vellgard::FieldPath, int &code)
    {
        code = PowerOtherThan(code);
        nameLastPower = [&code](std::string_view name) { code = vellgard::PowerCodeOf(name); };
    }
    void Power(vellgard::FieldPath, vellgard::PowerByName &power)
    {
        power = vellgard::PowerByName::Named(vellgard::PowerDisplayNameOf(PowerOtherThan(power.code)));
        nameLastPower = [&power](std::string_view name) { power = vellgard::PowerByName::Named(name); };
    }
    void Flag(vellgard::FieldPath, bool &value) { value = !value; }
    // A record name of 7 characters.
    void Link(vellgard::FieldPath, vellgard::ByteText &text, int, vellgard::LinkTarget target)
    {
        text = "LINK" + std::to_string(1000 + Next()).substr(1);
        if (nameLastPower)
            nameLastPower(target.power);
    }
    void Reserved(int) {}

private:
    // The number of the field met now.
    int Next() { return ++fields; }

    // A text of the length, starting with the field's number, with a letter
    // beyond ASCII.
    std::string TextOf(int length)
    {
        std::string text = "F" + std::to_string(Next()) + " \xE9";
        while (static_cast<int>(text.size()) < length)
            text += static_cast<char>('a' + text.size() % 26);
        return text.substr(0, static_cast<std::size_t>(length));
    }

    // A number no field took before where the range has one.
    int NumberOtherThan(int value, vellgard::NumberRange range)
    {
        const int steps = (range.maximum - range.minimum) / range.step + 1;
        const int first = Next();
        int chosen = value;
        for (int step = 0; step < steps && (chosen == value || numbers.contains(chosen)); ++step)
            chosen = range.maximum - range.step * ((first + step) % steps);
        if (chosen == value)
            chosen = value == range.minimum ? range.maximum : range.minimum;
        numbers.insert(chosen);
        return chosen;
    }

    int EntryOtherThan(int selection, vellgard::ChoiceList items)
    {
        const int others = static_cast<int>(items.size()) - 1;
        const int entry = 1 + Next() % others;
        return entry != selection ? entry : entry % others + 1;
    }

    int PowerOtherThan(int code)
    {
        const auto &powers = vellgard::PowerTable;
        std::size_t at = static_cast<std::size_t>(Next()) % powers.size();
        if (powers[at].code == code)
            at = (at + 1) % powers.size();
        return powers[at].code;
    }

    int fields = 0;
    std::set<int> numbers;
    std::function<void(std::string_view)> nameLastPower;
};

// A record of the format's kind with every field away from its New value,
// as its page shows it.
template <typename Format>
typename Format::Record RecordAwayFromNew(const Format &format)
{
    typename Format::Record record;
    AwayFromNew away;
    format.layout(away, record);
    return record;
}
