#pragma once

#include "records/choice_lists.h"

#include <QList>

#include <array>

class QComboBox;
class QLineEdit;
class QWidget;
class UpDown;

// Fills a pick-only list with the items of a choice list, in order; it
// opens eight entries high.
void FillChoiceBox(QComboBox *box, vellgard::ChoiceList items);

// A read-only edit whose text only the program sets: grey as a button face.
void UseButtonFaceBackground(QLineEdit *edit);

// Binds each up-down to its read-only number edit, which takes the colour
// of a button face.
void BindNumberEdits(const QList<std::pair<UpDown *, QLineEdit *>> &pairs);

// The index of the list entry that names the power code.
int PowerChoiceIndexOf(int powerCode);
// The power code of a list's chosen entry.
int PowerCodeOfChoice(const QComboBox *box);

// No move-bonus terrain may be chosen twice among the four lists: for each
// terrain chosen more than once the user is told, and the list just changed
// goes back to "None". Runs on the user's picks only.
void MoveBonusRule(QWidget *parent, const std::array<QComboBox *, 4> &moveBonusBoxes, QComboBox *changed);

// The Up, Down, Page Up, Page Down, Home and End keys and the mouse wheel
// step a closed move-bonus list past the terrains the other lists hold, so
// that every free terrain can be reached; a pick from the opened list still
// meets the rule above.
void StepPastHeldMoveBonuses(const std::array<QComboBox *, 4> &moveBonusBoxes);
