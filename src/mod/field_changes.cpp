/*
 * Compares the bytes a record holds with the bytes the editor would save, field by field, and
 * turns each difference that counts into a message. ChangedFields walks the held and saved field
 * logs in step, slices each field's bytes from both buffers and finds the first byte that differs.
 * It then asks Explanation for a reason chosen by the held field's shape; the text, number and
 * list helpers build that reason from the held and saved bytes. An empty reason drops the
 * difference, as for a record name that differs only in case. The held bytes may be shorter than
 * the saved ones, so a held slice may end before its field does.
 */
#include "mod/field_changes.h"

#include "common/ansi_text.h"
#include "mod/field_values.h"
#include "mod/utf8_text.h"

#include <algorithm>

using namespace vellgard;

namespace {

// One field's bytes as held and as saved; held bytes may end early.
struct FieldBytes {
    // Clipped to the bytes the held buffer has, so it can be shorter than the field's width; the
    // saved slice is always the full width.
    std::span<const std::uint8_t> held;
    std::span<const std::uint8_t> saved;

    std::string_view heldText() const { return TextUpToZero(held); }
    std::string_view savedText() const { return TextUpToZero(saved); }
    int heldNumber() const { return LittleEndianNumber(held); }
    int savedNumber() const { return LittleEndianNumber(saved); }
};

QString ItemText(const FieldEntry &entry)
{
    // An index outside the item list quotes an empty text instead of reading past the list.
    return QuotedAnsi(entry.number >= 0 && entry.number < static_cast<int>(entry.items.size())
                          ? entry.items[static_cast<std::size_t>(entry.number)]
                          : std::string_view());
}

QString TextChange(const FieldBytes &bytes)
{
    // An empty saved text means the editor blanks the field, so only the held text is worth
    // naming.
    if (bytes.savedText().empty())
        return QStringLiteral("the editor clears %1").arg(QuotedAnsi(bytes.heldText()));
    return QStringLiteral("the editor saves %1 instead of %2")
        .arg(QuotedAnsi(bytes.savedText()), QuotedAnsi(bytes.heldText()));
}

QString NumberChange(const FieldEntry &held, const FieldEntry &saved, const FieldBytes &bytes)
{
    // Different loaded numbers mean the held value was replaced on loading. Equal ones mean the
    // bytes differ but load as the same number, so the raw held number is shown beside what it
    // reads as.
    if (held.number != saved.number)
        return QStringLiteral("%1 is outside %2..%3; the editor saves %4")
            .arg(held.number)
            .arg(held.range.minimum)
            .arg(held.range.maximum)
            .arg(saved.number);
    return QStringLiteral("the file holds %1, which reads as %2; the editor saves %3")
        .arg(bytes.heldNumber())
        .arg(held.number)
        .arg(bytes.savedNumber());
}

QString ListTextChange(const FieldEntry &saved, const FieldBytes &bytes)
{
    // SelectByText reports whether the held text names one of the saved entry's items.
    int match = kNoSelection;
    // A held text that names no item is reported with the item the editor saves instead; one that
    // does falls back to the plain text message.
    if (!SelectByText(saved.items, bytes.heldText(), match))
        return QStringLiteral("%1 is no item of its list; the editor saves %2")
            .arg(QuotedAnsi(bytes.heldText()), ItemText(saved));
    return TextChange(bytes);
}

} // namespace

QString LeftoverLink(const FieldEntry &link)
{
    // Gives nothing for a field that is not a link, for a link kept under its own power, and for
    // no link at all.
    if (link.shape != FieldShape::Link || link.link.underItsPower || IsNoLink(link.text))
        return {};
    return QStringLiteral("%1 is kept under a power other than \"%2\"")
        .arg(QuotedAnsi(link.text), QString::fromLatin1(link.link.power));
}

