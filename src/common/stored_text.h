#pragma once

#include <QString>

class QLineEdit;

// Shows a text the program holds (a loaded field, a New value, a picked
// name) in a line edit as the platform's edits show a text set from the
// program: whole, and from its start. The edit's maxLength limits what the
// user types or pastes, never what a file holds: an edit showing a longer
// text takes that text's length as its limit until it shows another text.
void ShowStoredText(QLineEdit *edit, const QString &text);
