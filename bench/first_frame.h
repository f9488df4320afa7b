#pragma once

class QWidget;

// Where a start-up probe ends its run.
enum class ProbeEnd {
    FirstFrame, // the window's first frame is painted and on its way to the screen
    Idle,       // after that, the event loop first waits with nothing left to do
};

// The end the probe's first argument names: "first-frame" or "idle".
// Prints the usage and ends the process on anything else.
ProbeEnd ProbeEndOf(int argc, char *argv[]);

// Ends the process at the end given, counted from the first paint of the
// top-level window.
void EndAt(ProbeEnd end, QWidget &window);