namespace {

// Why the field changes; empty when the change does not count.
QString Explanation(const FieldEntry &held, const FieldEntry &saved, const FieldBytes &bytes, std::size_t firstChange)
{
    // A first change past the text's length lies in the padding after its zero byte. For held
    // "Orc\0\x05" against saved "Orc\0\0", the text is 3 bytes and the first change is at 4, so
    // this message is chosen. A change at 3, the zero byte itself, means the texts differ and is
    // left to the shape's case.
    if (HoldsText(held) && firstChange > bytes.heldText().size())
        return QStringLiteral("bytes after the text's first zero byte are not zero; the editor writes zeros");
    switch (held.shape) {
    case FieldShape::Reserved: return QStringLiteral("reserved bytes are not zero; the editor writes zeros");
    case FieldShape::RecordName:
        // A case-only difference gives an empty reason, which ChangedFields drops.
        if (EqualIgnoringCase(bytes.heldText(), bytes.savedText()))
            return {};
        return QStringLiteral("the file holds the record name %1 where its own name gives %2")
            .arg(QuotedAnsi(bytes.heldText()), QuotedAnsi(bytes.savedText()));
    case FieldShape::Link:
        // A leftover link is dropped on saving, which explains the change better than comparing
        // the texts.
        if (const QString leftover = LeftoverLink(held); !leftover.isEmpty())
            return leftover + QStringLiteral("; the editor drops it");
        return TextChange(bytes);
    case FieldShape::Text: return TextChange(bytes);
    case FieldShape::ListText: return ListTextChange(saved, bytes);
    case FieldShape::Byte:
    case FieldShape::Word: return NumberChange(held, saved, bytes);
    case FieldShape::ListIndex:
        return QStringLiteral("%1 is beyond the %2 items of its list; the editor saves %3")
            .arg(bytes.heldNumber())
            .arg(saved.items.size())
            .arg(bytes.savedNumber());
    case FieldShape::Power:
        return QStringLiteral("%1 is no power's code; the editor saves %2 (%3)")
            .arg(bytes.heldNumber())
            .arg(bytes.savedNumber())
            .arg(Quoted(PowerDisplayName(saved.number).value_or(QString())));
    case FieldShape::Flag:
    case FieldShape::Gender:
        return QStringLiteral("the file holds %1; the editor saves %2")
            .arg(bytes.heldNumber())
            .arg(bytes.savedNumber());
    }
    // A shape the switch does not name gives no reason, so its difference is not reported.
    return {};
}

} // namespace

std::vector<FieldChange> ChangedFields(std::span<const std::uint8_t> held, const FieldLog &heldFields,
                                       std::span<const std::uint8_t> saved, const FieldLog &savedFields)
{
    std::vector<FieldChange> changes;
    // Stops at the shorter log; both logs follow one layout, so index i names the same field in
    // each.
    for (std::size_t i = 0; i < savedFields.size() && i < heldFields.size(); ++i) {
        const FieldEntry &entry = savedFields[i];
        // The loop ends at the first field that starts at or past the end of the held bytes, so no
        // later field is compared either.
        if (entry.offset >= held.size())
            break;
        const std::size_t width = static_cast<std::size_t>(entry.width);
        // The saved buffer must reach the end of every field compared, since its slice is not
        // clipped.
        const FieldBytes bytes{held.subspan(entry.offset, std::min(width, held.size() - entry.offset)),
                               saved.subspan(entry.offset, width)};
        // std::mismatch walks only the held range, so a short held slice that matches the start of
        // the saved one counts as no change. For 2 held bytes of a 4-byte field that match,
        // nothing is reported.
        const auto [heldAt, savedAt] = std::mismatch(bytes.held.begin(), bytes.held.end(), bytes.saved.begin());
        if (heldAt == bytes.held.end())
            continue;
        const auto firstChange = static_cast<std::size_t>(heldAt - bytes.held.begin());
        // The held entry is the field as loaded from the held bytes; the saved entry is the one
        // the editor writes, with its items and loaded number.
        const QString why = Explanation(heldFields[i], entry, bytes, firstChange);
        if (!why.isEmpty())
            changes.push_back({entry.offset + firstChange, PathText(entry.path), why});
    }
    return changes;
}
