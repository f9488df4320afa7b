#pragma once

// What assistive tools such as screen readers are told of a number: its
// arrows and the read-only edit bound to them each speak as a spin box,
// named like the edit, with the number, its range and its step. Setting the
// value from such a tool steps the arrows as a click does.

// Makes every UpDown, and every edit bound to one, speak as a number; once,
// before any window is made.
void SpeakNumbersAsSpinBoxes();
