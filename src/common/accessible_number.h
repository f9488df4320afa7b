#pragma once

class QWidget;

// What assistive tools such as screen readers are told of a number: its
// arrows and the read-only edit bound to them each speak as a spin box,
// named like the edit, with the number, its range and its step. Setting the
// value from such a tool steps the arrows as a click does.

// Makes the control speak as a number: an UpDown, or the edit its arrows are
// bound to. Whatever a tool was told of it before is dropped.
void SpeakAsNumber(QWidget *control);
// Tells the tools that the number of the control changed.
void AnnounceNumber(QWidget *control, int value);
