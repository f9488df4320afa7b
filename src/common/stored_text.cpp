#include "common/stored_text.h"

#include <QLineEdit>

#include <algorithm>

namespace {

// QLineEdit::setText cuts a text to maxLength, so a longer one needs the
// limit raised; the limit the form gave is kept here to come back to.
const char *const kTypingLimit = "typingLimit";

int TypingLimitOf(QLineEdit *edit)
{
    QVariant limit = edit->property(kTypingLimit);
    if (!limit.isValid()) {
        limit = edit->maxLength();
        edit->setProperty(kTypingLimit, limit);
    }
    return limit.toInt();
}

} // namespace

void ShowStoredText(QLineEdit *edit, const QString &text)
{
    edit->setMaxLength(std::max(TypingLimitOf(edit), static_cast<int>(text.size())));
    edit->setText(text);
    edit->setCursorPosition(0);
}
